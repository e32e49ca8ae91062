// zelvo-sounds: writes the synthesised wave files into the folder given on the command line.
#include <cstdio>
#include <filesystem>

#include "platform/audio/WaveWriter.h"
#include "tools/sounds/SoundSynthesis.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zelvo-sounds <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const auto& sound : sounds::allSounds()) {
        const std::filesystem::path file = folder / sound.fileName;
        if (!audio::writeWaveFile(file, {sounds::SampleRate, 1, 16}, sound.make())) {
            std::fprintf(stderr, "zelvo-sounds: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
