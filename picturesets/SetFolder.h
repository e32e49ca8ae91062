// The set files of the program folder and the scratch folder they are unpacked into.
#pragma once

#include <QString>
#include <QStringList>

namespace picturesets {

// The names of the set files in the folder: normal, not hidden files ending in ".zvs" in any
// letter case, each less its last four characters, sorted without regard to case.
QStringList setNames(const QString& programFolder);

// The path of the named set's file. Names that differ only in case name the same set, so an
// existing file of any case is found; otherwise the path the set file would get.
QString setFilePath(const QString& programFolder, const QString& name);

// Whether a set of this name exists, compared without regard to case. A folder that cannot be
// read answers true: a name that cannot be checked counts as in use.
bool setExists(const QString& programFolder, const QString& name);

// Gives the owner read and write permission, as clearing a read-only flag does. Failures are
// left to the open that follows.
void resetAttributes(const QString& path);

// Deletes every file in the folder; sub-folders stay. Failures are ignored.
void emptyFolder(const QString& folder);

}  // namespace picturesets
