// Draws and writes the preview bitmap.
#include "picturesets/Preview.h"

#include <QPainter>
#include <QSaveFile>

#include "picturesets/PictureFile.h"

namespace picturesets {

namespace {
// Five pictures are painted into one RGB32 image, which is then written as a BMP; a null picture
// leaves its cell in the background colour.
constexpr int Margin = 3;
}

QImage makePreview(const std::array<QImage, PreviewPictures>& pictures, QSize cell) {
    QImage preview(PreviewPictures * cell.width() + (PreviewPictures + 1) * Margin,
                   cell.height() + 2 * Margin, QImage::Format_RGB32);
    // A new QImage starts with undefined pixels, and the margins are never painted.
    preview.fill(ConversionBackground);
    QPainter painter(&preview);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int k = 0; k < PreviewPictures; ++k) {
        // With 32-pixel cells, k = 4 starts at 128 + 15 = 143 and ends 3 pixels short of the width
        // of 178.
        const QRect place(k * cell.width() + Margin * (k + 1), Margin, cell.width(), cell.height());
        if (!pictures[static_cast<std::size_t>(k)].isNull()) {
            painter.drawImage(place, pictures[static_cast<std::size_t>(k)]);
        }
    }
    return preview;
}

bool writePreview(const QImage& preview, const QString& path) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && preview.save(&file, "BMP") && file.commit();
}

}  // namespace picturesets
