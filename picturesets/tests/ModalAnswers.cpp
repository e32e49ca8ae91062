// Polls for the active modal box and answers it.
#include "picturesets/tests/ModalAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>

namespace picturesets_test {

// A modal box runs its own event loop while the calling test waits, and timer events are still
// delivered there. That is how look() gets to run while a box is open.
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

// Without a modal widget all the casts give null and the tick does nothing.
void ModalAnswers::look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.append(QStringLiteral("message: ") + box->text());
        // A box of the wrong kind leaves the plan as it is, so allUsed() stays false afterwards.
        if (m_plan.empty() || m_plan.front().kind != Answer::Kind::Button) {
            seen.last().prepend(QStringLiteral("unexpected "));
            box->reject();
            return;
        }
        // The answer is taken off the plan before the click, so a box opened as a result of that
        // click meets the next one.
        const auto button = m_plan.front().button;
        m_plan.pop_front();
        if (QAbstractButton* target = box->button(button)) {
            target->click();
        } else {
            // Reached when the box lacks the planned button: it is closed and the answer counts as
            // used.
            box->reject();
        }
    } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        seen.append(QStringLiteral("file: ") + files->windowTitle());
        if (m_plan.empty() || m_plan.front().kind != Answer::Kind::File) {
            seen.last().prepend(QStringLiteral("unexpected "));
            files->reject();
            return;
        }
        files->selectFile(m_plan.front().text);
        m_plan.pop_front();
        static_cast<QDialog*>(files)->accept();  // QFileDialog::accept checks the choice
    } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        // Recorded before the answer is typed, so the third part is the text the box opened with.
        // The arg() with three strings replaces its markers in one pass, so a "%1" inside a title
        // is left alone.
        seen.append(QStringLiteral("input: %1 | %2 | %3")
                        .arg(input->windowTitle(), input->labelText(), input->textValue()));
        // Two kinds of answer suit an input box, Text and Cancel; the other two make it
        // unexpected.
        if (m_plan.empty() || m_plan.front().kind == Answer::Kind::Button ||
            m_plan.front().kind == Answer::Kind::File) {
            seen.last().prepend(QStringLiteral("unexpected "));
            input->reject();
            return;
        }
        const Answer answer = m_plan.front();
        m_plan.pop_front();
        if (answer.kind == Answer::Kind::Cancel) {
            input->reject();
        } else {
            input->setTextValue(answer.text);
            input->accept();
        }
    }
}

}  // namespace picturesets_test
