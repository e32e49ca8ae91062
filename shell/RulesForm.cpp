// The controls of the rules window at their places in twips.
#include "shell/RulesForm.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "game/Board.h"
#include "game/Identity.h"
#include "game/RulesText.h"
#include "picturesets/BuiltInNames.h"
#include "platform/qttext/QtText.h"
#include "platform/shellopen/ShellOpen.h"
#include "shell/CoreTexts.h"
#include "shell/WindowKeys.h"

namespace shell {

namespace {

// The rules window's written height in twips; the keys come below it.
constexpr double RulesHeight = 4560;
constexpr double KeysTop = 4620;
constexpr double KeysHeadingHeight = 240;
constexpr double KeysTableHeight = 1960;  // nine lines, at the least
constexpr double KeysBottomMargin = 60;

QString translatedKeyText(std::string_view english) {
    return QCoreApplication::translate(WindowKeysContext, std::string(english).c_str());
}

// Each key and its meaning on a row of a table, in the order of the list. The keys stay on one
// line; a meaning too long for the window's width (in some languages) wraps.
QString keysTable() {
    QString table = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
    for (const WindowKey& key : WindowKeys) {
        table += QStringLiteral(
                     "<tr><td style=\"white-space:pre\"><b>%1</b>&nbsp;&nbsp;&nbsp;</td>"
                     "<td>%2</td></tr>")
                     .arg(translatedKeyText(key.keys).toHtmlEscaped(),
                          translatedKeyText(key.does).toHtmlEscaped());
    }
    return table + QStringLiteral("</table>");
}

}  // namespace

RulesForm::RulesForm(QWidget* owner, const picturesets::PictureWindow& pictures,
                     std::string moreAddress, const Twips& twips)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      m_twips(twips),
      m_moreAddress(std::move(moreAddress)),
      m_rulesText(new QLabel(this)),
      m_wild(new QLabel(this)),
      m_wildRule(
          new QLabel(platform::qttext::withLineBreaks(translatedCoreText(game::WildRule)), this)),
      m_bomb(new QLabel(this)),
      m_bombRule(
          new QLabel(platform::qttext::withLineBreaks(translatedCoreText(game::BombRule)), this)),
      m_closeButton(new QPushButton(QCoreApplication::translate("RulesForm", "Close"), this)),
      m_moreButton(new QPushButton(QCoreApplication::translate("RulesForm", "More"), this)),
      m_keysHeading(new QLabel(QCoreApplication::translate("RulesForm", "Keys"), this)),
      m_keys(new QLabel(keysTable(), this)) {
    setObjectName(QStringLiteral("RulesForm"));
    setWindowTitle(QCoreApplication::translate("RulesForm", "Rules"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // The places in twips fit the texts in an 8-point dialog font.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);

    m_rulesText->setText(
        platform::qttext::withLineBreaks(translatedCoreText(game::rulesText(game::AppTitle))));
    m_rulesText->setWordWrap(true);
    m_rulesText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_rulesText->setGeometry(design(120, 60, 6495, 3435));
    m_wild->setPixmap(pictures.Pic(game::WildPicture));
    m_wild->setScaledContents(true);
    m_wild->setAccessibleName(picturesets::builtInName(game::WildPicture));
    m_wild->setGeometry(design(1200, 3660, 480, 480));
    m_wildRule->setWordWrap(true);
    m_wildRule->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_wildRule->setGeometry(design(1740, 3660, 1335, 795));
    m_bomb->setPixmap(pictures.Pic(game::BombPicture));
    m_bomb->setScaledContents(true);
    m_bomb->setAccessibleName(picturesets::builtInName(game::BombPicture));
    m_bomb->setGeometry(design(3240, 3660, 480, 480));
    m_bombRule->setWordWrap(true);
    m_bombRule->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_bombRule->setGeometry(design(3780, 3660, 1815, 795));
    m_closeButton->setGeometry(design(120, 4140, 915, 375));
    m_moreButton->setGeometry(design(5700, 4140, 915, 375));

    // The two sentences beside the pictures have little room under the toolkit's fonts.
    QFont smaller = small;
    smaller.setPointSizeF(7.5);
    m_wildRule->setFont(smaller);
    m_bombRule->setFont(smaller);
    m_bombRule->resize(m_bombRule->width() + toPixels(60, m_twips.perPixelX),
                       toPixels(RulesHeight, m_twips.perPixelY) - m_bombRule->y());

    // Below the rules, the keys of the game window.
    QFont bold = small;
    bold.setBold(true);
    m_keysHeading->setFont(bold);
    m_keysHeading->setGeometry(design(120, KeysTop, 6495, KeysHeadingHeight));
    m_keys->setTextFormat(Qt::RichText);
    m_keys->setWordWrap(true);
    m_keys->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QRect keysPlace = design(120, KeysTop + KeysHeadingHeight, 6495, KeysTableHeight);
    m_keys->setGeometry(keysPlace.x(), keysPlace.y(), keysPlace.width(),
                        std::max(keysPlace.height(), m_keys->heightForWidth(keysPlace.width())));
    setFixedSize(m_twips.x(6735),
                 m_keys->geometry().bottom() + 1 + toPixels(KeysBottomMargin, m_twips.perPixelY));

    setTabOrder(m_closeButton, m_moreButton);
    m_closeButton->setFocus();

    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(m_moreButton, &QPushButton::clicked, this,
            [this] { platform::shellopen::openAddress(m_moreAddress); });
}

QRect RulesForm::design(double left, double top, double width, double height) const {
    return m_twips.rect(left, top, width, height);
}

}  // namespace shell
