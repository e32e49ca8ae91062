// Picture sets in a fresh program folder for the window tests.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <filesystem>
#include <map>

namespace picturesets_test {

// Points the program folder at a fresh folder with its working folder, for one test; the folder
// before it is the program folder again afterwards.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    QString qpath() const { return QString::fromStdString(m_path.string()); }
    std::filesystem::path scratch() const { return m_path / "Temp"; }

    // A set file whose letters hold one-coloured 32 x 32 bitmaps; an empty map makes a
    // zero-byte set.
    void addSet(const std::string& fileName, const std::map<char, QColor>& pictures);
    // A one-coloured picture file outside the program folder.
    QString pictureFile(const std::string& name, QColor colour, QSize size = QSize(32, 32));

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};

// True when the picture's centre shows the colour.
bool shows(const QImage& picture, QColor colour);
// True when the picture is the built-in one of that position.
bool isBuiltIn(const QImage& picture, int position);

}  // namespace picturesets_test
