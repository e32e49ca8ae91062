// The chooser: its list of sets, the preview, Ok, Cancel, the editor and more shapes.
#include "picturesets/PicForm.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSignalBlocker>

#include "game/Identity.h"
#include "picturesets/CellLayout.h"
#include "picturesets/CellPictures.h"
#include "picturesets/GameWindowLink.h"
#include "picturesets/PicEditForm.h"
#include "picturesets/PictureCell.h"
#include "picturesets/SetFolder.h"
#include "picturesets/SetListBox.h"
#include "platform/folders/Folders.h"
#include "platform/qttext/QtText.h"

namespace picturesets {

// Lets the player preview picture sets and settle on one, while m_pic holds the pictures that Pic
// hands out. Selecting an entry puts its name in m_loadFile and calls LoadPictures, which changes
// the cells but not m_picFile. accept turns the selection into m_picFile; reject reloads the cells
// from m_picFile. The editor changes the same state through setPicFile and forgetSet. setLink has
// to be called before the editor and shapes buttons have any effect.
PicForm::PicForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("PicForm"));
    setWindowTitle(QCoreApplication::translate("PicForm", "Select Your Pictures"));
    setModal(true);
    const platform::twips::Twips scale = screenScale();
    setFixedSize(scale.size(4365, 2535));

    m_picList = new SetListBox(this);
    m_picList->setGeometry(scale.rect(60, 60, 1755, 2010));
    m_cells = makeCells(this, scale, 60);
    auto* more = makeButton(this, QStringLiteral("MoreButton"),
                            QCoreApplication::translate("PicForm", "Get More Shapes"),
                            scale.rect(60, 2100, 1755, 375));
    auto* edit = makeButton(this, QStringLiteral("EditButton"),
                            QCoreApplication::translate("PicForm", "Editor"),
                            scale.rect(1860, 2100, 735, 375));
    auto* ok =
        makeButton(this, QStringLiteral("OkButton"), QCoreApplication::translate("PicForm", "Ok"),
                   scale.rect(2880, 2100, 675, 375));
    auto* cancel = makeButton(this, QStringLiteral("CancelButton"),
                              QCoreApplication::translate("PicForm", "Cancel"),
                              scale.rect(3600, 2100, 675, 375));
    ok->setDefault(true);

    connect(m_picList, &SetListBox::clicked, this, &PicForm::listClicked);
    connect(m_picList, &SetListBox::doubleClicked, this, &PicForm::accept);
    connect(more, &QPushButton::clicked, this, &PicForm::moreShapes);
    connect(edit, &QPushButton::clicked, this, &PicForm::openEditor);
    connect(ok, &QPushButton::clicked, this, &PicForm::accept);
    connect(cancel, &QPushButton::clicked, this, &PicForm::reject);

    // Gives Pic real pictures from the start, before any list is filled or set loaded.
    showBuiltIn(m_pic);
    showPictures();
}

// m_loadFile counts for one load only. With m_picFile "Cats" and m_loadFile "Dogs" the cells show
// Dogs; the next call, with m_loadFile empty again, shows Cats.
void PicForm::LoadPictures() {
    if (m_loadFile.isEmpty()) {
        m_loadFile = m_picFile;
    }
    if (m_loadFile.isEmpty() || m_loadFile == QLatin1String(BuiltInName)) {
        showBuiltIn(m_pic);
    } else {
        loadIntoCells(m_pic, m_loadFile);
    }
    m_loadFile.clear();
    showPictures();
}

void PicForm::showPictures() {
    for (int position = 0; position < PictureCount; ++position) {
        m_cells[static_cast<std::size_t>(position)]->setPicture(
            m_pic[static_cast<std::size_t>(position)]);
    }
}

QPixmap PicForm::Pic(int position) const {
    // A position outside 0 to PictureCount - 1 gives a null pixmap instead of reading past the
    // array.
    if (position < 0 || position >= PictureCount) {
        return {};
    }
    return m_pic[static_cast<std::size_t>(position)];
}

