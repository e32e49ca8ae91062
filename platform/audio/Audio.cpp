// sndPlaySound and Beep over the process's one sound channel.
#include "platform/audio/Audio.h"

#include "platform/audio/AudioDiagnostics.h"
#include "platform/audio/Player.h"

namespace platform::audio {

bool sndPlaySound(const char* name, unsigned flags) {
    Player& player = Player::instance();
    // SndSync is 0 and cannot be tested as a bit, so waiting is the absence of SndAsync.
    const bool wait = (flags & SndAsync) == 0;
    if ((flags & SndPurge) != 0 || name == nullptr || *name == 0) {
        player.purge(wait);
        return true;
    }
    // The player never waits for a loop, so SndLoop without SndAsync still returns at once.
    return player.play(name, (flags & SndLoop) != 0, (flags & SndNoDefault) == 0, wait);
}

bool beep(std::uint32_t frequency, std::uint32_t durationMs) {
    if (frequency < 37 || frequency > 32767) {
        return false;
    }
    // Succeeds without reaching the player, so a sound already playing goes on.
    if (durationMs == 0) {
        return true;
    }
    return Player::instance().tone(frequency, durationMs);
}

std::filesystem::path defaultSoundPath() { return Player::instance().defaultSound(); }

void setDefaultSound(const std::filesystem::path& file) {
    Player::instance().setDefaultSound(file);
}

// Also clears the player's record of a failed open, which otherwise turns every later request
// away.
void closeDevice() { Player::instance().close(); }

bool deviceOpen() { return Player::instance().deviceOpen(); }

std::uint64_t bytesTakenByDevice() { return Player::instance().bytesTakenByDevice(); }

}  // namespace platform::audio
