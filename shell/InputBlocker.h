// Holding back all input to the game window while a move runs.
#pragma once

#include <QObject>

class QWidget;

namespace shell {

// While blocking, mouse and keyboard events for the game window, its status strip and its menus
// are dropped; paint events, timer ticks and other windows go on. Unlike disabling the widgets,
// nothing changes on the screen, and a move does not repaint the whole window twice.
class InputBlocker : public QObject {
public:
    explicit InputBlocker(QWidget* window);
    ~InputBlocker() override;

    void setBlocking(bool blocking);
    bool blocking() const { return m_blocking; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    bool m_blocking = false;
};

}  // namespace shell
