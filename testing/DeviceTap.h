// Everything SDL's disk audio driver writes, kept in one file across every opening of the device.
#pragma once

#include <filesystem>

namespace testing_support {

// The disk driver truncates its output file each time it opens the device, and the sound
// channel closes an idle device, so a test that follows several sounds points the driver at the
// pipe made here: a thread appends whatever arrives to `output`, in order. The thread runs until
// the process ends, because the device may still be writing while static objects are destroyed.
// Returns false when the pipe cannot be made.
bool startDeviceTap(const std::filesystem::path& pipe, const std::filesystem::path& output);

}  // namespace testing_support
