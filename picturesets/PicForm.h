// The picture-set chooser: lists the sets, previews them, and holds the current set's pictures.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <array>

#include "picturesets/BuiltInPictures.h"
#include "picturesets/PictureWindow.h"

class QPushButton;

namespace picturesets {

class GameWindowLink;
class PictureCell;
class SetListBox;

// Created hidden by the game window at start-up and kept until the game ends. While hidden its
// cells hold the pictures of the set that PicFile names; every tile picture is copied from them.
// Shown modally only inside ShowList, where its cells preview the set selected in the list.
class PicForm : public QDialog, public PictureWindow {
    Q_OBJECT

public:
    explicit PicForm(QWidget* owner = nullptr);

    // The game window that the chooser and its editor report to; without one, nothing outside
    // the chooser changes.
    void setLink(GameWindowLink* link) { m_link = link; }

    // The current set as the chooser knows it; "" is the built-in set.
    QString PicFile() const { return m_picFile; }
    void setPicFile(const QString& name) { m_picFile = name; }

    // Loads the set to load next, or PicFile's set, into the twelve cells; the built-in pictures
    // wherever the set has none.
    void LoadPictures();

    // Fills the list, shows the chooser modally and returns the chosen set's name ("" for the
    // built-in set); PicFile unchanged when the player cancels.
    QString ShowList();

    QPixmap Pic(int position) const override;

    // For the editor's delete: drops the set's entry from the list. When it is the selected one,
    // or `current` (the game's current set) is true, the built-in entry is selected first.
    void forgetSet(const QString& name, bool current);

    // The list and its filling, also for tests that drive the window without its modal loop.
    SetListBox& picList() { return *m_picList; }
    void FillList();

public slots:
    void accept() override;  // Ok, Enter, a double-click on an entry
    void reject() override;  // Cancel, Escape

private:
    void listClicked();
    void showPictures();
    void openEditor();
    void moreShapes();

    GameWindowLink* m_link = nullptr;
    QString m_picFile;
    QString m_loadFile;  // the set to load next; "" loads PicFile
    std::array<QPixmap, PictureCount> m_pic;
    std::array<PictureCell*, PictureCount> m_cells{};
    SetListBox* m_picList;
};

}  // namespace picturesets
