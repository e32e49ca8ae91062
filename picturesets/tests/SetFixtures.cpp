// Builds program folders with set files for the window tests.
#include "picturesets/tests/SetFixtures.h"

#include <stdlib.h>

#include <cstdlib>
#include <stdexcept>

#include "picturesets/BuiltInPictures.h"
#include "picturesets/tests/PictureFixture.h"
#include "platform/archive/tests/ZipFixture.h"
#include "platform/folders/Folders.h"

namespace picturesets_test {

namespace fs = std::filesystem;

// Gives a window test its own program folder under HOME and fills it with set files and loose
// pictures. The constructor creates the folder with its working folder and makes it the program
// folder of the whole process; the destructor puts the earlier one back, so nested objects must
// end in reverse order. The free functions compare what a window shows with a colour or a built-in
// picture.
ProgramFolder::ProgramFolder() {
    std::string pattern = (fs::path(std::getenv("HOME")) / "program.XXXXXX").string();
    // mkdtemp replaces the six X in the string itself, so `pattern` holds the real name
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a program folder");
    }
    m_path = pattern;
    fs::create_directories(scratch());
    m_previous = platform::folders::programFolder();
    platform::folders::setProgramFolder(m_path);
}

ProgramFolder::~ProgramFolder() {
    platform::folders::setProgramFolder(m_previous);
    // Passing an error code keeps a failed removal from throwing out of the destructor; a pictures
    // folder that was never made is no error either.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
    fs::remove_all(m_path.parent_path() / (m_path.filename().string() + "-pictures"), ignored);
}

void ProgramFolder::addSet(const std::string& fileName, const std::map<char, QColor>& pictures) {
    archive_fixture::Entries entries;
    // The map yields its letters in ascending order, which becomes the order of entries in the
    // set.
    for (const auto& [letter, colour] : pictures) {
        entries.emplace_back(std::string(1, letter) + ".bmp",
                             picture_fixture::pictureBytes("bmp", colour));
    }
    if (entries.empty()) {
        archive_fixture::writeFile(m_path / fileName, "");
    } else {
        archive_fixture::writeZip(m_path / fileName, entries);
    }
}

QString ProgramFolder::pictureFile(const std::string& name, QColor colour, QSize size) {
    const fs::path folder = m_path.parent_path() / (m_path.filename().string() + "-pictures");
    fs::create_directories(folder);
    // The ending without its dot selects the kind, "x.jpg" giving "jpg"; a name without an ending
    // makes substr throw.
    const std::string ending = fs::path(name).extension().string().substr(1);
    archive_fixture::writeFile(folder / name,
                               picture_fixture::pictureBytes(ending.c_str(), colour, size));
    return QString::fromStdString((folder / name).string());
}

bool shows(const QImage& picture, QColor colour) {
    return picture_fixture::showsColour(picture, colour);
}

bool isBuiltIn(const QImage& picture, int position) {
    const QImage builtIn = picturesets::builtInPicture(position).toImage();
    // Both sides are brought to one pixel format first, since images of different formats can
    // compare unequal with the same pixels.
    return !picture.isNull() && picture.convertToFormat(QImage::Format_ARGB32) ==
                                    builtIn.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace picturesets_test
