// Reading picture files within limits, the size rule for large pictures and their conversion.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace picturesets {

// The background of the off-screen picture that converts large pictures and draws the preview.
inline constexpr QRgb ConversionBackground = 0xFFC0FFC0;  // red 192, green 255, blue 192

// Decoding refuses a picture that would need more memory than this, so that a crafted file
// cannot exhaust memory. It holds for what a decoder really allocates.
inline constexpr int PictureAllocationLimitMiB = 128;

// A picture cell is 480 twips square: 32 pixels at 96 pixels per inch.
inline constexpr int CellTwips = 480;

// The four kinds of content a set's entries hold (Windows icon, bitmap, GIF, JPEG), as the
// image reader names them.
const QList<QByteArray>& setPictureKinds();

// What a picture file says of itself before it is decoded.
struct PictureHeader {
    QByteArray kind;  // by content, lower case: "bmp", "jpeg", "png", ...
    QSize size;       // the natural size in pixels; invalid when the file does not tell
};

// The header of a picture whose content is one of `kinds` (every kind this system reads when
// `kinds` is empty); nothing for a file that is no such picture.
std::optional<PictureHeader> readPictureHeader(const QString& path,
                                               const QList<QByteArray>& kinds = {});

// The size a picture is decoded at: its natural size, reduced in each direction to `bound` (an
// invalid bound keeps the natural size). Every window stretches a picture over its cell, so a
// reduction that changes the proportions loses nothing that is shown.
QSize decodedSize(QSize natural, QSize bound);

// The bytes a decoder allocates for the picture at `bound`. A JPEG decoder scales while it
// decodes (down to an eighth); the others decode the natural size first and scale afterwards.
std::uint64_t decodingBytes(const PictureHeader& header, QSize bound);

// Decodes the picture at decodedSize(natural, bound); nothing when the file cannot be read,
// its content is not one of `kinds` (empty: every kind), or decoding fails.
std::optional<QImage> loadPicture(const QString& path, QSize bound = {},
                                  const QList<QByteArray>& kinds = setPictureKinds());

// File dialog patterns of every kind the editor can take: the four of a set first.
QStringList usablePicturePatterns();

// The natural size of `pixels` on a screen of `dotsPerInch`, in hundredths of a millimetre.
int naturalSize(int pixels, double dotsPerInch);

// True when the natural width or height exceeds three times the cell's size taken in twips:
// at 96 pixels per inch pictures up to 54 x 54 pixels keep their own format.
bool needsConversion(QSize pixels, double dotsPerInchX, double dotsPerInchY);

// The picture stretched over `size` (a non-square picture is distorted to that shape) on the
// light green background, which shows through transparent parts.
QImage convertToBitmap(const QImage& picture, QSize size);

}  // namespace picturesets
