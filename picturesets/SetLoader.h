// Loading the pictures of one set file through the scratch folder, within a budget.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

#include "picturesets/SetNames.h"

namespace picturesets {

// An entry larger than this is no plausible tile picture and is skipped like an unreadable one,
// so that a crafted set file cannot fill the disk.
inline constexpr std::uint64_t MaxEntryBytes = 16u * 1024u * 1024u;

// What one load of a set may take. A set made by the editor needs a tiny part of it; a crafted
// one that would take more shows the built-in pictures where the budget ran out.
struct LoadBudget {
    // Pictures are decoded at most at this size (each direction on its own); the default is
    // twice the largest tile of a large screen.
    QSize pictureSize{256, 256};
    // Bytes unpacked from the set file into the scratch folder, all entries together.
    std::uint64_t unpackedBytes = 32u * 1024u * 1024u;
    // Bytes the picture decoders allocate, all pictures together. What each picture costs
    // (DecodingCost) is known before it is decoded, so this budget and the processor time hold
    // inside a picture as well as between them.
    std::uint64_t decodingBytes = 32u * 1024u * 1024u;
    // Processor time of the loading thread: it does not grow when other programs keep the
    // machine busy, so an ordinary set never runs out of it. A picture is decoded only when its
    // work, at TimePerWork, fits what is left.
    std::chrono::nanoseconds processorTime = std::chrono::milliseconds(200);
};

// One picture per position; nothing where the set has no usable picture, so that the caller
// keeps the built-in one.
using LoadedPictures = std::array<std::optional<QImage>, PictureCount>;

// Reads the picture entries of the set file by extracting them into the scratch folder. A later
// entry of a letter replaces an earlier one, so each position tries its entries from the last
// to the first and keeps the first that loads. An entry is unpacked only up to its stated size,
// and never beyond MaxEntryBytes or what is left of the budget. Failures are silent: a missing,
// empty or broken set file gives no pictures. The set file is only read, never written, and the
// scratch folder holds no file afterwards.
LoadedPictures loadSetPictures(const QString& setFile, const QString& scratchFolder,
                               const LoadBudget& budget = {});

}  // namespace picturesets
