// Fuzzes the loading of a set file: any bytes as a set, loaded through the scratch folder.
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "fuzz/ScratchFolder.h"
#include "picturesets/SetLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const fs::path set = fuzzing::writeScratchFile("fuzz.zvs", data, size);
    const fs::path scratch = fuzzing::scratchFolder() / "Temp";
    fs::create_directories(scratch);
    const picturesets::LoadedPictures pictures = picturesets::loadSetPictures(
        QString::fromStdString(set.string()), QString::fromStdString(scratch.string()));
    for (const auto& picture : pictures) {
        if (picture && picture->isNull()) {
            std::abort();  // a picture is either usable or absent
        }
    }
    // The loader promises an empty scratch folder whatever the set holds.
    if (!fs::is_empty(scratch)) {
        std::abort();
    }
    return 0;
}
