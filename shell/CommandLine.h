// The command line of the game: an optional picture-set file, moved into the program folder.
#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

namespace shell {

// What the command line gave: a set to show, or a set file that was not taken and why.
struct CommandLineSet {
    QString name;     // the set's name, "" for none
    QString refusal;  // for the player, when a set file was given but not taken; "" otherwise
};

// The argument text is the arguments joined by blanks (a path with blanks may arrive split), as
// the bytes the system gave, so that any file name opens. A text in double quotes loses its
// first and last character. A path ending in ".zvs" (any case) names a picture-set file: unless
// it lies directly in `programFolder` under a name every window can show, it is moved there
// (importSetFile, under showableFileName). The set's name is that file name less ".zvs".
CommandLineSet pictureSetFromCommandLine(const std::vector<std::string>& arguments,
                                         const std::filesystem::path& programFolder);

}  // namespace shell
