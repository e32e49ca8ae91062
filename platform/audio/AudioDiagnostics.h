// What the sound channel has done so far, for measurements of its latency.
#pragma once

#include <cstdint>

namespace platform::audio {

bool deviceOpen();
// Bytes of sound (device format: 16-bit stereo at 48 kHz) that the device has taken so far.
std::uint64_t bytesTakenByDevice();

}  // namespace platform::audio
