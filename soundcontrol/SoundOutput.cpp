// The platform's sound channel as the control's sound output.
#include "soundcontrol/SoundOutput.h"

#include "platform/audio/Audio.h"

namespace chimebox {

namespace {

class PlatformSoundOutput final : public SoundOutput {
public:
    void sndPlaySound(const std::string& file, unsigned flags) override {
        platform::audio::sndPlaySound(file.c_str(), flags);
    }
    void beep(std::uint32_t frequency, std::uint32_t durationMs) override {
        platform::audio::beep(frequency, durationMs);
    }
};

}  // namespace

SoundOutput& platformSoundOutput() {
    static PlatformSoundOutput output;
    return output;
}

}  // namespace chimebox
