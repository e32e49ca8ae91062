// Loading the built-in pictures from the program's resources.
#include "picturesets/BuiltInPictures.h"

#include "tools/pictures/BuiltInPictureFiles.h"

namespace picturesets {

QPixmap builtInPicture(int position) {
    if (position < 0 || position >= PictureCount) {
        return {};
    }
    return QPixmap(pictures::builtInPictureFile(position));
}

}  // namespace picturesets
