// Decides how a chosen picture is kept: its own file, a bitmap of its size, or a converted one.
#include "picturesets/PictureReplacement.h"

#include <QFileInfo>

#include "picturesets/PictureFile.h"
#include "picturesets/SetNames.h"

namespace picturesets {

std::optional<PreparedPicture> preparePicture(const QString& chosen, double dotsPerInchX,
                                              double dotsPerInchY, QSize bitmapSize) {
    const std::optional<PictureHeader> header = readPictureHeader(chosen);
    if (!header) {
        return std::nullopt;
    }
    const bool large =
        !header->size.isValid() || needsConversion(header->size, dotsPerInchX, dotsPerInchY);
    const QSize bound = large ? bitmapSize * 2 : QSize();
    const std::optional<QImage> picture = loadPicture(chosen, bound, {});
    if (!picture) {
        return std::nullopt;
    }
    if (large || needsConversion(picture->size(), dotsPerInchX, dotsPerInchY)) {
        const QImage bitmap = convertToBitmap(*picture, bitmapSize);
        return PreparedPicture{bitmap, Replacement{Replacement::Kind::Bitmap, {}, bitmap}};
    }
    if (setPictureKinds().contains(header->kind) && hasPictureEnding(chosen)) {
        return PreparedPicture{
            *picture,
            Replacement{Replacement::Kind::File, QFileInfo(chosen).absoluteFilePath(), {}}};
    }
    const QImage bitmap = convertToBitmap(*picture, picture->size());
    return PreparedPicture{bitmap, Replacement{Replacement::Kind::Bitmap, {}, bitmap}};
}

}  // namespace picturesets
