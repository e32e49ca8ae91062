// Answers the message boxes and input boxes that a window under test shows, in order.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>

namespace picturesets_test {

// Watches for modal message and input boxes and answers each with the next planned answer. What
// every box showed is kept in `seen`: "message: <text>", "input: <title> | <prompt> | <text>"
// or "file: <title>".
// A box nobody planned for is recorded as "unexpected ..." and closed, so a test never hangs.
class ModalAnswers : public QObject {
    Q_OBJECT

public:
    ModalAnswers();

    ModalAnswers& press(QMessageBox::StandardButton button);
    ModalAnswers& type(const QString& answer);  // then OK
    ModalAnswers& cancelInput();
    ModalAnswers& chooseFile(const QString& path);  // in a file dialog, then Open

    QStringList seen;
    bool allUsed() const { return m_plan.empty(); }

private:
    struct Answer {
        enum class Kind { Button, Text, Cancel, File } kind;
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        QString text;
    };
    void look();

    std::deque<Answer> m_plan;
    QTimer m_timer;
};

}  // namespace picturesets_test
