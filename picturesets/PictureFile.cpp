// Picture decoding within limits, the conversion size rule and the conversion.
#include "picturesets/PictureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cerrno>
#include <cmath>

#include "picturesets/VectorPicture.h"

namespace picturesets {

namespace {

// The whole content of a regular file of at most MaxPictureFileBytes. Opened without waiting,
// so that a pipe or a device never blocks; such a file is refused before a byte is read.
std::optional<QByteArray> readRegularFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        return std::nullopt;
    }
    QByteArray content;
    struct stat status {};
    bool whole = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                 status.st_size <= MaxPictureFileBytes;
    while (whole) {
        const qsizetype done = content.size();
        constexpr qsizetype Chunk = 64 * 1024;
        content.resize(done + Chunk);
        const ssize_t got = ::read(descriptor, content.data() + done, Chunk);
        if (got < 0 && errno == EINTR) {
            content.resize(done);
            continue;
        }
        content.resize(done + std::max<ssize_t>(got, 0));
        whole = got >= 0 && content.size() <= MaxPictureFileBytes;
        if (got <= 0) {
            break;
        }
    }
    ::close(descriptor);
    return whole ? std::optional(content) : std::nullopt;
}

// The kind of `content` by what it holds: the ending of a name says little, and a bitmap saved
// as "A.gif" still loads. Only the readers' own checks of a few first bytes run.
QByteArray kindOf(const QByteArray& content) {
    QImageReader::setAllocationLimit(PictureAllocationLimitMiB);
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.format().toLower();
}

bool isVector(const QByteArray& kind) { return kind == "svg" || kind == "svgz"; }

// The header of a picture held in memory; `inside` marks one inside a vector picture, which may
// hold no vector picture of its own.
std::optional<PictureHeader> headerOf(QByteArray content, const QList<QByteArray>& kinds,
                                      bool inside) {
    const bool compressed = isCompressedVector(content);
    if (compressed) {
        // Never handed to a reader compressed: its inflation is bounded here.
        std::optional<QByteArray> document = inflateVector(content);
        if (inside || !document) {
            return std::nullopt;
        }
        content = std::move(*document);
    }
    const QByteArray kind = kindOf(content);
    if (kind.isEmpty() || (compressed && !isVector(kind)) ||
        (!kinds.isEmpty() && !kinds.contains(kind))) {
        return std::nullopt;
    }
    if (isVector(kind)) {
        const auto fits = [](const QByteArray& inner) {
            const auto header = headerOf(inner, {}, true);
            return header && DecodingLimits{}.allows(decodingCost(*header, {}));
        };
        if (inside || !isSelfContainedVector(content, fits)) {
            return std::nullopt;
        }
    }
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, kind);
    return PictureHeader{isVector(kind) ? QByteArray("svg") : kind, reader.size(),
                         std::move(content)};
}

}  // namespace

const QList<QByteArray>& setPictureKinds() {
    static const QList<QByteArray> kinds{"bmp", "ico", "gif", "jpeg", "jpg"};
    return kinds;
}

std::optional<PictureHeader> readPictureHeader(const QString& path,
                                               const QList<QByteArray>& kinds) {
    std::optional<QByteArray> content = readRegularFile(path);
    if (!content) {
        return std::nullopt;
    }
    return headerOf(std::move(*content), kinds, false);
}

std::optional<DecodingCost> decodingCost(const PictureHeader& header, QSize bound) {
    return decodingCost(header.content, header.kind, header.size, bound);
}

std::optional<QImage> decodePicture(const PictureHeader& header, QSize bound) {
    QImageReader::setAllocationLimit(PictureAllocationLimitMiB);
    QBuffer buffer;
    buffer.setData(header.content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, header.kind);
    const QSize decoded = decodedSize(header.size, bound);
    if (header.size.isValid() && decoded != header.size) {
        reader.setScaledSize(decoded);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return std::nullopt;
    }
    return image;
}

std::optional<QImage> decodeWithinLimits(const PictureHeader& header, QSize bound,
                                         const DecodingLimits& limits) {
    if (!limits.allows(decodingCost(header, bound))) {
        return std::nullopt;
    }
    return decodePicture(header, bound);
}

std::optional<QImage> loadPicture(const QString& path, QSize bound, const QList<QByteArray>& kinds,
                                  const DecodingLimits& limits) {
    const std::optional<PictureHeader> header = readPictureHeader(path, kinds);
    if (!header) {
        return std::nullopt;
    }
    return decodeWithinLimits(*header, bound, limits);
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
