// Letters, entry names and the rules for set names.
#include "picturesets/SetNames.h"

#include <QStringList>

namespace picturesets {

// Converts positions to letters and entry names back to positions, and tests names by their
// characters alone, without looking at the disk.
QChar letterOf(int position) { return QChar(static_cast<char16_t>(u'A' + position)); }

bool hasPictureEnding(const QString& fileName) {
    static const QStringList endings{".ico", ".bmp", ".gif", ".jpg"};
    return fileName.size() >= 4 && endings.contains(fileName.right(4).toLower());
}

std::optional<int> positionOfEntry(const QString& entryName) {
    if (entryName.size() < 2 || !hasPictureEnding(entryName)) {
        return std::nullopt;
    }
    // SetLoader joins accepted names to the scratch folder's path, so no separator may get
    // through.
    if (entryName.contains(u'\\') || entryName.contains(u'/') || entryName.contains(u':')) {
        return std::nullopt;
    }
    const QString start = entryName.left(2).toUpper();
    // letterOf(12) is M, the first letter out of range; "b.GIF" gives "B." and so position 1.
    if (start[1] != u'.' || start[0] < u'A' || start[0] >= letterOf(PictureCount)) {
        return std::nullopt;
    }
    return start[0].unicode() - u'A';
}

bool hasForbiddenCharacter(const QString& name) {
    for (const QChar character : name) {
        if (QStringView(u":\\/*?<>|").contains(character)) {
            return true;
        }
    }
    return false;
}

// "a:b" passes here, although hasForbiddenCharacter finds its colon.
bool canNameASet(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(QChar(u'\0'));
}

}  // namespace picturesets
