// SVG pictures checked before they are drawn: inflated within a bound, reading no other file,
// drawing a bounded number of elements.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <optional>

namespace picturesets {

// An icon's drawing is a few kilobytes; a bigger document is no picture for a tile.
inline constexpr qsizetype MaxVectorBytes = 8 * 1024 * 1024;
// Elements drawn once every <use> is followed, and elements nested in one another.
inline constexpr std::uint64_t MaxDrawnElements = 100'000;
inline constexpr int MaxNesting = 200;

// True for the gzip-compressed form (.svgz).
bool isCompressedVector(const QByteArray& content);

// The document inside a gzip-compressed one; nothing when it is broken or would inflate to
// more than MaxVectorBytes (a small file can inflate to gigabytes).
std::optional<QByteArray> inflateVector(const QByteArray& compressed);

// True when drawing `svg` reads nothing but the document itself: every reference but a link's
// (<a>) names one of its own elements, or is a picture inside it ("data:") for which
// `inlinePictureFits` says yes. Also false for a broken document, one nested deeper than MaxNesting, and one that would
// draw more than MaxDrawnElements (uses of uses multiply).
bool isSelfContainedVector(const QByteArray& svg,
                           const std::function<bool(const QByteArray&)>& inlinePictureFits);

}  // namespace picturesets
