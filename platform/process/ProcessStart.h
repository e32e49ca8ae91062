// Starting a program on its own, not waited for, reporting whether it could be started.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform::process {

// Runs the program at the absolute path with the arguments in a process of its own that is
// not the caller's child (so nothing is left for the caller to reap). False when it could not
// be executed.
bool startDetached(const std::filesystem::path& program,
                   const std::vector<std::string>& arguments = {});

}  // namespace platform::process
