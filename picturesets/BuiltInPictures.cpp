// Loading the built-in pictures from the program's resources.
#include "picturesets/BuiltInPictures.h"

namespace picturesets {

QString builtInPictureFile(int position) {
    return QStringLiteral(":/pictures/") + QChar(u'A' + position) + QStringLiteral(".png");
}

QPixmap builtInPicture(int position) {
    if (position < 0 || position >= PictureCount) {
        return {};
    }
    return QPixmap(builtInPictureFile(position));
}

}  // namespace picturesets
