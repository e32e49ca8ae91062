// zelvo-icon: writes the game's icon as a hicolor icon theme tree (bitmaps and a scalable SVG).
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <iostream>

#include "icon/IconPainter.h"
#include "icon/IconSizes.h"
#include "icon/IconSvg.h"
#include "platform/folders/InstallLayout.h"
#include "platform/programoptions/ProgramOptions.h"

namespace {

// Turns the command line into one output folder and fills an icon theme tree below it. Each bitmap
// size is painted and saved as a PNG, then the SVG text goes through writeFile. The first failure
// ends the run with exit code 1, and files already written stay.
constexpr platform::programoptions::Program Program{
    "zelvo-icon",
    "usage: zelvo-icon OUTPUT-FOLDER\n"
    "Writes OUTPUT-FOLDER/hicolor/SIZExSIZE/apps/ID.png and hicolor/scalable/apps/ID.svg.\n"};

bool writeFile(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    // A short write counts as failure, and the flush brings out errors that buffering would
    // otherwise hide until the file closes.
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           out.write(bytes) == bytes.size() && out.flush();
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = platform::programoptions::outputFolderOrExit(
        Program, std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    // The result holds either an exit code, when there is nothing to write, or the folder.
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    const std::string& outputFolder = std::get<std::string>(parsed);
    const QString theme = QString::fromStdString(outputFolder) + QStringLiteral("/hicolor/");
    const QString name = QString::fromLatin1(platform::folders::layout::ApplicationId);
    for (const int size : icon::BitmapSizes) {
        // Both %1 markers take the same number, so 48 gives "48x48/apps".
        const QString folder = theme + QStringLiteral("%1x%1/apps").arg(size);
        const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        // mkpath also succeeds for a folder that already exists, so the tool can be run again over
        // its own output.
        if (!QDir().mkpath(folder) || !icon::paintGameIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "zelvo-icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    const QString folder = theme + QStringLiteral("scalable/apps");
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".svg");
    if (!QDir().mkpath(folder) ||
        !writeFile(file, QByteArray::fromStdString(icon::gameIconSvg()))) {
        std::fprintf(stderr, "zelvo-icon: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}
