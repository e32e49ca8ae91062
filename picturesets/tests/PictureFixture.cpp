// Builds the single-colour test pictures.
#include "picturesets/tests/PictureFixture.h"

#include <zlib.h>

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <cstdlib>

namespace picture_fixture {

namespace {

// Makes picture files in memory, as strings of bytes that a test can write to disk or pack into a
// set. Plain pictures come from Qt's writers through pictureBytes, while the GIF, the bitmap
// headers and the icon directory are laid down field by field, numbers going through
// appendLittleEndian with the least significant byte first. The two JPEG makers let Qt write a
// small picture and then change its bytes. The functions share no state and need no order of
// calls; showsColour is the reading side, for checking a decoded image.
void appendLittleEndian(std::string& bytes, unsigned value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

std::string gifBytes(QColor colour) {
    std::string bytes = "GIF89a";
    appendLittleEndian(bytes, 1, 2);          // screen width
    appendLittleEndian(bytes, 1, 2);          // screen height
    // The length is passed because the literal holds zero bytes, at which a plain C string would
    // end.
    bytes += std::string("\x80\x00\x00", 3);  // a global table of two colours
    bytes.push_back(static_cast<char>(colour.red()));
    bytes.push_back(static_cast<char>(colour.green()));
    bytes.push_back(static_cast<char>(colour.blue()));
    // The flag byte 0x80 promises two table entries, so black fills the second; without it the
    // image block would be read as a colour.
    bytes += std::string(3, '\0');
    // The pixel data after this block packs three-bit codes from the low bits up: 4, 0 and 5
    // become 0x44 0x01.
    bytes += std::string("\x2C\0\0\0\0\x01\0\x01\0\0", 10);  // one image of 1 x 1 at 0, 0
    // LZW with a minimum code size of 2: clear, colour 0, end.
    bytes += std::string("\x02\x02\x44\x01\x00\x3B", 6);
    return bytes;
}

}  // namespace

std::string pictureBytes(const char* kind, QColor colour, QSize size) {
    if (std::string(kind) == "gif") {
        return gifBytes(colour);
    }
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Apart from "jpg", the kind itself serves as Qt's format name.
    image.save(&buffer, std::string(kind) == "jpg" ? "JPEG" : kind);
    return data.toStdString();
}

std::string hugeBitmapHeader() {
    std::string bytes = "BM";
    appendLittleEndian(bytes, 54, 4);  // file size as stated
    appendLittleEndian(bytes, 0, 4);
    appendLittleEndian(bytes, 54, 4);  // offset of the pixels
    appendLittleEndian(bytes, 40, 4);  // size of the info header
    appendLittleEndian(bytes, 30000, 4);
    appendLittleEndian(bytes, 30000, 4);
    appendLittleEndian(bytes, 1, 2);   // planes
    appendLittleEndian(bytes, 24, 2);  // bits per pixel
    appendLittleEndian(bytes, 0, 4);   // no compression
    // The 20 zeros complete the info header: 20 bytes of it are written above, so the string ends
    // at byte 54, just where the pixels are said to start.
    bytes += std::string(20, '\0');
    return bytes;
}

std::string statedSizeJpegBytes(QSize stated, QColor colour) {
    std::string bytes = pictureBytes("jpg", colour, QSize(16, 16));
    // 0xFF 0xC0 marks a baseline frame; when there is none the picture goes back with its true
    // size.
    const std::size_t frame = bytes.find("\xFF\xC0");
    if (frame == std::string::npos) {
        return bytes;
    }
    // Marker, length and precision, then the height and the width, most significant byte first.
    bytes[frame + 5] = static_cast<char>(stated.height() >> 8);
    // Each side has 16 bits: a height of 6200 is 0x1838, stored as 0x18 at offset 5 and 0x38 here.
    bytes[frame + 6] = static_cast<char>(stated.height() & 0xFF);
    bytes[frame + 7] = static_cast<char>(stated.width() >> 8);
    bytes[frame + 8] = static_cast<char>(stated.width() & 0xFF);
    return bytes;
}

std::string scannedJpegBytes(QSize stated, bool progressive, int scans) {
    QImage image(16, 16, QImage::Format_Grayscale8);
    image.fill(128);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    std::string bytes = data.toStdString();
    // A progressive file marks its frame with 0xC2 instead of 0xC0, but the sides sit at the same
    // offsets.
    const std::size_t frame = bytes.find(progressive ? "\xFF\xC2" : "\xFF\xC0");
    const std::size_t lastScan = bytes.rfind("\xFF\xDA");
    if (frame == std::string::npos || lastScan == std::string::npos) {
        return bytes;
    }
    bytes[frame + 5] = static_cast<char>(stated.height() >> 8);
    bytes[frame + 6] = static_cast<char>(stated.height() & 0xFF);
    bytes[frame + 7] = static_cast<char>(stated.width() >> 8);
    bytes[frame + 8] = static_cast<char>(stated.width() & 0xFF);
    const std::string end = bytes.substr(bytes.size() - 2);
    // The copy runs from the last scan's marker up to the two-byte end marker, which is kept apart
    // so that it can close the file again after the added scans.
    const std::string scan = bytes.substr(lastScan, bytes.size() - 2 - lastScan);
    bytes.resize(bytes.size() - 2);
    int written = 0;
    // Scans already written count towards `scans`: with 6 present and 10 asked for, 4 copies
    // follow; with 10 or more present, none. Compressed data stuffs a zero after 0xFF, so it
    // cannot pass for a marker.
    for (std::size_t at = bytes.find("\xFF\xDA"); at != std::string::npos;
         at = bytes.find("\xFF\xDA", at + 2)) {
        ++written;
    }
    for (int more = written; more < scans; ++more) {
        bytes += scan;
    }
    return bytes + end;
}

std::string iconHoldingPng(QSize png, QColor colour) {
    const std::string picture = pictureBytes("png", colour, png);
    std::string bytes;
    appendLittleEndian(bytes, 0, 2);
    appendLittleEndian(bytes, 1, 2);          // an icon
    appendLittleEndian(bytes, 1, 2);          // one picture
    // The directory has one byte for each side, so it could not state a side such as 3000 anyway;
    // the true size stands only in the PNG.
    bytes += std::string("\x20\x20\0\0", 4);  // listed as 32 x 32
    appendLittleEndian(bytes, 1, 2);          // planes
    appendLittleEndian(bytes, 32, 2);         // bits per pixel
    appendLittleEndian(bytes, static_cast<unsigned>(picture.size()), 4);
    // 6 bytes of directory and 16 for its one entry come before the PNG.
    appendLittleEndian(bytes, 22, 4);  // where the picture starts
    return bytes + picture;
}

std::string gzipped(const std::string& bytes) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    // The buffer holds the worst case, so a single deflate call with Z_FINISH can take the whole
    // input; the string is cut to the real length afterwards.
    std::string compressed(deflateBound(&stream, bytes.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = static_cast<uInt>(compressed.size());
    deflate(&stream, Z_FINISH);
    compressed.resize(stream.total_out);
    deflateEnd(&stream);
    return compressed;
}

std::string runLengthBitmapBytes(QSize size, QColor colour) {
    std::string pixels;
    for (int row = 0; row < size.height(); ++row) {
        // A run's length is one byte, so a line is split: 1000 pixels become runs of 255, 255, 255
        // and 235, which is 8 bytes plus 2 for the end of the line.
        for (int left = size.width(); left > 0; left -= 255) {
            pixels.push_back(static_cast<char>(std::min(left, 255)));  // a run of colour 0
            pixels.push_back('\0');
        }
        pixels += std::string("\0\0", 2);  // end of line
    }
    pixels += std::string("\0\1", 2);  // end of bitmap
    // File header, info header and two table entries of 4 bytes put the pixels at byte 62.
    const unsigned offset = 14 + 40 + 2 * 4;
    std::string bytes = "BM";
    appendLittleEndian(bytes, offset + static_cast<unsigned>(pixels.size()), 4);
    appendLittleEndian(bytes, 0, 4);
    appendLittleEndian(bytes, offset, 4);
    appendLittleEndian(bytes, 40, 4);
    appendLittleEndian(bytes, static_cast<unsigned>(size.width()), 4);
    appendLittleEndian(bytes, static_cast<unsigned>(size.height()), 4);
    appendLittleEndian(bytes, 1, 2);  // planes
    appendLittleEndian(bytes, 8, 2);  // bits per pixel
    appendLittleEndian(bytes, 1, 4);  // BI_RLE8
    appendLittleEndian(bytes, static_cast<unsigned>(pixels.size()), 4);
    appendLittleEndian(bytes, 2835, 4);
    appendLittleEndian(bytes, 2835, 4);
    appendLittleEndian(bytes, 2, 4);  // colours in the table
    appendLittleEndian(bytes, 0, 4);
    // Table entries are stored blue first with a zero fourth byte. The runs use entry 0 only, so
    // white never shows.
    for (const QColor entry : {colour, QColor(Qt::white)}) {
        bytes.push_back(static_cast<char>(entry.blue()));
        bytes.push_back(static_cast<char>(entry.green()));
        bytes.push_back(static_cast<char>(entry.red()));
        bytes.push_back('\0');
    }
    return bytes + pixels;
}

bool showsColour(const QImage& image, QColor colour) {
    if (image.isNull()) {
        return false;
    }
    const QColor seen = image.pixelColor(image.width() / 2, image.height() / 2);
    // Each channel may be off by up to 11: a red of 200 matches 189 to 211. Alpha is not compared.
    return std::abs(seen.red() - colour.red()) < 12 &&
           std::abs(seen.green() - colour.green()) < 12 &&
           std::abs(seen.blue() - colour.blue()) < 12;
}

}  // namespace picture_fixture
