// Fuzzes a replacement picture as the editor takes it, of any kind the file dialog offers:
// read, costed, decoded within its limits, kept or converted.
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "fuzz/ScratchFolder.h"
#include "picturesets/PictureReplacement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzzing::writeScratchFile("picture", data, size);
    const auto prepared =
        picturesets::preparePicture(QString::fromStdString(file.string()), 96.0, 96.0, {96, 96});
    if (!prepared) {
        return 0;
    }
    const QImage& shown = prepared->shown;
    if (shown.isNull()) {
        std::abort();  // a picture the editor takes is never an empty one
    }
    // A large picture, or one of no kind of a set, is stored converted; a kept file is small.
    if (prepared->replacement.kind == picturesets::Replacement::Kind::File &&
        (shown.width() > 54 || shown.height() > 54)) {
        std::abort();
    }
    return 0;
}
