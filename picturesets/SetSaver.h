// Writing replaced pictures into a set file: one entry per letter.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <optional>

#include "picturesets/SetNames.h"
#include "platform/archive/Archive.h"

namespace picturesets {

// What a picture cell holds for the next save.
struct Replacement {
    enum class Kind {
        None,    // nothing to write; the set's entry stays as it is
        File,    // the chosen file, stored unchanged under the letter and its own ending
        Bitmap,  // a converted picture, stored as the letter followed by ".bmp"
        Icon,    // a converted picture with transparent parts, stored as the letter and ".ico"
    };
    Kind kind = Kind::None;
    QString sourcePath;  // Kind::File
    QImage bitmap;       // Kind::Bitmap and Kind::Icon
};

using Replacements = std::array<Replacement, PictureCount>;

// For each position with a replacement, in position order: put its file into the scratch folder,
// remove every entry of that letter from the set file and add the scratch file. Stops at the
// first failure, but closes the set file all the same, so positions written before the failure
// stay written. The scratch folder holds no file afterwards. Returns the first failure, including
// one of the close that writes the file.
std::optional<platform::archive::Error> saveReplacements(const QString& setFile,
                                                         const QString& scratchFolder,
                                                         const Replacements& replacements);

}  // namespace picturesets
