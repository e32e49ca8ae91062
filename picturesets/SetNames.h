// The names of a picture set: positions and letters, entry names, set names.
#pragma once

#include <QChar>
#include <QString>
#include <optional>

namespace picturesets {

// Positions 0 to 9 are the shapes, 10 the wild shape, 11 the bomb; letters A to L.
inline constexpr int PictureCount = 12;

// The display name of the built-in set in the lists.
inline constexpr char BuiltInName[] = "Default Pictures";

inline constexpr char SetFileEnding[] = ".zvs";

QChar letterOf(int position);

// The position whose picture an entry of this name holds: its first two characters, upper-cased,
// are a letter A to L and a full stop; its last four, lower-cased, one of the four picture
// endings; and it has no folder part. Any other entry is no picture and stays untouched.
std::optional<int> positionOfEntry(const QString& entryName);

// True when the last four characters, lower-cased, are ".ico", ".bmp", ".gif" or ".jpg".
bool hasPictureEnding(const QString& fileName);

// The eight characters that the editor refuses in the names it creates: colon, backslash, slash,
// asterisk, question mark, less-than, greater-than and vertical bar.
bool hasForbiddenCharacter(const QString& name);

// True when the name, followed by the set ending, is a plain file name of this system: not
// empty, no folder part, no NUL, not "." or "..". Any such set file loads in both windows and at
// start-up, also one whose name holds a character the editor would refuse.
bool canNameASet(const QString& name);

}  // namespace picturesets
