// The resource paths of the built-in pictures.
#include "tools/pictures/BuiltInPictureFiles.h"

namespace pictures {

QString builtInPictureFile(int position) {
    return QStringLiteral(":/pictures/") + QChar(u'A' + position) + QStringLiteral(".png");
}

}  // namespace pictures
