// The editor's picture replacement, enlargements and Save with its preview.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include "picturesets/EditorTexts.h"
#include "picturesets/GameWindowLink.h"
#include "picturesets/PicEditForm.h"
#include "picturesets/PictureCell.h"
#include "picturesets/PictureFile.h"
#include "picturesets/PictureReplacement.h"
#include "picturesets/Preview.h"
#include "picturesets/SetFolder.h"
#include "platform/folders/Folders.h"

namespace picturesets {

// Turns a picture file the player picks into a pending replacement for one cell, and writes the
// pending ones to the shown set's file on Save. replacePicture keeps m_pic, which the cells show,
// in step with m_replacements, which goes to disk; the set's file is untouched until Save runs.
void PicEditForm::replacePicture(int position) {
    const QString chosen = m_link.choosePictureFile(this);
    if (chosen.isEmpty()) {
        return;
    }
    const auto cell = static_cast<std::size_t>(position);
    // Disabled before processEvents runs below, so a click handled there cannot start a second
    // replacement.
    setEnabled(false);
    m_pic[cell] = QPixmap();
    m_cells[cell]->setPicture(m_pic[cell]);
    // Lets the emptied cell repaint before preparing the picture holds up the event loop.
    QCoreApplication::processEvents();

    const std::optional<PreparedPicture> prepared =
        preparePicture(chosen, m_scale.dotsPerInchX(), m_scale.dotsPerInchY(),
                       m_scale.size(3 * CellTwips, 3 * CellTwips));
    if (!prepared) {
        // A replacement chosen earlier for this cell is dropped too, so the next Save does not
        // write it.
        m_replacements[cell] = Replacement{};
        enableAgainAt(cell);
        message(QCoreApplication::translate("EditorTexts", texts::UnreadablePicture)
                    .arg(QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath())));
        return;
    }
    m_pic[cell] = QPixmap::fromImage(prepared->shown);
    m_replacements[cell] = prepared->replacement;
    m_cells[cell]->setPicture(m_pic[cell]);
    m_saveButton->setEnabled(true);
    showEnlargements(m_pic[cell]);
    enableAgainAt(cell);
}

void PicEditForm::enableAgainAt(std::size_t cell) {
    setEnabled(true);
    // Disabling the window took the focus away: it goes back to the cell the player replaced,
    // so that keyboard play goes on where it was.
    m_cells[cell]->setFocus(Qt::OtherFocusReason);
}

void PicEditForm::Save() {
    // A set name is never empty: without a shown set no file is written.
    if (m_shownSet.isEmpty()) {
        return;
    }
    const QString folder = programFolder();
    const QString scratch = QString::fromStdString(platform::folders::TempPath().string());
    // On an error Save stays enabled and m_replacements is kept, so the player can try again.
    if (const auto error =
            saveReplacements(setFilePath(folder, m_shownSet), scratch, m_replacements)) {
        errorMessage(error->number, QString::fromStdString(error->description));
        return;
    }
    m_saveButton->setEnabled(false);
    // Case is ignored, so a game set "Cats" matches a shown set "cats". The board takes its
    // pictures from this editor, because the chooser's cells have not loaded the saved changes.
    if (m_link.PicFile().compare(m_shownSet, Qt::CaseInsensitive) == 0) {
        m_link.SetPictures(this);
    }
    std::array<QImage, PreviewPictures> first;
    for (int k = 0; k < PreviewPictures; ++k) {
        first[static_cast<std::size_t>(k)] = m_pic[static_cast<std::size_t>(k)].toImage();
    }
    const QImage preview = makePreview(first, m_scale.size(CellTwips, CellTwips));
    const QString previewPath = QDir(folder).filePath(QString::fromLatin1(PreviewFileName));
    // The set is already saved here, so a failed preview is reported without enabling Save again.
    if (!writePreview(preview, previewPath)) {
        errorMessage(
            platform::archive::FileSystem,
            QCoreApplication::translate("PicEditForm", "Cannot write %1.").arg(previewPath));
    }
}

}  // namespace picturesets
