// zelvo-pictures: writes the twelve built-in pictures as A.png to L.png into a folder.
#include <QDir>
#include <QString>
#include <cstdio>
#include <iostream>

#include "picturesets/BuiltInDrawings.h"
#include "picturesets/SetNames.h"
#include "platform/programoptions/ProgramOptions.h"

namespace {

// Reads the output folder from the command line, creates it, then draws and saves the pictures one
// by one in order of position. It stops at the first failure with exit code 1 and leaves the
// earlier pictures in place.
constexpr platform::programoptions::Program Program{
    "zelvo-pictures",
    "usage: zelvo-pictures OUTPUT-FOLDER\n"
    "Writes the twelve built-in pictures as A.png to L.png into OUTPUT-FOLDER.\n"};

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = platform::programoptions::outputFolderOrExit(
        Program, std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    // An int here is a finished run's exit code; otherwise the result holds the folder.
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    const std::string& outputFolder = std::get<std::string>(parsed);
    const QString folder = QString::fromStdString(outputFolder);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "zelvo-pictures: cannot create %s\n", outputFolder.c_str());
        return 1;
    }
    for (int position = 0; position < picturesets::PictureCount; ++position) {
        // The letter is counted on from A: position 0 gives A.png and position 11 gives L.png.
        // builtInPictureFile uses the same rule, so both must change together.
        const QString file =
            folder + QLatin1Char('/') + QChar(u'A' + position) + QStringLiteral(".png");
        if (!picturesets::drawBuiltInPicture(position).save(file, "PNG")) {
            std::fprintf(stderr, "zelvo-pictures: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
