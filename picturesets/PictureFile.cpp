// Picture decoding with an allocation limit, the conversion size rule and the conversion.
#include "picturesets/PictureFile.h"

#include <QByteArray>
#include <QImageReader>
#include <QList>
#include <QPainter>
#include <cmath>

namespace picturesets {

std::optional<QImage> loadPicture(const QString& path) {
    QImageReader::setAllocationLimit(PictureAllocationLimitMiB);
    QImageReader reader(path);
    // The ending of a name says little: a bitmap saved as "A.gif" still loads.
    reader.setDecideFormatFromContent(true);
    // Only the four kinds of picture a set holds; no other decoder sees the file.
    static const QList<QByteArray> kinds{"bmp", "ico", "gif", "jpeg", "jpg"};
    if (!kinds.contains(reader.format().toLower())) {
        return std::nullopt;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return std::nullopt;
    }
    return image;
}

int naturalSize(int pixels, double dotsPerInch) {
    return static_cast<int>(std::lround(pixels * 2540.0 / dotsPerInch));
}

bool needsConversion(QSize pixels, double dotsPerInchX, double dotsPerInchY) {
    return naturalSize(pixels.width(), dotsPerInchX) > 3 * CellTwips ||
           naturalSize(pixels.height(), dotsPerInchY) > 3 * CellTwips;
}

QImage convertToBitmap(const QImage& picture, QSize size) {
    QImage bitmap(size, QImage::Format_RGB32);
    bitmap.fill(ConversionBackground);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), picture);
    return bitmap;
}

}  // namespace picturesets
