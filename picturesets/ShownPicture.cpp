// Choosing between a built-in picture drawn at the size and a set's picture stretched to it.
#include "picturesets/ShownPicture.h"

#include "picturesets/BuiltInPictures.h"

namespace picturesets {

QPixmap shownPicture(const QPixmap& picture, QSize place, qreal devicePixelRatio) {
    if (picture.isNull() || place.isEmpty()) {
        return {};
    }
    const QSize devicePixels = (QSizeF(place) * devicePixelRatio).toSize();
    if (const auto position = builtInPosition(picture)) {
        return builtInPictureAt(*position, devicePixels, devicePixelRatio);
    }
    if (picture.size() == devicePixels && picture.devicePixelRatio() == devicePixelRatio) {
        return picture;
    }
    QPixmap stretched =
        picture.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    stretched.setDevicePixelRatio(devicePixelRatio);
    return stretched;
}

}  // namespace picturesets
