// A push button that shows the keyboard focus plainly, whatever the style draws for it.
#pragma once

#include <QPushButton>

namespace soundsettings {

// Once the keyboard has moved the focus in its window, the button that has it carries a frame
// in the palette's highlight colour; the style's own cue is faint in some styles.
class FocusButton : public QPushButton {
public:
    FocusButton(const QString& text, QWidget* parent);

    // The width of the focus frame in pixels.
    static constexpr int FrameWidth = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace soundsettings
