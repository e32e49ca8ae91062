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

#include "picturesets/PictureCost.h"

namespace picturesets {

// The background of the off-screen picture that converts large pictures and draws the preview.
inline constexpr QRgb ConversionBackground = 0xFFC0FFC0;  // red 192, green 255, blue 192

// The image reader's own refusal of a picture whose final image would need more memory than
// this; what a decoder allocates on the way is bounded by decodingCost beforehand.
inline constexpr int PictureAllocationLimitMiB = 128;

// A picture cell is 480 twips square: 32 pixels at 96 pixels per inch.
inline constexpr int CellTwips = 480;

// The four kinds of content a set's entries hold (Windows icon, bitmap, GIF, JPEG), as the
// image reader names them.
const QList<QByteArray>& setPictureKinds();

// A picture file larger than this is not read at all: the largest photos of today's cameras
// stay below it, and what decoding them costs is bounded apart (decodingCost).
inline constexpr qint64 MaxPictureFileBytes = 64 * 1024 * 1024;

// A picture file read into memory, with what it says of itself before it is decoded.
struct PictureHeader {
    QByteArray kind;     // by content, lower case: "bmp", "jpeg", "png", "svg", ...
    QSize size;          // the natural size in pixels; invalid when the file does not tell
    QByteArray content;  // the file's bytes; a compressed SVG's document inflated
};

// The picture in the regular file `path` (never a pipe or a device, which could keep the window
// waiting for ever), if its content is one of `kinds` (every kind this system reads when `kinds`
// is empty). An SVG qualifies only when drawing it reads no other file and stays within its
// bounds (VectorPicture.h). Nothing for a file that is no such picture.
std::optional<PictureHeader> readPictureHeader(const QString& path,
                                               const QList<QByteArray>& kinds = {});

// What decoding the picture at decodedSize(natural, bound) costs; nothing when it cannot be
// told, which no caller decodes.
std::optional<DecodingCost> decodingCost(const PictureHeader& header, QSize bound);

// Decodes the picture at decodedSize(natural, bound), reading nothing but its content.
std::optional<QImage> decodePicture(const PictureHeader& header, QSize bound);

// Decodes the picture at decodedSize(natural, bound) when its cost is known and within
// `limits`; nothing when it would cost more, its cost cannot be told, or decoding fails.
std::optional<QImage> decodeWithinLimits(const PictureHeader& header, QSize bound,
                                         const DecodingLimits& limits = {});

// Reads the picture (readPictureHeader) and decodes it within `limits` (decodeWithinLimits);
// nothing when the file cannot be read, its content is not one of `kinds` (empty: every
// kind), it would cost more, or decoding fails.
std::optional<QImage> loadPicture(const QString& path, QSize bound = {},
                                  const QList<QByteArray>& kinds = setPictureKinds(),
                                  const DecodingLimits& limits = {});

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
