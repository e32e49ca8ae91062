// Gathering the icon's bitmaps from the resources (:/icon/SIZExSIZE/apps/ID.png) into one icon.
#include "icon/WindowIcon.h"

#include <QString>

#include "icon/IconSizes.h"
#include "platform/folders/InstallLayout.h"

namespace icon {

QIcon gameWindowIcon() {
    QIcon windowIcon;
    for (const int size : BitmapSizes) {
        windowIcon.addFile(QStringLiteral(":/icon/%1x%1/apps/%2.png")
                               .arg(size)
                               .arg(QLatin1String(platform::folders::layout::ApplicationId)),
                           QSize(size, size));
    }
    return windowIcon;
}

}  // namespace icon
