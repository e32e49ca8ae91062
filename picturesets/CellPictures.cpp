// Loads a named set, or the built-in one, into a picture window's twelve pictures.
#include "picturesets/CellPictures.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "picturesets/BuiltInPictures.h"
#include "picturesets/SetFolder.h"
#include "picturesets/SetLoader.h"
#include "platform/folders/Folders.h"

namespace picturesets {

namespace {

// Twice the largest tile this screen allows, in device pixels: no window shows a picture larger.
// A board of 18 columns and 11 rows fits the screen, so no tile is wider than an 18th of the
// screen or higher than an 11th.
QSize largestShownPicture() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen != nullptr
                             ? (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize()
                             : QSize(1920, 1080);
    const int tile = std::min(pixels.width() / 18, pixels.height() / 11);
    // Never below twice the 96-pixel bitmaps that the editor converts large pictures to.
    const int side = std::max(2 * tile, 2 * 96);
    return QSize(side, side);
}

}  // namespace

void showBuiltIn(CellPictures& pictures) {
    for (int position = 0; position < PictureCount; ++position) {
        pictures[static_cast<std::size_t>(position)] = builtInPicture(position);
    }
}

void loadIntoCells(CellPictures& pictures, const QString& setName) {
    showBuiltIn(pictures);
    // A name from the settings or another instance that could not name a set file (a folder
    // part, say) never reaches a path: it gives the built-in pictures.
    if (!canNameASet(setName)) {
        return;
    }
    const QString folder = QString::fromStdString(platform::folders::programFolder().string());
    const QString scratch = QString::fromStdString(platform::folders::TempPath().string());
    LoadBudget budget;
    budget.pictureSize = largestShownPicture();
    const LoadedPictures loaded = loadSetPictures(setFilePath(folder, setName), scratch, budget);
    for (int position = 0; position < PictureCount; ++position) {
        if (const auto& picture = loaded[static_cast<std::size_t>(position)]) {
            pictures[static_cast<std::size_t>(position)] = QPixmap::fromImage(*picture);
        }
    }
}

}  // namespace picturesets
