// A private temporary folder for one fuzzing process, and writing an input into a file there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzzing {

// Made once per process below $TMPDIR (or /tmp) with a unique name, so that parallel fuzzers
// never share a file; removed when the process ends normally.
const std::filesystem::path& scratchFolder();

// Replaces the file's content by the bytes; the path is below scratchFolder().
std::filesystem::path writeScratchFile(const std::string& name, const std::uint8_t* data,
                                       std::size_t size);

}  // namespace fuzzing
