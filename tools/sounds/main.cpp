// zelvo-sounds: writes the synthesised wave files into the folder given on the command line.
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "platform/audio/WaveWriter.h"
#include "platform/programoptions/ProgramOptions.h"
#include "tools/sounds/SoundSynthesis.h"

namespace {

// Takes the output folder from the command line, synthesises each entry of allSounds in turn and
// writes it under its own file name. The first file that cannot be written ends the run with exit
// code 1.
constexpr platform::programoptions::Program Program{
    "zelvo-sounds",
    "usage: zelvo-sounds OUTPUT-FOLDER\n"
    "Writes the game's default sounds and the sound library's default sound into OUTPUT-FOLDER.\n"};

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = platform::programoptions::outputFolderOrExit(
        Program, std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    const std::string& outputFolder = std::get<std::string>(parsed);
    const std::filesystem::path folder = outputFolder;
    std::error_code error;
    // The error code form does not throw, and the code is not examined; a failure is left to the
    // write check in the loop.
    std::filesystem::create_directories(folder, error);
    for (const auto& sound : sounds::allSounds()) {
        const std::filesystem::path file = folder / sound.fileName;
        // One channel and 16 bits must match the samples that make returns.
        if (!platform::audio::writeWaveFile(file, {sounds::SampleRate, 1, 16}, sound.make())) {
            std::fprintf(stderr, "zelvo-sounds: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
