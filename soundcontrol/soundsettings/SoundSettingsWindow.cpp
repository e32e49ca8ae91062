// The sound settings window: listing the scheme, choosing, previewing, clearing and restoring.
#include "soundcontrol/soundsettings/SoundSettingsWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/audio/Audio.h"
#include "soundcontrol/soundsettings/FocusButton.h"

namespace soundsettings {

namespace {

// Shows the scheme as a tree of applications and events and changes the current file of the
// selected event. A button's action takes the selection from the tree, passes it to m_scheme and
// hands the result to report(), which sets the status line and calls reload(). That rebuilds the
// tree, puts the selection back and lets showSelected() refresh the file fields and buttons. The
// files are read from the registry each time they are shown, so changes by other programs appear
// on the next reload, which also runs when the window becomes active.
constexpr int ApplicationRole = Qt::UserRole;
// Set on event rows only. An application row lacks it, and selected() tells the two kinds of row
// apart by that.
constexpr int EventRole = Qt::UserRole + 1;

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// An empty string means that the scheme can be read, and reload() tests for just that.
QString accessProblem(SchemeAccess access) {
    switch (access) {
        case SchemeAccess::Readable:
            break;
        case SchemeAccess::CannotOpen:
            return QCoreApplication::translate("SoundSettingsWindow",
                                               "The sound scheme cannot be opened.");
        case SchemeAccess::Busy:
            return QCoreApplication::translate(
                "SoundSettingsWindow",
                "The sound scheme is in use by another program. Try again later.");
        case SchemeAccess::Damaged:
            return QCoreApplication::translate(
                "SoundSettingsWindow", "The sound scheme is damaged; it was left as it is.");
    }
    return {};
}

}  // namespace

// The call to reload() stays last, because it fills the tree and writes to the status line, both
// file fields and the four action buttons, which must all exist by then. The widgets have this
// window as parent and are deleted with it.
SoundSettingsWindow::SoundSettingsWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QCoreApplication::translate("SoundSettingsWindow", "Sound Settings"));
    m_events = new QTreeWidget(this);
    m_events->setHeaderLabels(
        {QCoreApplication::translate("SoundSettingsWindow", "Program events")});
    m_events->header()->setStretchLastSection(true);

    m_current = new QLineEdit(this);
    m_current->setReadOnly(true);
    m_default = new QLineEdit(this);
    m_default->setReadOnly(true);
    m_events->setAccessibleName(
        QCoreApplication::translate("SoundSettingsWindow", "Program events"));
    m_current->setAccessibleName(
        QCoreApplication::translate("SoundSettingsWindow", "Current file"));
    m_default->setAccessibleName(
        QCoreApplication::translate("SoundSettingsWindow", "Default file"));
    m_current->setAccessibleDescription(QCoreApplication::translate(
        "SoundSettingsWindow", "The sound file the selected event plays"));
    m_default->setAccessibleDescription(QCoreApplication::translate(
        "SoundSettingsWindow", "The file that Restore Default brings back"));
    // Created without a parent; addLayout() below hands it to the window's main layout.
    auto* files = new QFormLayout;
    files->addRow(QCoreApplication::translate("SoundSettingsWindow", "Current file:"), m_current);
    files->addRow(QCoreApplication::translate("SoundSettingsWindow", "Default file:"), m_default);

    m_browse =
        new FocusButton(QCoreApplication::translate("SoundSettingsWindow", "Browse..."), this);
    m_preview =
        new FocusButton(QCoreApplication::translate("SoundSettingsWindow", "Preview"), this);
    m_clear = new FocusButton(QCoreApplication::translate("SoundSettingsWindow", "Clear"), this);
    m_restore = new FocusButton(
        QCoreApplication::translate("SoundSettingsWindow", "Restore Default"), this);
    auto* closeButton =
        new FocusButton(QCoreApplication::translate("SoundSettingsWindow", "Close"), this);
    auto* buttons = new QHBoxLayout;
    // These four act on the selected event, and showSelected() enables and disables the same set.
    // Close stands apart and stays enabled.
    for (QPushButton* button : {m_browse, m_preview, m_clear, m_restore}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(closeButton);

    m_status = new QLabel(this);
    m_status->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_events, 1);
    layout->addLayout(files);
    layout->addLayout(buttons);
    layout->addWidget(m_status);

    // The signal can also come while reload() empties and refills the tree, so showSelected() has
    // to cope with having no current item.
    connect(m_events, &QTreeWidget::currentItemChanged, this, [this] { showSelected(); });
    connect(m_browse, &QPushButton::clicked, this, [this] { browse(); });
    connect(m_preview, &QPushButton::clicked, this, [this] { preview(); });
    connect(m_clear, &QPushButton::clicked, this, [this] { clearCurrent(); });
    connect(m_restore, &QPushButton::clicked, this, [this] { restoreDefault(); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window as it closes a dialog; an open file dialog takes its own.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    resize(560, 420);
    reload();
}

// Works from the present size, so any resizing has to come before the call. A point that lies on
// no screen is used as it is, without being held within bounds.
void SoundSettingsWindow::centreOn(QPoint centre) {
    QRect placed(QPoint(), size());
    placed.moveCenter(centre);
    // Kept on the screen that holds the centre, so that no part opens out of reach.
    if (const QScreen* screen = QGuiApplication::screenAt(centre)) {
        // QRect::right() is the last column inside the rectangle, hence the + 1. On a screen with
        // columns 0 to 1919, a window 560 wide may start at 1360 at most and then ends at 1919;
        // centred on 1900 it would start near 1620 and is moved back to 1360. The std::max keeps
        // the upper bound from falling below the lower one, which std::clamp does not allow, so a
        // window wider than the screen starts at its left edge.
        const QRect area = screen->availableGeometry();
        placed.moveLeft(std::clamp(placed.left(), area.left(),
                                   std::max(area.left(), area.right() - placed.width() + 1)));
        placed.moveTop(std::clamp(placed.top(), area.top(),
                                  std::max(area.top(), area.bottom() - placed.height() + 1)));
    }
    move(placed.topLeft());
}

// The selection is copied out as names first, because clear() deletes the items that hold it. When
// the scheme can be read, the status line is left alone, so a message from report() outlives the
// reload that follows it.
void SoundSettingsWindow::reload() {
    std::string application;
    std::string event;
    const bool hadSelection = selected(&application, &event);
    m_events->clear();
    // Asked before events(), whose empty list would look like a scheme without events. On a
    // problem the tree stays empty, and showSelected() blanks the fields and disables the buttons.
    if (const QString problem = accessProblem(m_scheme.access()); !problem.isEmpty()) {
        m_status->setText(problem);
        showSelected();
        return;
    }
    QTreeWidgetItem* applicationItem = nullptr;
    // A new application row starts whenever the name differs from that of the row before, which
    // works because events() keeps each application's events together. An application without
    // events gets no row.
    for (const SoundEvent& entry : m_scheme.events()) {
        if (applicationItem == nullptr ||
            applicationItem->data(0, ApplicationRole).toString() != fromUtf8(entry.application)) {
            applicationItem = new QTreeWidgetItem(m_events, {fromUtf8(entry.application)});
            applicationItem->setData(0, ApplicationRole, fromUtf8(entry.application));
            applicationItem->setExpanded(true);
        }
        auto* eventItem = new QTreeWidgetItem(applicationItem, {fromUtf8(entry.event)});
        eventItem->setData(0, ApplicationRole, fromUtf8(entry.application));
        eventItem->setData(0, EventRole, fromUtf8(entry.event));
    }
    // If the event has gone meanwhile, selectEvent() finds nothing and the old selection is simply
    // not restored. A selected application row is not remembered, since selected() reports events
    // only.
    if (hadSelection) {
        selectEvent(fromUtf8(application), fromUtf8(event));
    }
    // Called directly as well, so that the fields and buttons are right even if no change of the
    // current item was signalled.
    showSelected();
}

// Compares names exactly, including case. Making the item current sends the signal that leads to
// showSelected(); if nothing matches, the selection stays as it was.
bool SoundSettingsWindow::selectEvent(const QString& application, const QString& event) {
    for (int i = 0; i < m_events->topLevelItemCount(); ++i) {
        QTreeWidgetItem* applicationItem = m_events->topLevelItem(i);
        for (int j = 0; j < applicationItem->childCount(); ++j) {
            QTreeWidgetItem* item = applicationItem->child(j);
            if (item->data(0, ApplicationRole).toString() == application &&
                item->data(0, EventRole).toString() == event) {
                m_events->setCurrentItem(item);
                return true;
            }
        }
    }
    return false;
}

// False for no row and for an application row, and then neither output is touched, so callers must
// not use them.
bool SoundSettingsWindow::selected(std::string* application, std::string* event) const {
    const QTreeWidgetItem* item = m_events->currentItem();
    if (item == nullptr || item->data(0, EventRole).isNull()) {
        return false;
    }
    *application = item->data(0, ApplicationRole).toString().toStdString();
    *event = item->data(0, EventRole).toString().toStdString();
    return true;
}

// Reads both files from the registry at this moment instead of keeping them in the tree items.
void SoundSettingsWindow::showSelected() {
    std::string application;
    std::string event;
    const bool any = selected(&application, &event);
    m_current->setText(any ? fromUtf8(m_scheme.currentFile(application, event)) : QString());
    m_default->setText(any ? fromUtf8(m_scheme.defaultFile(application, event)) : QString());
    for (QPushButton* button : {m_browse, m_preview, m_clear, m_restore}) {
        button->setEnabled(any);
    }
}

// Every result ends in reload(), so the window shows what is stored and not what was asked for.
// After a refused choice, for example, the field still has the old file next to the message.
void SoundSettingsWindow::report(ChangeResult result) {
    switch (result) {
        case ChangeResult::Changed:
            m_status->clear();
            break;
        case ChangeResult::NoSuchEvent:
            m_status->setText(QCoreApplication::translate("SoundSettingsWindow",
                                                          "This event is no longer registered."));
            break;
        case ChangeResult::TooLong:
            m_status->setText(
                QCoreApplication::translate("SoundSettingsWindow",
                                            "The file name is longer than %1 characters; the "
                                            "program could not read it back. Choose a file with a "
                                            "shorter path.")
                    .arg(SchemeEditor::LongestFile));
            break;
        case ChangeResult::WriteFailed:
            m_status->setText(QCoreApplication::translate(
                "SoundSettingsWindow", "The sound scheme could not be changed."));
            break;
        case ChangeResult::CannotOpen:
        case ChangeResult::Busy:
        case ChangeResult::Damaged:
            break;  // reload() says why the scheme cannot be read
    }
    reload();
}

// The path is stored as UTF-8, and the length limit applies to that form. Without a selected event
// nothing happens.
void SoundSettingsWindow::chooseFile(const QString& file) {
    std::string application;
    std::string event;
    if (selected(&application, &event)) {
        report(m_scheme.setCurrentFile(application, event, file.toStdString()));
    }
}

void SoundSettingsWindow::clearCurrent() {
    std::string application;
    std::string event;
    if (selected(&application, &event)) {
        report(m_scheme.clear(application, event));
    }
}

void SoundSettingsWindow::restoreDefault() {
    std::string application;
    std::string event;
    if (selected(&application, &event)) {
        report(m_scheme.restoreDefault(application, event));
    }
}

// Plays the name shown in the field without reading the registry again. An event with no file, or
// with a blank name, stays silent.
void SoundSettingsWindow::preview() {
    const QString file = m_current->text().trimmed();
    if (!file.isEmpty()) {
        platform::audio::sndPlaySound(file.toStdString().c_str(), platform::audio::SndAsync);
    }
}

// Cancelling the dialog gives an empty name and changes nothing. Closing it can make this window
// active again and so cause a reload; chooseFile() therefore takes the selection afterwards, from
// the tree as it then stands.
void SoundSettingsWindow::browse() {
    const QString start = QFileInfo(m_current->text()).absolutePath();
    const QString file = QFileDialog::getOpenFileName(
        this, QCoreApplication::translate("SoundSettingsWindow", "Choose a Sound"),
        m_current->text().isEmpty() ? QString() : start,
        QCoreApplication::translate("SoundSettingsWindow", "Wave Files (*.wav);;All Files (*)"));
    if (!file.isEmpty()) {
        chooseFile(file);
    }
}

// ActivationChange arrives both when the window gains and when it loses activation;
// isActiveWindow() limits the reload to gaining it.
void SoundSettingsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        reload();
    }
}

// These three return what the widgets show, which may differ from the registry until the next
// reload.
QString SoundSettingsWindow::currentText() const { return m_current->text(); }
QString SoundSettingsWindow::defaultText() const { return m_default->text(); }
QString SoundSettingsWindow::statusText() const { return m_status->text(); }

}  // namespace soundsettings
