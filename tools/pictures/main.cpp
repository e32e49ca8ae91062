// zelvo-pictures: writes the twelve built-in pictures as A.png to L.png into a folder.
#include <QDir>
#include <QString>
#include <cstdio>

#include "picturesets/BuiltInDrawings.h"
#include "picturesets/SetNames.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zelvo-pictures OUTPUT-FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "zelvo-pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int position = 0; position < picturesets::PictureCount; ++position) {
        const QString file =
            folder + QLatin1Char('/') + QChar(u'A' + position) + QStringLiteral(".png");
        if (!picturesets::drawBuiltInPicture(position).save(file, "PNG")) {
            std::fprintf(stderr, "zelvo-pictures: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
