// The two platform calls that the playback members make, behind one small interface.
#pragma once

#include <cstdint>
#include <string>

namespace chimebox {

// The logic passes exactly the flags of its rule; the results are ignored. The platform
// implementation plays through the process's sound channel; a test can record the calls.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void sndPlaySound(const std::string& file, unsigned flags) = 0;
    virtual void beep(std::uint32_t frequency, std::uint32_t durationMs) = 0;
};

// The process's sound channel.
SoundOutput& platformSoundOutput();

}  // namespace chimebox
