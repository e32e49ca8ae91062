// zelvo-bench-crafted-sets FOLDER: writes the hostile set files that the start-up harness
// measures. Bitmaps.zvs holds twelve run-length-encoded bitmaps of 5700 x 5700 in a few hundred
// kilobytes; Inflating.zvs holds 200 picture entries that state 54 bytes and inflate to 64 MiB;
// Progressive.zvs twelve progressive JPEGs that claim 16000 x 16000 with 3,000 scans; Scans.zvs
// twelve of 8000 x 8000 with 3,000 scans; Icons.zvs twelve icons listed as 32 x 32 that hold a
// PNG of 5000 x 5000.
#include <zip.h>
#include <zlib.h>

#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "picturesets/tests/PictureFixture.h"

namespace {

// Bitmap and ZIP headers both store numbers low byte first: 54 at width 4 becomes 36 00 00 00. The
// width may be at most 4, as a larger shift would exceed the 32-bit value.
void appendLittleEndian(std::string& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

std::string runLengthBitmap(int side) {
    std::string pixels;
    for (int row = 0; row < side; ++row) {
        // Each pair is a run length and a colour index, and the length must fit one byte. A row of
        // 5700 takes 22 runs of 255 and one of 90, so 46 bytes.
        for (int left = side; left > 0; left -= 255) {
            pixels.push_back(static_cast<char>(left < 255 ? left : 255));
            pixels.push_back(static_cast<char>(row & 1));
        }
        // The length is given because a plain literal would end at its first zero byte and add
        // nothing. Zero, zero ends the row; zero, one after the loop ends the bitmap.
        pixels += std::string("\0\0", 2);
    }
    pixels += std::string("\0\1", 2);
    // File header, info header and two palette entries of four bytes: the pixels start at byte 62.
    // For a side of 5700 they take 5700 * 48 + 2 = 273,602 bytes.
    const std::uint32_t offset = 14 + 40 + 2 * 4;
    std::string bytes = "BM";
    appendLittleEndian(bytes, offset + static_cast<std::uint32_t>(pixels.size()), 4);
    appendLittleEndian(bytes, 0, 4);
    appendLittleEndian(bytes, offset, 4);
    appendLittleEndian(bytes, 40, 4);
    appendLittleEndian(bytes, static_cast<std::uint32_t>(side), 4);
    appendLittleEndian(bytes, static_cast<std::uint32_t>(side), 4);
    appendLittleEndian(bytes, 1, 2);
    appendLittleEndian(bytes, 8, 2);
    appendLittleEndian(bytes, 1, 4);  // BI_RLE8
    appendLittleEndian(bytes, static_cast<std::uint32_t>(pixels.size()), 4);
    appendLittleEndian(bytes, 2835, 4);
    appendLittleEndian(bytes, 2835, 4);
    // Two colours used; zero would mean a full palette of 256 and no longer agree with the offset.
    appendLittleEndian(bytes, 2, 4);
    appendLittleEndian(bytes, 0, 4);
    bytes += std::string("\x00\x00\xC8\x00\xFF\xFF\xFF\x00", 8);
    return bytes + pixels;
}

// Twelve entries, A to L, of the same content.
bool writeSet(const std::string& path, const std::string& ending, const std::string& content) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) return false;
    for (char letter = 'A'; letter <= 'L'; ++letter) {
        // The entries all point at the one buffer, which libzip does not copy and reads in
        // zip_close, so the content must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const std::string name = std::string(1, letter) + "." + ending;
        if (source == nullptr || zip_file_add(archive, name.c_str(), source, 0) < 0) {
            // zip_file_add takes over the source only when it succeeds, so a refused one is freed
            // here; freeing null does nothing.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

// A raw deflate stream of `size` zero bytes.
std::string deflatedZeros(std::size_t size) {
    z_stream stream{};
    // Negative window bits leave out the zlib header and checksum, since a ZIP entry of method 8
    // holds a bare deflate stream.
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    std::vector<unsigned char> zeros(1 << 20, 0);
    std::string out;
    std::vector<unsigned char> chunk(1 << 16);
    std::size_t left = size;
    do {
        const std::size_t now = left < zeros.size() ? left : zeros.size();
        left -= now;
        stream.next_in = zeros.data();
        stream.avail_in = static_cast<uInt>(now);
        // Only the last piece finishes the stream. For 64 MiB that is the 64th round; a size of 0
        // still runs once and gives a valid empty stream.
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        // A filled chunk may mean that more output is waiting, so deflate is called again until it
        // leaves room, which also shows that the input is used up.
        do {
            stream.next_out = chunk.data();
            stream.avail_out = static_cast<uInt>(chunk.size());
            deflate(&stream, flush);
            out.append(reinterpret_cast<char*>(chunk.data()), chunk.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    } while (left > 0);
    deflateEnd(&stream);
    return out;
}

// Written by hand: no ZIP library writes an entry whose stated size is a lie.
bool writeInflatingSet(const std::string& path) {
    const std::string data = deflatedZeros(64u << 20);
    const char* endings[] = {"bmp", "BMP", "bMp", "Bmp", "bmP", "BmP", "bMP", "BMp"};
    std::string file;
    std::string directory;
    int count = 0;
    // A round gives up to 12 names. Rounds 0 to 15 pair both letter cases with the eight endings,
    // 192 names; round 16 adds the last 8, A to H.
    for (int variant = 0; count < 200; ++variant) {
        for (char letter = 'A'; letter <= 'L' && count < 200; ++letter, ++count) {
            const char first = variant % 2 == 0 ? letter : static_cast<char>(letter + 32);
            // No two names are equal: round 3 gives a.BMP, round 16 starts with A.bmp0.bmp.
            const std::string name =
                std::string(1, first) + "." + endings[(variant / 2) % 8] +
                (variant >= 16 ? std::string(1, char('0' + variant - 16)) + ".bmp" : std::string());
            // Taken before the entry is appended, because the central record must point at the
            // start of its local header.
            const auto offset = static_cast<std::uint32_t>(file.size());
            std::string local = "PK\x03\x04";
            appendLittleEndian(local, 20, 2);  // version needed
            appendLittleEndian(local, 0, 2);   // flags
            appendLittleEndian(local, 8, 2);   // deflate
            appendLittleEndian(local, 0, 4);   // time and date
            appendLittleEndian(local, 0, 4);   // CRC, wrong like the sizes
            // This size is true, so a reader can still step over the data to the next entry; the
            // CRC and the inflated size are the false ones.
            appendLittleEndian(local, static_cast<std::uint32_t>(data.size()), 4);
            appendLittleEndian(local, 54, 4);  // the stated size
            appendLittleEndian(local, static_cast<std::uint32_t>(name.size()), 2);
            appendLittleEndian(local, 0, 2);
            file += local + name + data;
            // The central record repeats the local header's values, 54 included, so the two agree.
            std::string central = "PK\x01\x02";
            appendLittleEndian(central, 20, 2);
            appendLittleEndian(central, 20, 2);
            appendLittleEndian(central, 0, 2);
            appendLittleEndian(central, 8, 2);
            appendLittleEndian(central, 0, 4);
            appendLittleEndian(central, 0, 4);
            appendLittleEndian(central, static_cast<std::uint32_t>(data.size()), 4);
            appendLittleEndian(central, 54, 4);
            appendLittleEndian(central, static_cast<std::uint32_t>(name.size()), 2);
            appendLittleEndian(central, 0, 2);  // extra
            appendLittleEndian(central, 0, 2);  // comment
            appendLittleEndian(central, 0, 2);  // disk
            appendLittleEndian(central, 0, 2);  // internal attributes
            appendLittleEndian(central, 0, 4);  // external attributes
            appendLittleEndian(central, offset, 4);
            directory += central + name;
        }
    }
    // The directory starts where the entries end, so the size is read before the directory is
    // appended.
    const auto directoryOffset = static_cast<std::uint32_t>(file.size());
    file += directory;
    std::string end = "PK\x05\x06";
    appendLittleEndian(end, 0, 4);
    appendLittleEndian(end, static_cast<std::uint32_t>(count), 2);
    appendLittleEndian(end, static_cast<std::uint32_t>(count), 2);
    appendLittleEndian(end, static_cast<std::uint32_t>(directory.size()), 4);
    appendLittleEndian(end, directoryOffset, 4);
    appendLittleEndian(end, 0, 2);
    file += end;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zelvo-bench-crafted-sets FOLDER\n");
        return 2;
    }
    const QCoreApplication application(argc, argv);  // the image writers are plugins
    const std::string folder = argv[1];
    // The chain stops at the first failure, and sets already written stay in the folder.
    if (!writeSet(folder + "/Bitmaps.zvs", "bmp", runLengthBitmap(5700)) ||
        !writeInflatingSet(folder + "/Inflating.zvs") ||
        !writeSet(folder + "/Progressive.zvs", "jpg",
                  picture_fixture::scannedJpegBytes({16000, 16000}, true, 3000)) ||
        !writeSet(folder + "/Scans.zvs", "jpg",
                  picture_fixture::scannedJpegBytes({8000, 8000}, true, 3000)) ||
        !writeSet(folder + "/Icons.zvs", "ico",
                  picture_fixture::iconHoldingPng({5000, 5000}, Qt::red))) {
        std::fprintf(stderr, "zelvo-bench-crafted-sets: cannot write the sets into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
