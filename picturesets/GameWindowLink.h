// What the picture-set windows need of the game window, which lives in a later layer.
#pragma once

#include <QString>

class QWidget;

namespace picturesets {

class PictureWindow;

// The game window implements this for the chooser and the editor: its current set, repainting
// the board, the shared picture dialog and the maker's web site.
class GameWindowLink {
public:
    virtual ~GameWindowLink() = default;

    // The game's current set (`PicFile` of the game window); "" is the built-in set.
    virtual QString PicFile() const = 0;
    virtual void setPicFile(const QString& name) = 0;

    // Stores PicFile, updates the "Pictures" menu and repaints every occupied tile from the
    // pictures of `pictureForm` (nullptr: the chooser).
    virtual void SetPictures(const PictureWindow* pictureForm) = 0;

    // Shows the picture dialog (`PicDialog`) over `owner`; the chosen file's full path, or ""
    // when the player cancels. Only the first dialog of a run opens in the documents folder;
    // later ones open where the last one was left.
    virtual QString choosePictureFile(QWidget* owner) = 0;

    // Opens a web address of the maker's site; `path` follows the site's base address.
    virtual void openSitePage(const QString& path) = 0;
};

}  // namespace picturesets
