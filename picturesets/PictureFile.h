// Reading picture files, the size rule for large pictures and their conversion to a bitmap.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace picturesets {

// The background of the off-screen picture that converts large pictures and draws the preview.
inline constexpr QRgb ConversionBackground = 0xFFC0FFC0;  // red 192, green 255, blue 192

// Decoding refuses a picture that would need more memory than this, so that a crafted file
// cannot exhaust memory.
inline constexpr int PictureAllocationLimitMiB = 128;

// A picture cell is 480 twips square: 32 pixels at 96 pixels per inch.
inline constexpr int CellTwips = 480;

// Loads an icon, bitmap, GIF or JPEG file (recognised by its content); nothing when the file
// cannot be read or decoded.
std::optional<QImage> loadPicture(const QString& path);

// The natural size of `pixels` on a screen of `dotsPerInch`, in hundredths of a millimetre.
int naturalSize(int pixels, double dotsPerInch);

// True when the natural width or height exceeds three times the cell's size taken in twips:
// at 96 pixels per inch pictures up to 54 x 54 pixels keep their own format.
bool needsConversion(QSize pixels, double dotsPerInchX, double dotsPerInchY);

// The picture stretched over `size` (a non-square picture is distorted to that shape) on the
// light green background, which shows through transparent parts.
QImage convertToBitmap(const QImage& picture, QSize size);

}  // namespace picturesets
