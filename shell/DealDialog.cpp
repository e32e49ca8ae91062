// The input box of "Select Deal...".
#include "shell/DealDialog.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "game/DealNumbers.h"
#include "game/Identity.h"
#include "game/Words.h"

namespace shell {

std::optional<int> askDealNumber(QWidget* owner, int current) {
    bool accepted = false;
    // A cancelled box returns an empty text, just as OK on an empty field does, so `accepted`
    // tells the two apart. The field starts empty when `current` is 0 or below.
    const QString text = QInputDialog::getText(
        owner, QCoreApplication::translate("DealDialog", "Select Deal"),
        QCoreApplication::translate("DealDialog", "Deal number (1 to 2,147,483,647):"),
        QLineEdit::Normal, current > 0 ? QString::number(current) : QString(), &accepted);
    if (!accepted) return std::nullopt;
    const std::string typed = text.trimmed().toStdString();
    int number = 0;
    // The box takes whatever is typed, so the range is checked here, on the trimmed text: " 42 "
    // is read as "42".
    if (!game::parseWholeNumber(typed, game::FirstDealNumber, game::LastDealNumber, number)) {
        QMessageBox::warning(
            owner, QString::fromUtf8(game::AppTitle.data(), game::AppTitle.size()),
            QCoreApplication::translate("DealDialog",
                                        "\"%1\" is no deal number: a deal number is a whole "
                                        "number from 1 to 2,147,483,647.")
                .arg(text.trimmed()));
        // The box is not opened again: the caller gets the same empty result as after a cancel.
        return std::nullopt;
    }
    return number;
}

}  // namespace shell
