// Fuzzes the decoding of a replacement picture as the editor takes it: load, then convert.
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "fuzz/ScratchFolder.h"
#include "picturesets/PictureFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzzing::writeScratchFile("picture", data, size);
    const std::optional<QImage> picture =
        picturesets::loadPicture(QString::fromStdString(file.string()));
    if (!picture) {
        return 0;
    }
    if (picture->isNull()) {
        std::abort();  // a decoded picture is never an empty one
    }
    // The editor converts a large picture to three cells' size; a small one is kept as it is.
    if (picturesets::needsConversion(picture->size(), 96.0, 96.0)) {
        const QImage bitmap = picturesets::convertToBitmap(*picture, QSize(96, 96));
        if (bitmap.size() != QSize(96, 96)) {
            std::abort();
        }
    }
    return 0;
}
