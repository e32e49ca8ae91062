// Moving a picture-set file into the program folder without losing the player's own sets.
#pragma once

#include <filesystem>

namespace shell {

// Copies `source` into `programFolder` under its own file name and then deletes the source (a
// failed delete is ignored). The copy goes to a hidden file in the program folder first and is
// renamed into place only when it is whole, so a failed copy never leaves a damaged set. A set
// file already there under the same name, compared without regard to case as the set lists
// compare, whose contents differ goes to the trash first, so that the player can restore it;
// one with the same contents is simply replaced. False when nothing was moved: the source and
// every set of the folder then stay as they were.
bool importSetFile(const std::filesystem::path& source, const std::filesystem::path& programFolder);

}  // namespace shell
