// The command line of the game: an optional picture-set file, moved into the program folder.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>

namespace shell {

// The argument text is the arguments joined by blanks (a path with blanks may arrive split). A
// text in double quotes loses its first and last character. A path ending in ".zvs" (any case)
// names a picture-set file: unless it lies directly in `programFolder`, it is moved there under
// its own file name (importSetFile: an older set of that name with other contents goes to the
// trash). Returns the set's name, the file name less ".zvs"; "" for any other argument or when
// the move fails.
QString pictureSetFromCommandLine(const QStringList& arguments,
                                  const std::filesystem::path& programFolder);

}  // namespace shell
