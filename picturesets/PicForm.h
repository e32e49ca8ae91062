// The picture-set chooser: a hidden window whose twelve cells hold the current set's pictures.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <array>

#include "picturesets/BuiltInPictures.h"
#include "picturesets/PictureWindow.h"

namespace picturesets {

// Created hidden by the game window at start-up and kept until the game ends. While hidden its
// cells hold the pictures of the set that PicFile names; every tile picture is copied from them.
class PicForm : public QDialog, public PictureWindow {
    Q_OBJECT

public:
    explicit PicForm(QWidget* owner = nullptr);

    // The current set's name; "" is the built-in set.
    QString PicFile() const { return m_picFile; }
    void setPicFile(const QString& name) { m_picFile = name; }

    // Loads the set to load next, or PicFile's set, into the twelve cells. For now every name
    // gives the built-in pictures; loading set files comes with the set storage.
    void LoadPictures();

    // Lets the player choose a set and returns its name ("" for the built-in set); for now the
    // chooser has no list yet and returns PicFile unchanged, as a cancelled choice does.
    QString ShowList();

    QPixmap Pic(int position) const override;

private:
    QString m_picFile;
    QString m_loadFile;  // the set to load next; "" loads PicFile
    std::array<QPixmap, PictureCount> m_pic;
};

}  // namespace picturesets
