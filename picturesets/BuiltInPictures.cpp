// The built-in pictures: loaded once from the program's resources, drawn and kept per size.
#include "picturesets/BuiltInPictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QImageReader>
#include <array>

#include "picturesets/BuiltInDrawings.h"

namespace picturesets {

namespace {

using Pictures = std::array<QPixmap, PictureCount>;

// The sizes drawn last; a resize by dragging passes through many sizes, and each size of twelve
// pictures at 128 pixels takes 0.8 MB.
constexpr int KeptSizes = 6;

struct Cache {
    Pictures designSize;
    QHash<quint64, Pictures> bySize;  // by device size and ratio
};

void releaseCache();

// Pictures must go before the application does: they are released when it ends.
Cache& cache() {
    static Cache* instance = [] {
        qAddPostRoutine(releaseCache);
        return new Cache;
    }();
    return *instance;
}

void releaseCache() {
    Cache& kept = cache();
    kept.designSize = {};
    kept.bySize.clear();
}

quint64 sizeKey(QSize devicePixels, qreal devicePixelRatio) {
    return (quint64(quint16(devicePixels.width())) << 48) |
           (quint64(quint16(devicePixels.height())) << 32) |
           quint64(quint32(devicePixelRatio * 1000 + 0.5));
}

bool isPosition(int position) { return position >= 0 && position < PictureCount; }

}  // namespace

QString builtInPictureFile(int position) {
    return QStringLiteral(":/pictures/") + QChar(u'A' + position) + QStringLiteral(".png");
}

QPixmap builtInPicture(int position) {
    if (!isPosition(position)) {
        return {};
    }
    QPixmap& picture = cache().designSize[static_cast<std::size_t>(position)];
    if (picture.isNull()) {
        // Read as what it is: a reader left to find the kind asks every image plugin first.
        QImageReader reader(builtInPictureFile(position), "png");
        reader.setAutoDetectImageFormat(false);
        picture = QPixmap::fromImage(reader.read());
    }
    return picture;
}

std::optional<int> builtInPosition(const QPixmap& picture) {
    if (picture.isNull()) {
        return std::nullopt;
    }
    const Pictures& design = cache().designSize;
    for (int position = 0; position < PictureCount; ++position) {
        if (design[static_cast<std::size_t>(position)].cacheKey() == picture.cacheKey()) {
            return position;
        }
    }
    return std::nullopt;
}

QPixmap builtInPictureAt(int position, QSize devicePixels, qreal devicePixelRatio) {
    if (!isPosition(position) || devicePixels.isEmpty() || devicePixelRatio <= 0) {
        return {};
    }
    if (devicePixels == QSize(BuiltInPictureSize, BuiltInPictureSize) && devicePixelRatio == 1) {
        return builtInPicture(position);
    }
    Cache& kept = cache();
    const quint64 key = sizeKey(devicePixels, devicePixelRatio);
    auto found = kept.bySize.find(key);
    if (found == kept.bySize.end()) {
        if (kept.bySize.size() >= KeptSizes) {
            kept.bySize.clear();
        }
        found = kept.bySize.insert(key, Pictures{});
    }
    QPixmap& picture = found.value()[static_cast<std::size_t>(position)];
    if (picture.isNull()) {
        picture = QPixmap::fromImage(drawBuiltInPicture(position, devicePixels));
        picture.setDevicePixelRatio(devicePixelRatio);
    }
    return picture;
}

}  // namespace picturesets
