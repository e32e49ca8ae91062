// What the twelve built-in pictures show, in words: the names a screen reader says for them.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "picturesets/SetNames.h"

namespace picturesets {

// In the order of the positions' letters A to L: the ten shapes, the wild tile and the bomb.
// A set's own picture at a position goes by the same name, so that a shape keeps its name
// whichever set is shown.
inline constexpr const char* BuiltInNames[PictureCount] = {
    QT_TRANSLATE_NOOP("BuiltInNames", "Circle"),   QT_TRANSLATE_NOOP("BuiltInNames", "Square"),
    QT_TRANSLATE_NOOP("BuiltInNames", "Triangle"), QT_TRANSLATE_NOOP("BuiltInNames", "Diamond"),
    QT_TRANSLATE_NOOP("BuiltInNames", "Star"),     QT_TRANSLATE_NOOP("BuiltInNames", "Heart"),
    QT_TRANSLATE_NOOP("BuiltInNames", "Plus"),     QT_TRANSLATE_NOOP("BuiltInNames", "Hexagon"),
    QT_TRANSLATE_NOOP("BuiltInNames", "Moon"),     QT_TRANSLATE_NOOP("BuiltInNames", "Bolt"),
    QT_TRANSLATE_NOOP("BuiltInNames", "Wild"),     QT_TRANSLATE_NOOP("BuiltInNames", "Bomb"),
};

// The name of the picture at `position` (0 to 11) in the player's language.
inline QString builtInName(int position) {
    return QCoreApplication::translate("BuiltInNames",
                                       BuiltInNames[static_cast<std::size_t>(position)]);
}

}  // namespace picturesets
