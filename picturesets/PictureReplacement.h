// A chosen picture file turned into what an editor cell shows and stores at the next save.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "picturesets/SetSaver.h"

namespace picturesets {

struct PreparedPicture {
    QImage shown;             // what the cell shows
    Replacement replacement;  // what Save writes for the cell
};

// A picture of one of the four kinds of a set, named with its ending and small enough, is kept
// as its own file. Any other picture this system reads (PNG and the rest) becomes a bitmap, so
// that every reader of the set format can read the set: at its own size when it is small enough
// (an icon instead when it has transparent parts, which a bitmap would lose), else, like a large
// picture of the four kinds, stretched to `bitmapSize` (three cells square).
// Large pictures are decoded at twice that size at most, whatever their natural size. Nothing
// when the file cannot be read as a picture.
std::optional<PreparedPicture> preparePicture(const QString& chosen, double dotsPerInchX,
                                              double dotsPerInchY, QSize bitmapSize);

}  // namespace picturesets
