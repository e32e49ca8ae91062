// The application's style, with the menu bar's overflow icon read only when it is first drawn.
#pragma once

#include <QProxyStyle>

namespace shell {

// A menu bar makes its overflow button's icon when it is built, and the style reads that icon
// from a file whose kind the image reader finds by asking every image plugin: so the first menu
// bar loads them all before the window exists, though the button shows only when the menus do
// not fit. This style hands out that icon as one that asks the base style when first drawn.
class DeferredIconStyle final : public QProxyStyle {
public:
    DeferredIconStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace shell