void PicForm::FillList() {
    m_picList->clear();
    const QString folder = QString::fromStdString(platform::folders::programFolder().string());
    for (const QString& name : setNames(folder)) {
        m_picList->addSorted(name);
    }
    // Names are unique without regard to case, so at most one entry matches.
    const QString selected =
        m_picFile.isEmpty() ? QString() : m_picList->textAt(m_picList->findText(m_picFile));
    // The selection is kept as text and looked up again, because adding this entry can shift the
    // rows: a set at row 0 moves to row 1 if the built-in name sorts before it.
    const int builtIn = m_picList->addSorted(QString::fromLatin1(BuiltInName));
    const int row = selected.isEmpty() ? builtIn : m_picList->findText(selected);
    // One selection, one load: the cells end up showing the selected set.
    m_picList->selectQuietly(row);
    listClicked();
}

void PicForm::listClicked() {
    m_loadFile = m_picList->selectedText();
    LoadPictures();
}

// exec returns after accept or reject has run, so m_picFile is already settled. After a cancel the
// caller gets the same name as before.
QString PicForm::ShowList() {
    FillList();
    // The arrow keys browse the sets at once.
    m_picList->setFocus();
    exec();
    return m_picFile;
}

void PicForm::accept() {
    const QString chosen = m_picList->selectedText();
    // The display name is stored as "", the form the game window uses for the built-in set. No
    // load is needed, since selecting the entry already filled the cells.
    m_picFile = chosen == QLatin1String(BuiltInName) ? QString() : chosen;
    QDialog::accept();
}

// If the editor renamed the current set from "Cats" to "Lions", m_picFile already says "Lions",
// and that is what a cancel loads.
void PicForm::reject() {
    // The cells go back to the current set, not the last one previewed.
    m_loadFile.clear();
    LoadPictures();
    QDialog::reject();
}

void PicForm::openEditor() {
    if (m_link == nullptr) {
        return;
    }
    {
        PicEditForm editor(*this, *m_link);
        // The editor opens on the entry being previewed, which may differ from m_picFile. Both
        // names must be set before ShowList, which reads them.
        editor.setPicFile(m_picList->selectedText());
        editor.setBuiltInName(QString::fromLatin1(BuiltInName));
        editor.ShowList();
    }
    // The editor may have added, renamed or deleted sets, so the folder is read again. The
    // selection returns to m_picFile's set, even if another was being previewed.
    FillList();
}

void PicForm::forgetSet(const QString& name, bool current) {
    const int row = m_picList->findText(name);
    // The selection moves away before the entry is removed, so the cells do not go on showing a
    // deleted set.
    if ((row >= 0 && row == m_picList->currentRow()) || current) {
        const int builtIn = m_picList->findText(QString::fromLatin1(BuiltInName));
        if (builtIn >= 0) {
            // Runs the click behaviour: the cells show the built-in pictures.
            m_picList->setCurrentRow(builtIn);
        } else {
            // Without a built-in entry to select, the load is started directly. The name is given
            // outright because m_picFile may still hold the deleted set, which an empty m_loadFile
            // would load.
            m_loadFile = QString::fromLatin1(BuiltInName);
            LoadPictures();
        }
    }
    if (row < 0) {
        return;
    }
    // Held as an item, not a row: removing row 1 turns a selected row 3 into row 2.
    QListWidgetItem* const selected = m_picList->currentItem();
    // Keeps the removal and the reselection from running the click behaviour and loading the cells
    // again.
    const QSignalBlocker quiet(m_picList);
    // takeItem hands the entry over to the caller, who has to delete it.
    delete m_picList->takeItem(row);
    m_picList->setCurrentItem(selected);
}

void PicForm::moreShapes() {
    if (m_link == nullptr) {
        return;
    }
    QString title = platform::qttext::toQString(game::AppTitle);
    // A title such as "My Game" becomes "MyGame", giving "/info.asp?sub=MyGame_shapes" with no
    // space in the address.
    title.remove(u' ');
    m_link->openSitePage(QStringLiteral("/info.asp?sub=") + title + QStringLiteral("_shapes"));
}

}  // namespace picturesets
