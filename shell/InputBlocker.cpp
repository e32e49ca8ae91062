// The application-wide event filter that drops input meant for the game window.
#include "shell/InputBlocker.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QWidget>

namespace shell {

namespace {

// A type not listed here reaches its widget even while blocking, Close and focus changes among
// them.
bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

}  // namespace

InputBlocker::InputBlocker(QWidget* window) : QObject(window), m_window(window) {}

// Takes the filter off the application if the window goes while still blocking.
InputBlocker::~InputBlocker() { setBlocking(false); }

void InputBlocker::setBlocking(bool blocking) {
    // Calls do not nest: after two calls with true, a single false ends the blocking.
    if (blocking == m_blocking || QCoreApplication::instance() == nullptr) {
        return;
    }
    m_blocking = blocking;
    // The filter is installed only while blocking: between moves it costs nothing.
    if (blocking) {
        QCoreApplication::instance()->installEventFilter(this);
    } else {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event) {
    // An application filter sees the events of every object. The widget test also makes the cast
    // below valid.
    if (!isInput(event->type()) || !watched->isWidgetType()) {
        return false;
    }
    QWidget* window = static_cast<QWidget*>(watched)->window();
    // An open menu is a top-level window of its own, so window() gives the menu itself, not
    // m_window. This matches every QMenu of the application, whichever window opened it.
    return window == m_window || qobject_cast<QMenu*>(window) != nullptr;
}

}  // namespace shell
