// Reads the headers that say what a decoder will allocate and how long it will work.
#include "picturesets/PictureCost.h"

#include <algorithm>
#include <array>
#include <vector>

namespace picturesets {

namespace {

// Bytes of `content` read with bounds checks: a short file reads as zeros and says so.
class Bytes {
public:
    explicit Bytes(const QByteArray& content) : m_content(content) {}
    qsizetype size() const { return m_content.size(); }
    bool has(qsizetype at, qsizetype count) const {
        return at >= 0 && count >= 0 && at <= size() - count;
    }
    unsigned byte(qsizetype at) const {
        return has(at, 1) ? static_cast<unsigned char>(m_content[at]) : 0u;
    }
    unsigned big16(qsizetype at) const { return byte(at) << 8 | byte(at + 1); }
    unsigned little16(qsizetype at) const { return byte(at) | byte(at + 1) << 8; }
    std::uint32_t big32(qsizetype at) const { return big16(at) << 16 | big16(at + 2); }
    std::uint32_t little32(qsizetype at) const {
        return little16(at) | static_cast<std::uint32_t>(little16(at + 2)) << 16;
    }
    bool startsWith(qsizetype at, const char* text, qsizetype count) const {
        return has(at, count) && m_content.mid(at, count) == QByteArray(text, count);
    }

private:
    const QByteArray& m_content;
};

constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";

std::uint64_t area(std::uint64_t width, std::uint64_t height) { return width * height; }
std::uint64_t area(QSize size) {
    return area(static_cast<std::uint64_t>(std::max(size.width(), 0)),
                static_cast<std::uint64_t>(std::max(size.height(), 0)));
}

// A picture decoded whole at `natural` and then scaled to the decoded size.
DecodingCost wholeThenScaled(std::uint64_t naturalArea, QSize decoded, std::uint64_t perPixel) {
    return {perPixel * naturalArea + 4 * area(decoded), naturalArea};
}

std::uint64_t divideUp(std::uint64_t value, std::uint64_t by) { return (value + by - 1) / by; }

// The frame and scans of a JPEG, walked marker by marker.
struct JpegLayout {
    struct Component {
        unsigned id = 0;
        unsigned horizontal = 1;
        unsigned vertical = 1;
    };
    unsigned width = 0;
    unsigned height = 0;
    bool progressive = false;
    std::vector<Component> components;
    std::vector<std::vector<unsigned>> scans;  // the component ids of each scan
};

// Skips the entropy-coded data after a scan header: up to the next marker that is neither a
// stuffed zero nor a restart.
qsizetype afterEntropyData(const Bytes& bytes, qsizetype at) {
    while (bytes.has(at, 2)) {
        if (bytes.byte(at) == 0xFF) {
            const unsigned next = bytes.byte(at + 1);
            if (next != 0x00 && next != 0xFF && (next < 0xD0 || next > 0xD7)) {
                return at;
            }
        }
        ++at;
    }
    return bytes.size();
}

std::optional<JpegLayout> readJpegLayout(const Bytes& bytes) {
    if (bytes.byte(0) != 0xFF || bytes.byte(1) != 0xD8) {
        return std::nullopt;
    }
    JpegLayout layout;
    qsizetype at = 2;
    while (bytes.has(at, 2)) {
        if (bytes.byte(at) != 0xFF) {
            ++at;  // garbage between segments; the decoder skips it as well
            continue;
        }
        const unsigned marker = bytes.byte(at + 1);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xD9) {
            break;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
            continue;
        }
        const qsizetype segment = at + 4;
        const qsizetype length = bytes.big16(at + 2);
        if (length < 2) {
            return std::nullopt;
        }
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && layout.components.empty()) {
            layout.height = bytes.big16(segment + 1);
            layout.width = bytes.big16(segment + 3);
            layout.progressive =
                marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            const unsigned count = bytes.byte(segment + 5);
            for (unsigned c = 0; c < count; ++c) {
                const qsizetype entry = segment + 6 + 3 * c;
                const unsigned sampling = bytes.byte(entry + 1);
                layout.components.push_back(
                    {bytes.byte(entry), std::max(sampling >> 4, 1u), std::max(sampling & 15u, 1u)});
            }
        }
        if (marker == 0xDA) {
            std::vector<unsigned> scan;
            const unsigned count = bytes.byte(segment);
            for (unsigned c = 0; c < count; ++c) {
                scan.push_back(bytes.byte(segment + 1 + 2 * c));
            }
            layout.scans.push_back(std::move(scan));
            at = afterEntropyData(bytes, at + 2 + length);
            continue;
        }
        at += 2 + length;
    }
    if (layout.components.empty() || layout.width == 0 || layout.height == 0) {
        return std::nullopt;  // a height given later (DNL) is not bounded here
    }
    return layout;
}

