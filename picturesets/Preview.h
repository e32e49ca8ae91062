// The preview bitmap of a set: its first five pictures in a row on light green.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <array>

namespace picturesets {

inline constexpr int PreviewPictures = 5;
inline constexpr char PreviewFileName[] = "preview.bmp";

// Five cells of `cell` pixels with a margin of 3 pixels around and between them: 178 x 38
// pixels for 32-pixel cells. Each picture is stretched to the cell's size.
QImage makePreview(const std::array<QImage, PreviewPictures>& pictures, QSize cell);

// Writes the preview as a Windows bitmap, replacing an earlier one only once the new one is
// complete.
bool writePreview(const QImage& preview, const QString& path);

}  // namespace picturesets
