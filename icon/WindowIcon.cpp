// Gathering the icon's bitmaps from the resources (:/icon/SIZExSIZE/apps/ID.png) into one icon.
#include "icon/WindowIcon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

#include "icon/IconSizes.h"
#include "platform/folders/InstallLayout.h"

namespace icon {

QIcon gameWindowIcon() {
    QIcon windowIcon;
    for (const int size : BitmapSizes) {
        if (size > WindowIconLargestSize) {
            continue;
        }
        // Read as what they are: a reader left to find the kind asks every image plugin first,
        // and so loads them all before the window exists.
        QImageReader reader(QStringLiteral(":/icon/%1x%1/apps/%2.png")
                                .arg(size)
                                .arg(QLatin1String(platform::folders::layout::ApplicationId)),
                            "png");
        reader.setAutoDetectImageFormat(false);
        windowIcon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return windowIcon;
}

}  // namespace icon
