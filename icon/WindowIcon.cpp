// Gathering the icon's bitmaps from the resources (:/icon/SIZExSIZE/apps/ID.png) into one icon.
#include "tools/icon/WindowIcon.h"

#include <QString>

#include "platform/folders/InstallLayout.h"
#include "tools/icon/IconSizes.h"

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
