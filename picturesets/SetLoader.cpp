// Reads a set file's picture entries into twelve pictures.
#include "picturesets/SetLoader.h"

#include <QDir>
#include <QFile>

#include "picturesets/PictureFile.h"
#include "picturesets/SetFolder.h"
#include "platform/archive/Archive.h"

namespace picturesets {

LoadedPictures loadSetPictures(const QString& setFile, const QString& scratchFolder) {
    LoadedPictures pictures;
    resetAttributes(setFile);
    {
        archive::Archive set;
        if (!set.open(setFile.toStdString(), archive::Mode::ReadOnly)) {
            const QDir scratch(scratchFolder);
            for (const archive::Entry& entry : set.entries()) {
                const QString name = QString::fromStdString(entry.name);
                const auto position = positionOfEntry(name);
                if (!position || set.extract(entry, scratchFolder.toStdString(), MaxEntryBytes)) {
                    continue;
                }
                if (auto picture = loadPicture(scratch.filePath(name))) {
                    pictures[static_cast<std::size_t>(*position)] = std::move(*picture);
                }
                // One extracted entry at a time: names that differ only in case would otherwise
                // pile up hundreds of bounded entries in the scratch folder.
                QFile::remove(scratch.filePath(name));
            }
            set.close();
        }
    }
    emptyFolder(scratchFolder);
    return pictures;
}

}  // namespace picturesets
