// A stand-in for the game window that records what the picture windows ask of it.
#pragma once

#include <QImage>
#include <QStringList>
#include <array>
#include <deque>
#include <vector>

#include "picturesets/GameWindowLink.h"
#include "picturesets/PictureWindow.h"
#include "picturesets/SetNames.h"

namespace picturesets_test {

// Takes the game window's place behind GameWindowLink and keeps what is asked of it in public
// members, which a test fills beforehand or reads afterwards. SetPictures appends a snapshot to
// `repaints`, choosePictureFile hands out the prepared answers in order, and openSitePage only
// notes the path.
class RecordingGameWindow : public picturesets::GameWindowLink {
public:
    struct Repaint {
        // Not owned: it tells which window asked, and may be followed only while that window
        // lives.
        const picturesets::PictureWindow* from;
        QString picFile;  // PicFile when the board was repainted
        std::array<QImage, picturesets::PictureCount> pictures;
    };

    QString PicFile() const override { return picFile; }
    void setPicFile(const QString& name) override { picFile = name; }
    void SetPictures(const picturesets::PictureWindow* pictureForm) override {
        if (pictureForm == nullptr) {
            pictureForm = chooser;
        }
        // Name and pictures are copied now, so later changes to picFile or the window leave
        // earlier records as they were.
        Repaint repaint{pictureForm, picFile, {}};
        for (int position = 0; position < picturesets::PictureCount; ++position) {
            // With neither a form nor a chooser, the repaint is still recorded, with null images.
            repaint.pictures[static_cast<std::size_t>(position)] =
                pictureForm != nullptr ? pictureForm->Pic(position).toImage() : QImage();
        }
        repaints.push_back(repaint);
    }
    QString choosePictureFile(QWidget*) override {
        // Running out of prepared answers counts as a cancelled dialog.
        if (chosenFiles.empty()) {
            return {};
        }
        const QString file = chosenFiles.front();
        chosenFiles.pop_front();
        return file;
    }
    void openSitePage(const QString& path) override { pages.append(path); }

    const picturesets::PictureWindow* chooser = nullptr;  // what SetPictures(nullptr) means
    QString picFile;
    std::vector<Repaint> repaints;
    std::deque<QString> chosenFiles;  // the picture dialog's answers, "" for cancel
    QStringList pages;
};

}  // namespace picturesets_test
