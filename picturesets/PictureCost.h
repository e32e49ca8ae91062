// What decoding a picture will cost, read from its own bytes before any decoder runs.
#pragma once

#include <QByteArray>
#include <QSize>
#include <chrono>
#include <cstdint>
#include <optional>

namespace picturesets {

// The memory a decoder allocates and the work it does: the pixels it makes, or for a JPEG the
// blocks of 8 x 8 coefficients it passes over, each some 5 to 15 ns on a desktop of today. A
// measure of its time that does not depend on the machine's load.
struct DecodingCost {
    std::uint64_t bytes = 0;
    std::uint64_t work = 0;
};

// The processor time one unit of work is counted at: the slow end of what the decoders take.
inline constexpr std::chrono::nanoseconds TimePerWork{10};

// What one picture may cost. The editor's limits let a large photo through, but no picture
// that would freeze the window for more than a moment or take more memory than the board.
struct DecodingLimits {
    std::uint64_t bytes = 128u * 1024u * 1024u;
    std::uint64_t work = 100'000'000;

    // True for a known cost within both limits; a cost that cannot be told is never allowed.
    bool allows(const std::optional<DecodingCost>& cost) const {
        return cost && cost->bytes <= bytes && cost->work <= work;
    }
};

// The size a picture is decoded at: its natural size, reduced in each direction to `bound` (an
// invalid bound keeps the natural size). Every window stretches a picture over its cell, so a
// reduction that changes the proportions loses nothing that is shown.
QSize decodedSize(QSize natural, QSize bound);

// The cost of decoding `content`, a picture of `kind` (as the image reader names it) whose
// natural size the reader gave as `natural`, at decodedSize(natural, bound). The kinds whose
// headers can lie to the reader are read here: a JPEG's frame and scans (a file of several scans
// keeps every coefficient in memory and passes over them once a scan), every picture inside an
// icon (an icon may hold a PNG far larger than its directory says), a GIF's first frame, a PNG's
// header and depth. Nothing when the bytes do not say enough to bound the decoding.
std::optional<DecodingCost> decodingCost(const QByteArray& content, const QByteArray& kind,
                                         QSize natural, QSize bound);

}  // namespace picturesets
