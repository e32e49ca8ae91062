// Loads a named set, or the built-in one, into a picture window's twelve pictures.
#include "picturesets/CellPictures.h"

#include "picturesets/BuiltInPictures.h"
#include "picturesets/SetFolder.h"
#include "picturesets/SetLoader.h"
#include "platform/folders/Folders.h"

namespace picturesets {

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
    const LoadedPictures loaded = loadSetPictures(setFilePath(folder, setName), scratch);
    for (int position = 0; position < PictureCount; ++position) {
        if (const auto& picture = loaded[static_cast<std::size_t>(position)]) {
            pictures[static_cast<std::size_t>(position)] = QPixmap::fromImage(*picture);
        }
    }
}

}  // namespace picturesets
