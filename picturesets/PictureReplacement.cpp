// Decides how a chosen picture is kept: its own file, a bitmap of its size, or a converted one.
#include "picturesets/PictureReplacement.h"

#include <QFileInfo>

#include "picturesets/PictureFile.h"
#include "picturesets/SetNames.h"

namespace picturesets {

namespace {

bool hasTransparentPixels(const QImage& picture) {
    if (!picture.hasAlphaChannel()) {
        return false;
    }
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(line[x]) < 255) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::optional<PreparedPicture> preparePicture(const QString& chosen, double dotsPerInchX,
                                              double dotsPerInchY, QSize bitmapSize) {
    const std::optional<PictureHeader> header = readPictureHeader(chosen);
    if (!header) {
        return std::nullopt;
    }
    const bool large =
        !header->size.isValid() || needsConversion(header->size, dotsPerInchX, dotsPerInchY);
    const QSize bound = large ? bitmapSize * 2 : QSize();
    // A picture that would take more than a picture may is refused as an unreadable one is.
    const std::optional<QImage> picture = decodeWithinLimits(*header, bound);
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
    // Transparent parts stay transparent on the board, as those of a GIF or an icon do: such a
    // picture is kept as an icon, the one kind of a set that holds a full alpha channel.
    if (hasTransparentPixels(*picture)) {
        const QImage icon = picture->convertToFormat(QImage::Format_ARGB32);
        return PreparedPicture{icon, Replacement{Replacement::Kind::Icon, {}, icon}};
    }
    const QImage bitmap = convertToBitmap(*picture, picture->size());
    return PreparedPicture{bitmap, Replacement{Replacement::Kind::Bitmap, {}, bitmap}};
}

}  // namespace picturesets
