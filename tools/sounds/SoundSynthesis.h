// The synthesised sounds: the game's five wave files and the sound library's default sound.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace sounds {

inline constexpr std::uint32_t SampleRate = 22050;

struct SynthesisedSound {
    std::string_view fileName;
    std::vector<std::int16_t> (*make)();
};

// Every sound this tool makes, mono 16-bit at SampleRate, each under a second long.
const std::vector<SynthesisedSound>& allSounds();

}  // namespace sounds
