// Polls for the active modal box and answers it.
#include "testing/ModalAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>
#include <utility>

namespace testing_support {

// A timer looks for an active modal widget every 5 milliseconds, and it keeps firing while a
// dialog runs its own event loop, so a test blocked in that dialog still gets its answer. Planned
// answers are used from the front of a queue, and only by a box of the matching kind; otherwise
// the answer stays in place for a later box.
ModalAnswers::ModalAnswers() {
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswers::look);
    m_timer.start();
}

ModalAnswers& ModalAnswers::press(QMessageBox::StandardButton button) {
    m_plan.push_back({Answer::Kind::Button, button, {}});
    return *this;
}

ModalAnswers& ModalAnswers::type(const QString& answer) {
    m_plan.push_back({Answer::Kind::Text, QMessageBox::NoButton, answer});
    return *this;
}

ModalAnswers& ModalAnswers::cancelInput() {
    m_plan.push_back({Answer::Kind::Cancel, QMessageBox::NoButton, {}});
    return *this;
}

ModalAnswers& ModalAnswers::chooseFile(const QString& path) {
    m_plan.push_back({Answer::Kind::File, QMessageBox::NoButton, path});
    return *this;
}

ModalAnswers& ModalAnswers::answerEveryMessage(QMessageBox::StandardButton button) {
    m_everyMessage = button;
    return *this;
}

ModalAnswers& ModalAnswers::lookAtEachMessage(std::function<void(const QMessageBox&)> look) {
    m_look = std::move(look);
    return *this;
}

QStringList ModalAnswers::messageTexts() const {
    QStringList texts;
    for (const Message& message : messages) {
        texts.append(message.text);
    }
    return texts;
}

void ModalAnswers::answer(QMessageBox& box) {
    seen.append(QStringLiteral("message: ") + box.text());
    messages.push_back({box.text(), box.windowTitle(), box.standardButton(box.defaultButton())});
    // Runs before the answer is picked, while the box is still open.
    if (m_look) m_look(box);
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    if (!m_plan.empty() && m_plan.front().kind == Answer::Kind::Button) {
        button = m_plan.front().button;
        m_plan.pop_front();
    } else if (m_everyMessage.has_value()) {
        // A box without the chosen button gets OK instead: with Yes chosen, a box that has only OK
        // is still closed.
        button = box.button(*m_everyMessage) != nullptr ? *m_everyMessage : QMessageBox::Ok;
    } else {
        seen.last().prepend(QStringLiteral("unexpected "));
    }
    // An unplanned box arrives here with NoButton, for which there is no button to click, so it is
    // rejected. A planned button that the box lacks ends the same way.
    if (QAbstractButton* target = box.button(button)) {
        target->click();
    } else {
        box.reject();
    }
}

void ModalAnswers::look() {
    QWidget* modal = QApplication::activeModalWidget();
    // With no visible modal widget there is nothing to do until the next tick, and the plan stays
    // untouched.
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        answer(*box);
    } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        seen.append(QStringLiteral("file: ") + files->windowTitle());
        if (m_plan.empty() || m_plan.front().kind != Answer::Kind::File) {
            seen.last().prepend(QStringLiteral("unexpected "));
            files->reject();
            return;
        }
        files->selectFile(m_plan.front().text);
        m_plan.pop_front();
        // accept is protected in QFileDialog but public in QDialog, hence the cast; being virtual,
        // it still runs the file dialog's own version.
        static_cast<QDialog*>(files)->accept();  // QFileDialog::accept checks the choice
    } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        seen.append(QStringLiteral("input: %1 | %2 | %3")
                        .arg(input->windowTitle(), input->labelText(), input->textValue()));
        // Text and Cancel both suit an input box, so only the other two kinds or an empty plan
        // make it unexpected.
        if (m_plan.empty() || m_plan.front().kind == Answer::Kind::Button ||
            m_plan.front().kind == Answer::Kind::File) {
            seen.last().prepend(QStringLiteral("unexpected "));
            input->reject();
            return;
        }
        // Copied, because pop_front destroys the element that a reference would point to.
        const Answer planned = m_plan.front();
        m_plan.pop_front();
        if (planned.kind == Answer::Kind::Cancel) {
            input->reject();
        } else {
            input->setTextValue(planned.text);
            input->accept();
        }
    }
}

}  // namespace testing_support
