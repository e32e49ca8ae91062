// The text conversions of the Qt side: the game's UTF-8 texts to QString, carriage returns to line
// breaks.
#pragma once

#include <QString>
#include <string_view>

namespace platform::qttext {

// The game's texts are UTF-8 and are not always terminated (a view into a longer text), so the
// length is passed on.
inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The game's message and rules texts break lines with carriage returns; a label or a box shows
// them as line breaks.
inline QString withLineBreaks(QString text) {
    text.replace(u'\r', u'\n');
    return text;
}

inline QString withLineBreaks(std::string_view text) { return withLineBreaks(toQString(text)); }

}  // namespace platform::qttext
