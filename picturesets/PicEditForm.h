// The picture-set editor: new, rename and delete sets, replace their pictures, save.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <array>

#include "picturesets/CellPictures.h"
#include "picturesets/PictureWindow.h"
#include "picturesets/SetSaver.h"
#include "platform/trash/RecycleFile.h"
#include "platform/twips/Twips.h"

class QLabel;
class QPushButton;

namespace picturesets {

class GameWindowLink;
class PicForm;
class PictureCell;
class SetListBox;

// Built by the chooser's "Editor" command, shown modally over it and discarded when closed. It
// has a shown set (the list entry selected last) or none; "Save" is enabled while the shown
// set's cells hold replacements that have not been saved.
class PicEditForm : public QDialog, public PictureWindow {
    Q_OBJECT

public:
    PicEditForm(PicForm& chooser, GameWindowLink& link);

    // The set to select when the editor opens (the chooser's selected entry).
    void setPicFile(const QString& name) { m_picFile = name; }
    // The built-in set's display name; no set may take it.
    void setBuiltInName(const QString& name) { m_builtInName = name; }
    // The two dialogues of a delete to the trash (the desktop's by default).
    void setTrashDialogs(platform::trash::Dialogs dialogs) { m_trashDialogs = std::move(dialogs); }

    // Fills the list, selects PicFile's set and shows the editor modally until it is closed.
    void ShowList();
    // The part of ShowList before the window shows, for tests that drive it without its loop.
    void FillList();

    void LoadPictures();
    QPixmap Pic(int position) const override;

    // The set whose pictures the cells show; "" when there is none.
    QString shownSet() const { return m_shownSet; }

public slots:
    void Save();
    void reject() override;  // Close and Escape

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildWindow();
    void listClicked();
    void AskSave();
    void saveShortcut();
    void replacePicture(int position);
    void enableAgainAt(std::size_t cell);
    void showEnlargements(const QPixmap& picture);
    void newOrRename(bool rename);
    bool createOrRename(bool rename, const QString& name);
    // Puts pending replacements into the shown set's cells, unsaved.
    void carryInto(const Replacements& replacements, const CellPictures& pictures);
    void deleteSet();
    void showCells();
    void message(const QString& text);
    void errorMessage(int number, const QString& description);
    QString programFolder() const;

    PicForm& m_chooser;
    GameWindowLink& m_link;
    platform::trash::Dialogs m_trashDialogs;
    platform::twips::Twips m_scale;

    QString m_picFile;
    QString m_builtInName;
    QString m_loadFile;
    QString m_shownSet;
    CellPictures m_pic;
    Replacements m_replacements;  // what the next Save writes, cell by cell

    std::array<PictureCell*, PictureCount> m_cells{};
    SetListBox* m_picList = nullptr;
    PictureCell* m_pic40 = nullptr;
    PictureCell* m_pic48 = nullptr;
    QLabel* m_helpText = nullptr;
    QPushButton* m_newButton = nullptr;
    QPushButton* m_renameButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};

}  // namespace picturesets
