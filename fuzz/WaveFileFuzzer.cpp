// Fuzzes wave file loading: any bytes as a wave file, converted to one of the device formats.
#include <cstdint>
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "fuzz/ScratchFolder.h"
#include "platform/audio/Samples.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    constexpr int Rates[] = {8000, 11025, 22050, 44100, 48000};
    platform::audio::DeviceFormat format;
    format.sampleRate = Rates[input.choice(std::size(Rates))];
    format.channels = 1 + static_cast<int>(input.choice(2));
    const std::string bytes = input.rest();
    const auto file = fuzzing::writeScratchFile(
        "sound.wav", reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    const auto samples = platform::audio::loadWaveFile(file, format);
    // A playable sound is whole frames of the device's format, at least one of them.
    if (samples && (samples->empty() ||
                    samples->size() % static_cast<std::size_t>(format.bytesPerFrame()) != 0)) {
        std::abort();
    }
    return 0;
}
