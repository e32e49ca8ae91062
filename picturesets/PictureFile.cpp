// Picture decoding within limits, the conversion size rule and the conversion.
#include "picturesets/PictureFile.h"

#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace picturesets {

namespace {

// Prepares the reader of one file and says its kind, decided by content: the ending of a name
// says little, and a bitmap saved as "A.gif" still loads. "" when the content is of no kind the
// reader knows or of none of `kinds` (an empty list accepts every kind).
QByteArray preparedKind(QImageReader& reader, const QList<QByteArray>& kinds) {
    QImageReader::setAllocationLimit(PictureAllocationLimitMiB);
    reader.setDecideFormatFromContent(true);
    const QByteArray kind = reader.format().toLower();
    return !kinds.isEmpty() && !kinds.contains(kind) ? QByteArray() : kind;
}

std::uint64_t area(QSize size) {
    return static_cast<std::uint64_t>(std::max(size.width(), 0)) *
           static_cast<std::uint64_t>(std::max(size.height(), 0));
}

}  // namespace

const QList<QByteArray>& setPictureKinds() {
    static const QList<QByteArray> kinds{"bmp", "ico", "gif", "jpeg", "jpg"};
    return kinds;
}

std::optional<PictureHeader> readPictureHeader(const QString& path,
                                               const QList<QByteArray>& kinds) {
    QImageReader reader(path);
    const QByteArray kind = preparedKind(reader, kinds);
    if (kind.isEmpty()) {
        return std::nullopt;
    }
    return PictureHeader{kind, reader.size()};
}

QSize decodedSize(QSize natural, QSize bound) {
    if (!bound.isValid() || !natural.isValid()) {
        return natural;
    }
    return QSize(std::min(natural.width(), bound.width()),
                 std::min(natural.height(), bound.height()));
}

std::uint64_t decodingBytes(const PictureHeader& header, QSize bound) {
    constexpr std::uint64_t BytesPerPixel = 4;
    if (header.kind == "jpeg" || header.kind == "jpg") {
        const QSize eighth((header.size.width() + 7) / 8, (header.size.height() + 7) / 8);
        return BytesPerPixel * area(decodedSize(header.size, bound).expandedTo(eighth));
    }
    return BytesPerPixel * area(header.size);
}

std::optional<QImage> loadPicture(const QString& path, QSize bound,
                                  const QList<QByteArray>& kinds) {
    QImageReader reader(path);
    const QByteArray kind = preparedKind(reader, kinds);
    if (kind.isEmpty()) {
        return std::nullopt;
    }
    const QSize natural = reader.size();
    const QSize decoded = decodedSize(natural, bound);
    if (natural.isValid() && decoded != natural) {
        reader.setScaledSize(decoded);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return std::nullopt;
    }
    return image;
}

QStringList usablePicturePatterns() {
    QStringList patterns{"*.ico", "*.bmp", "*.gif", "*.jpg"};
    for (const QByteArray& kind : QImageReader::supportedImageFormats()) {
        const QString pattern = QStringLiteral("*.") + QString::fromLatin1(kind).toLower();
        if (!patterns.contains(pattern)) {
            patterns.append(pattern);
        }
    }
    return patterns;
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
