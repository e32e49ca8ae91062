// Tests of the lookup of the game's files in a build folder and in a fake installed prefix.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/folders/GameFiles.h"
#include "platform/folders/InstallLayout.h"

namespace {

namespace folders = platform::folders;
namespace layout = platform::folders::layout;
namespace fs = std::filesystem;

void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

// A prefix laid out as the install rules lay it out, under a folder of the test's own.
struct InstalledPrefix {
    explicit InstalledPrefix(const std::string& name)
        : prefix(fs::path(std::getenv("HOME")) / name),
          programs(prefix / "bin"),
          library((programs / layout::LibraryFolderFromPrograms).lexically_normal()),
          data((programs / layout::DataFolderFromPrograms).lexically_normal()) {
        touch(programs / "zelvo");
        touch(programs / "chimebox-soundsettings");
        touch(library / "libchimebox.so");
        touch(data / "jetcar.wav");
        touch(data / "chimebox-default.wav");
    }
    fs::path prefix, programs, library, data;
};

TEST(GameFiles, InstalledPrefixIsFoundFromTheProgramsAndFromTheLibrary) {
    const InstalledPrefix installed("usr");
    EXPECT_EQ(folders::gameLibraryFile(installed.programs), installed.library / "libchimebox.so");
    EXPECT_EQ(folders::gameDataFile(installed.programs, "jetcar.wav"),
              installed.data / "jetcar.wav");
    EXPECT_EQ(folders::libraryDataFile(installed.library, "chimebox-default.wav"),
              installed.data / "chimebox-default.wav");
    EXPECT_EQ(folders::libraryProgramFile(installed.library, "chimebox-soundsettings"),
              installed.programs / "chimebox-soundsettings");
    EXPECT_TRUE(fs::exists(folders::gameLibraryFile(installed.programs)));
}

TEST(GameFiles, MovedPrefixStillFindsItsOwnFiles) {
    const InstalledPrefix installed("first");
    const fs::path moved = installed.prefix.parent_path() / "moved";
    fs::rename(installed.prefix, moved);
    EXPECT_EQ(folders::gameLibraryFile(moved / "bin"),
              (moved / "bin" / layout::LibraryFolderFromPrograms / "libchimebox.so")
                  .lexically_normal());
    EXPECT_TRUE(fs::exists(folders::gameLibraryFile(moved / "bin")));
    EXPECT_TRUE(fs::exists(folders::gameDataFile(moved / "bin", "jetcar.wav")));
}

// A build folder holds everything together: what lies beside comes first, and a file missing
// there is looked for in the installed place (and named there, even when it is missing too).
TEST(GameFiles, BuildFolderFindsEverythingBeside) {
    const fs::path build = fs::path(std::getenv("HOME")) / "build" / "bin";
    touch(build / "libchimebox.so");
    touch(build / "Explode.wav");
    touch(build / "chimebox-soundsettings");
    EXPECT_EQ(folders::gameLibraryFile(build), build / "libchimebox.so");
    EXPECT_EQ(folders::gameDataFile(build, "Explode.wav"), build / "Explode.wav");
    EXPECT_EQ(folders::libraryProgramFile(build, "chimebox-soundsettings"),
              build / "chimebox-soundsettings");
    EXPECT_EQ(folders::gameDataFile(build, "Zoom.wav"),
              (build / layout::DataFolderFromPrograms / "Zoom.wav").lexically_normal());
}

}  // namespace
