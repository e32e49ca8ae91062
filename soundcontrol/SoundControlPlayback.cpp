// The playback members: which switch gates which call, and the flags each one passes.
#include "platform/audio/Audio.h"
#include "platform/component/Text.h"
#include "soundcontrol/SoundControl.h"

namespace chimebox {

namespace {

std::u16string withoutOuterSpaces(const std::u16string& text) {
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string::npos) {
        return u"";
    }
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

}  // namespace

Raised SoundControl::playCurrent(const std::u16string& soundName, unsigned flags,
                                 bool gatedByEnabled) {
    if (gatedByEnabled && m_enabled == 0) {
        return std::nullopt;
    }
    std::u16string file;
    if (Raised error = CurrentSound(soundName, &file)) {
        return error;
    }
    file = withoutOuterSpaces(file);
    if (!CheckAppTitle() && m_soundEnabled != 0 && !file.empty()) {
        m_output.sndPlaySound(platform::component::toUtf8(file), flags);
    }
    return std::nullopt;
}

Raised SoundControl::PlaySound(const std::u16string& soundName, bool wait) {
    return playCurrent(soundName, wait ? platform::audio::SndSync : platform::audio::SndAsync,
                       true);
}

Raised SoundControl::LoopSound(const std::u16string& soundName) {
    return playCurrent(soundName, platform::audio::SndAsync | platform::audio::SndLoop, false);
}

void SoundControl::StopSound(bool wait) {
    m_output.sndPlaySound("", wait ? platform::audio::SndPurge
                                   : platform::audio::SndPurge | platform::audio::SndAsync);
}

void SoundControl::PlayTone(std::int32_t frequency, std::int32_t duration) {
    if (m_enabled == 0) {
        return;
    }
    // A negative duration would be read by the platform as some 49 days of tone, holding the
    // host's window that long; it plays nothing instead. A negative frequency is out of range
    // and is refused by the platform.
    m_output.beep(static_cast<std::uint32_t>(frequency),
                  duration < 0 ? 0u : static_cast<std::uint32_t>(duration));
}

}  // namespace chimebox