// A JPEG decoder scales while it decodes, down to an eighth; a JPEG of several scans first
// gathers every coefficient of every component (64 of 2 bytes a block) and passes over the
// blocks of a scan's components once for each scan.
std::optional<DecodingCost> jpegCost(const Bytes& bytes, QSize natural, QSize bound) {
    const std::optional<JpegLayout> layout = readJpegLayout(bytes);
    if (!layout) {
        return std::nullopt;
    }
    unsigned horizontalMost = 1;
    unsigned verticalMost = 1;
    for (const auto& component : layout->components) {
        horizontalMost = std::max(horizontalMost, component.horizontal);
        verticalMost = std::max(verticalMost, component.vertical);
    }
    const std::uint64_t unitsAcross = divideUp(layout->width, 8ull * horizontalMost);
    const std::uint64_t unitsDown = divideUp(layout->height, 8ull * verticalMost);
    // The blocks of each component id, counted once: a file may list thousands of scans of many
    // ids each, and the cost must be cheap to take whatever the file claims.
    std::array<std::uint64_t, 256> blocksById{};
    std::uint64_t allBlocks = 0;
    for (const auto& component : layout->components) {
        const std::uint64_t blocks =
            unitsAcross * component.horizontal * unitsDown * component.vertical;
        blocksById[component.id] += blocks;  // an id is one byte of the file
        allBlocks += blocks;
    }
    const bool gathers = layout->progressive || layout->scans.size() > 1;
    DecodingCost cost;
    cost.work = allBlocks;  // the pass that makes pixels of the blocks
    for (const auto& scan : layout->scans) {
        for (unsigned id : scan) {
            cost.work += blocksById[id];
        }
    }
    const QSize stated(static_cast<int>(layout->width), static_cast<int>(layout->height));
    const QSize size = natural.isValid() ? natural.expandedTo(stated) : stated;
    const QSize eighth((size.width() + 7) / 8, (size.height() + 7) / 8);
    cost.bytes = 4 * area(decodedSize(size, bound).expandedTo(eighth)) +
                 4 * area(decodedSize(size, bound)) + (gathers ? 128 * allBlocks : 0);
    return cost;
}

// The largest picture an icon or cursor holds: each directory entry points at a bitmap or at a
// whole PNG, whose own header says its size.
std::optional<std::uint64_t> largestIconArea(const Bytes& bytes) {
    const unsigned type = bytes.little16(2);
    const unsigned count = bytes.little16(4);
    if (bytes.little16(0) != 0 || (type != 1 && type != 2) || count == 0 ||
        !bytes.has(6, 16 * static_cast<qsizetype>(count))) {
        return std::nullopt;
    }
    std::uint64_t largest = 0;
    for (unsigned entry = 0; entry < count; ++entry) {
        const qsizetype directory = 6 + 16 * static_cast<qsizetype>(entry);
        const std::uint64_t listedWidth = bytes.byte(directory) == 0 ? 256 : bytes.byte(directory);
        const std::uint64_t listedHeight =
            bytes.byte(directory + 1) == 0 ? 256 : bytes.byte(directory + 1);
        largest = std::max(largest, area(listedWidth, listedHeight));
        const qsizetype data = static_cast<qsizetype>(bytes.little32(directory + 12));
        if (bytes.startsWith(data, PngSignature, 8)) {
            largest = std::max(largest, area(bytes.big32(data + 16), bytes.big32(data + 20)));
        } else if (bytes.has(data, 12)) {
            const auto width = static_cast<std::int32_t>(bytes.little32(data + 4));
            const auto height = static_cast<std::int32_t>(bytes.little32(data + 8));
            largest = std::max(largest, area(static_cast<std::uint64_t>(std::abs(width)),
                                             static_cast<std::uint64_t>(std::abs(height)) / 2));
        }
    }
    return largest;
}

// A GIF decoder draws on a canvas that holds the logical screen and the first frame.
std::optional<std::uint64_t> gifCanvasArea(const Bytes& bytes) {
    std::uint64_t width = bytes.little16(6);
    std::uint64_t height = bytes.little16(8);
    qsizetype at = 13;
    if (bytes.byte(10) & 0x80) {
        at += 3 * (2 << (bytes.byte(10) & 7));
    }
    while (bytes.has(at, 1)) {
        const unsigned block = bytes.byte(at);
        if (block == 0x2C) {
            width = std::max<std::uint64_t>(width, bytes.little16(at + 1) + bytes.little16(at + 5));
            height =
                std::max<std::uint64_t>(height, bytes.little16(at + 3) + bytes.little16(at + 7));
            break;
        }
        if (block != 0x21) {
            break;
        }
        at += 2;
        while (bytes.has(at, 1) && bytes.byte(at) != 0) {
            at += 1 + bytes.byte(at);
        }
        ++at;
    }
    if (width == 0 || height == 0) {
        return std::nullopt;
    }
    return area(width, height);
}

}  // namespace

QSize decodedSize(QSize natural, QSize bound) {
    if (!bound.isValid() || !natural.isValid()) {
        return natural;
    }
    return QSize(std::min(natural.width(), bound.width()),
                 std::min(natural.height(), bound.height()));
}

std::optional<DecodingCost> decodingCost(const QByteArray& content, const QByteArray& kind,
                                         QSize natural, QSize bound) {
    const Bytes bytes(content);
    const QSize decoded = decodedSize(natural, bound);
    if (kind == "jpeg" || kind == "jpg") {
        return jpegCost(bytes, natural, bound);
    }
    if (kind == "ico" || kind == "cur") {
        const auto largest = largestIconArea(bytes);
        return largest ? std::optional(wholeThenScaled(*largest, decoded, 8)) : std::nullopt;
    }
    if (kind == "gif") {
        const auto canvas = gifCanvasArea(bytes);
        // The canvas, the frame and its scaled copy.
        return canvas ? std::optional(wholeThenScaled(*canvas, decoded, 8)) : std::nullopt;
    }
    if (kind == "png") {
        if (!bytes.startsWith(0, PngSignature, 8)) {
            return std::nullopt;
        }
        // Sixteen bits a channel decode to eight bytes a pixel.
        const std::uint64_t perPixel = bytes.byte(24) == 16 ? 8 : 4;
        return wholeThenScaled(area(bytes.big32(16), bytes.big32(20)), decoded, perPixel);
    }
    if (!natural.isValid() || natural.isEmpty()) {
        return std::nullopt;
    }
    if (kind == "svg") {
        return DecodingCost{4 * area(decoded), area(decoded)};  // drawn at the decoded size
    }
    return wholeThenScaled(area(natural), decoded, 4);
}

}  // namespace picturesets
