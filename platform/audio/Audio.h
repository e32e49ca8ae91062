// Playing wave files and tones: sndPlaySound and Beep as the sound library uses them.
#pragma once

#include <cstdint>
#include <filesystem>

namespace platform::audio {

// Flags of sndPlaySound, with the values its callers pass.
inline constexpr unsigned SndSync = 0x00;       // return when the sound has ended
inline constexpr unsigned SndAsync = 0x01;      // return at once
inline constexpr unsigned SndNoDefault = 0x02;  // no default sound for a missing file
inline constexpr unsigned SndLoop = 0x08;       // repeat until purged or replaced (async only)
inline constexpr unsigned SndPurge = 0x40;      // stop the sound that is playing

// Plays a wave file (PCM 8 or 16 bit, any rate, mono or stereo, converted to the device's
// format). One sound plays at a time per process: a new one, a purge or a tone ends the old
// one. A file that is missing or cannot be played is replaced by the default sound unless
// SndNoDefault is given. Without an audio device everything is silent and returns at once.
// Returns false for a request that plays nothing (an unplayable file with SndNoDefault, no
// device); a request without SndSync returns true once it has been handed to the player.
bool sndPlaySound(const char* name, unsigned flags);

// Plays a tone of the frequency (37 to 32767 hertz) for the duration in milliseconds and
// returns when it has ended. False for a frequency out of range.
bool beep(std::uint32_t frequency, std::uint32_t durationMs);

// The default sound: "chimebox-default.wav" in the folder of the program or library that holds
// this code, unless setDefaultSound names another file (an empty path returns to that).
std::filesystem::path defaultSoundPath();
void setDefaultSound(const std::filesystem::path& file);

// Stops everything and closes the device; the next request opens it again with the audio
// driver that the environment names then.
void closeDevice();

}  // namespace platform::audio
