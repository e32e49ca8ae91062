// Drawing the focus frame over the style's button.
#include "soundcontrol/soundsettings/FocusButton.h"

#include <QPainter>

namespace soundsettings {

FocusButton::FocusButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void FocusButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    // As the styles do: no frame while the focus has only been set by the program or the mouse.
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        return;
    }
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::Highlight);
    const QRect button = rect();
    painter.fillRect(QRect(0, 0, button.width(), FrameWidth), colour);
    painter.fillRect(QRect(0, button.height() - FrameWidth, button.width(), FrameWidth), colour);
    painter.fillRect(QRect(0, 0, FrameWidth, button.height()), colour);
    painter.fillRect(QRect(button.width() - FrameWidth, 0, FrameWidth, button.height()), colour);
}

}  // namespace soundsettings
