// Loading the pictures of one set file through the scratch folder.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "picturesets/SetNames.h"

namespace picturesets {

// An entry larger than this is no plausible tile picture and is skipped like an unreadable one,
// so that a crafted set file cannot fill the disk.
inline constexpr std::uint64_t MaxEntryBytes = 16u * 1024u * 1024u;

// One picture per position; nothing where the set has no usable picture, so that the caller
// keeps the built-in one.
using LoadedPictures = std::array<std::optional<QImage>, PictureCount>;

// Reads every picture entry of the set file in the archive's order (a later entry of a letter
// replaces an earlier one) by extracting it into the scratch folder. Failures are silent: a
// missing, empty or broken set file gives no pictures. The set file is only read, never written,
// and the scratch folder holds no file afterwards.
LoadedPictures loadSetPictures(const QString& setFile, const QString& scratchFolder);

}  // namespace picturesets
