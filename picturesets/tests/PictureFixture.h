// Small picture files of one colour in each of the four kinds, made in memory for tests.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <string>

namespace picture_fixture {

// The bytes of a picture file of one colour. Kinds: "bmp", "ico", "jpg", "png" at `size`;
// "gif" is always 1 x 1 (Qt writes no GIF, so it is put together byte by byte).
std::string pictureBytes(const char* kind, QColor colour, QSize size = QSize(32, 32));

// A bitmap header that claims 30000 x 30000 pixels and holds no pixel data.
std::string hugeBitmapHeader();

// A JPEG whose frame header states `stated` pixels while its data holds one small picture of
// the colour: a decoder fills the rest in grey. A large photo without the megabytes.
std::string statedSizeJpegBytes(QSize stated, QColor colour);

// A grey JPEG whose frame states `stated` pixels, progressive or not, with `scans` scans: the
// scans after the first repeat the last one, so that a decoder passes over every block once
// for each of them although the data is a few hundred bytes.
std::string scannedJpegBytes(QSize stated, bool progressive, int scans);

// An icon whose directory lists one 32 x 32 picture that is really a PNG of `png` pixels.
std::string iconHoldingPng(QSize png, QColor colour);

// The bytes compressed as gzip does (.svgz).
std::string gzipped(const std::string& bytes);

// A run-length-encoded 8-bit bitmap of one colour: a few hundred bytes a line, however large
// the picture it decodes to.
std::string runLengthBitmapBytes(QSize size, QColor colour);

// True when the image's centre pixel is close to the colour (JPEG shifts colours a little).
bool showsColour(const QImage& image, QColor colour);

}  // namespace picture_fixture
