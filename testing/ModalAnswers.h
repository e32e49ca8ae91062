// Answers the message boxes, input boxes and file dialogs that a window under test shows.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace testing_support {

// While it lives, watches for modal boxes and answers each with the next planned answer. What
// every box showed is kept in `seen`: "message: <text>", "input: <title> | <prompt> | <text>"
// or "file: <title>"; the message boxes in more detail in `messages`.
// A box nobody planned for is recorded as "unexpected ..." and closed, so that a test never
// hangs, unless answerEveryMessage has chosen an answer for message boxes beyond the plan.
class ModalAnswers : public QObject {
    Q_OBJECT

public:
    ModalAnswers();

    ModalAnswers& press(QMessageBox::StandardButton button);
    ModalAnswers& type(const QString& answer);  // then OK
    ModalAnswers& cancelInput();
    ModalAnswers& chooseFile(const QString& path);  // in a file dialog, then Open
    // Message boxes beyond the plan get `button` where they have it, otherwise OK.
    ModalAnswers& answerEveryMessage(QMessageBox::StandardButton button);
    // Called with each message box while it shows, before it is answered: for what the test
    // wants to see of it, or of the window behind it, at that moment.
    ModalAnswers& lookAtEachMessage(std::function<void(const QMessageBox&)> look);

    struct Message {
        QString text;
        QString title;
        QMessageBox::StandardButton defaultButton;
    };

    bool allUsed() const { return m_plan.empty(); }
    QStringList messageTexts() const;
    QString lastMessageText() const { return messages.empty() ? QString() : messages.back().text; }

    QStringList seen;
    std::vector<Message> messages;

private:
    struct Answer {
        enum class Kind { Button, Text, Cancel, File } kind;
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        QString text;
    };
    void look();
    void answer(QMessageBox& box);

    std::deque<Answer> m_plan;
    std::optional<QMessageBox::StandardButton> m_everyMessage;
    std::function<void(const QMessageBox&)> m_look;
    QTimer m_timer;
};

}  // namespace testing_support
