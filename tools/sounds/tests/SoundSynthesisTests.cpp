// Tests of the synthesised sounds: each is short, not silent, never clips, differs from the rest.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "platform/audio/Samples.h"
#include "platform/audio/WaveWriter.h"
#include "tools/sounds/SoundSynthesis.h"

namespace {

// Runs every generator and checks the raw samples, then writes the same sounds as wave files and
// loads them back through the audio code. The first test guards length, level, silent ends and
// uniqueness; the second guards the format and the converted length.
TEST(SoundSynthesis, EverySoundIsShortAudibleAndDistinct) {
    std::set<std::vector<std::int16_t>> seen;
    for (const auto& sound : sounds::allSounds()) {
        SCOPED_TRACE(std::string(sound.fileName));
        const auto samples = sound.make();
        EXPECT_GT(samples.size(), sounds::SampleRate / 10);
        EXPECT_LT(samples.size(), sounds::SampleRate);
        int peak = 0;
        for (const std::int16_t sample : samples) {
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        EXPECT_GT(peak, 8000);
        EXPECT_LT(peak, 32767);
        // No click at either end.
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        EXPECT_TRUE(seen.insert(samples).second);
    }
    // Adding or removing a sound means changing this number.
    EXPECT_EQ(seen.size(), 6u);
}

TEST(SoundSynthesis, WrittenFilesLoadAsPlayableSound) {
    // The variable must be set before the test runs, since a path cannot be built from a null
    // pointer.
    const std::filesystem::path folder = std::getenv("XDG_CACHE_HOME");
    for (const auto& sound : sounds::allSounds()) {
        const auto file = folder / sound.fileName;
        const auto samples = sound.make();
        ASSERT_TRUE(platform::audio::writeWaveFile(file, {sounds::SampleRate, 1, 16}, samples));
        const auto loaded = platform::audio::loadWaveFile(file, platform::audio::DeviceFormat{});
        ASSERT_TRUE(loaded.has_value()) << sound.fileName;
        // 22050 Hz mono becomes 48000 Hz stereo: 4 bytes a frame.
        const double expected = samples.size() * 48000.0 / sounds::SampleRate * 4;
        // For example, 2205 samples become 4800 frames or 19200 bytes. The tolerance of 64 bytes
        // allows the conversion to differ by 16 frames.
        EXPECT_NEAR(static_cast<double>(loaded->size()), expected, 64) << sound.fileName;
    }
}

}  // namespace
