// The editor's window, its list of sets, New, Rename, Delete and the unsaved-changes question.
#include "picturesets/PicEditForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

#include "game/Identity.h"
#include "picturesets/CellLayout.h"
#include "picturesets/EditorTexts.h"
#include "picturesets/GameWindowLink.h"
#include "picturesets/PicForm.h"
#include "picturesets/PictureCell.h"
#include "picturesets/PictureFile.h"
#include "picturesets/SetFolder.h"
#include "picturesets/SetListBox.h"
#include "platform/folders/Folders.h"
#include "platform/qttext/QtText.h"

namespace picturesets {

namespace {

QString appTitle() { return platform::qttext::toQString(game::AppTitle); }

// The labels' places in twips are made for a smaller font than a desktop's usual one: the font
// shrinks until the text fits the label's place.
void shrinkToFit(QLabel* label) {
    QFont font = label->font();
    const int flags = Qt::TextWordWrap | static_cast<int>(label->alignment());
    while (font.pointSizeF() > 5) {
        const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), label->size()),
                                                             flags, label->text());
        if (needed.width() <= label->width() && needed.height() <= label->height()) {
            break;
        }
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    label->setFont(font);
}

// The endings the file dialog offers beyond the four of a set: ".png, .svg, ...".
QString otherPictureEndings() {
    QStringList endings = usablePicturePatterns().mid(4);
    for (QString& ending : endings) {
        ending.remove(0, 1);
    }
    return endings.join(QStringLiteral(", "));
}

}  // namespace

PicEditForm::PicEditForm(PicForm& chooser, GameWindowLink& link)
    : QDialog(&chooser, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint),
      m_chooser(chooser),
      m_link(link),
      m_trashDialogs(platform::trash::desktopDialogs()),
      m_scale(screenScale()) {
    buildWindow();
}

void PicEditForm::buildWindow() {
    setObjectName(QStringLiteral("PicEditForm"));
    setWindowTitle(QCoreApplication::translate("PicEditForm", "Select Your Pictures"));
    setModal(true);
    setMouseTracking(true);
    setFixedSize(m_scale.size(6735, 4230));

    auto* help =
        new QGroupBox(QCoreApplication::translate("PicEditForm", "Helpful Information"), this);
    help->setObjectName(QStringLiteral("Frame3"));
    help->setGeometry(m_scale.rect(60, 60, 6615, 1575));
    m_helpText = new QLabel(
        QCoreApplication::translate("EditorTexts", texts::HelpText).arg(otherPictureEndings()),
        help);
    m_helpText->setObjectName(QStringLiteral("Label4"));
    m_helpText->setWordWrap(true);
    m_helpText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_helpText->setGeometry(m_scale.rect(120, 300, 6375, 1215));
    shrinkToFit(m_helpText);
    // Qt drops a move without buttons at the first widget without tracking; the label and its
    // frame pass it on, so that the window sees the mouse over the help text.
    m_helpText->setMouseTracking(true);
    help->setMouseTracking(true);

    m_picList = new SetListBox(this);
    m_picList->setGeometry(m_scale.rect(60, 1800, 1755, 2400));
    m_cells = makeCells(this, m_scale, 1800);

    auto* enlargements =
        new QGroupBox(QCoreApplication::translate("PicEditForm", "Enlargements"), this);
    enlargements->setObjectName(QStringLiteral("Frame2"));
    enlargements->setGeometry(m_scale.rect(4440, 1800, 2235, 1875));
    m_pic40 = new PictureCell(-1, enlargements);
    m_pic40->setObjectName(QStringLiteral("Pic40"));
    m_pic40->setAccessibleName(
        QCoreApplication::translate("PicEditForm", "Enlargement at 40 x 40"));
    m_pic40->setGeometry(m_scale.rect(300, 360, 600, 600));
    m_pic48 = new PictureCell(-1, enlargements);
    m_pic48->setObjectName(QStringLiteral("Pic48"));
    m_pic48->setAccessibleName(
        QCoreApplication::translate("PicEditForm", "Enlargement at 48 x 48"));
    m_pic48->setGeometry(m_scale.rect(1260, 240, 720, 720));
    // The enlargements show what the cells show; moving over them changes nothing.
    m_pic40->setMouseTracking(false);
    m_pic48->setMouseTracking(false);
    const struct {
        const char* name;
        const char* caption;
        QRect place;
        Qt::Alignment alignment;
    } labels[] = {
        {"Label1", "40 x 40", m_scale.rect(300, 1020, 675, 195), Qt::AlignHCenter},
        {"Label2", "48 x 48", m_scale.rect(1260, 1020, 675, 195), Qt::AlignHCenter},
        {"Label3",
         QT_TRANSLATE_NOOP("PicEditForm", "Move mouse over any image to view enlargements"),
         m_scale.rect(120, 1320, 1995, 435), Qt::AlignHCenter},
    };
    for (const auto& item : labels) {
        auto* label =
            new QLabel(QCoreApplication::translate("PicEditForm", item.caption), enlargements);
        label->setObjectName(QString::fromLatin1(item.name));
        label->setGeometry(item.place);
        label->setAlignment(item.alignment | Qt::AlignTop);
        label->setWordWrap(true);
        shrinkToFit(label);
    }

    m_newButton = makeButton(this, QStringLiteral("NewButton0"),
                             QCoreApplication::translate("PicEditForm", "New"),
                             m_scale.rect(1860, 3840, 615, 375));
    m_renameButton = makeButton(this, QStringLiteral("NewButton1"),
                                QCoreApplication::translate("PicEditForm", "Rename"),
                                m_scale.rect(2520, 3840, 795, 375));
    m_deleteButton = makeButton(this, QStringLiteral("DeleteButton"),
                                QCoreApplication::translate("PicEditForm", "Delete This Set"),
                                m_scale.rect(3540, 3840, 1515, 375));
    m_saveButton = makeButton(this, QStringLiteral("OkButton"),
                              QCoreApplication::translate("PicEditForm", "Save"),
                              m_scale.rect(5280, 3840, 675, 375));
    m_closeButton = makeButton(this, QStringLiteral("CancelButton"),
                               QCoreApplication::translate("PicEditForm", "Close"),
                               m_scale.rect(6000, 3840, 675, 375));
    m_saveButton->setDefault(true);
    m_renameButton->setEnabled(false);
    m_deleteButton->setEnabled(false);
    m_saveButton->setEnabled(false);

    for (PictureCell* cell : m_cells) {
        // Reached with Tab after the list, in the order of the positions, before the buttons.
        cell->setFocusPolicy(Qt::StrongFocus);
        connect(cell, &PictureCell::doubleClicked, this, &PicEditForm::replacePicture);
        connect(cell, &PictureCell::hovered, this,
                [this](int position) { showEnlargements(Pic(position)); });
    }
    connect(m_picList, &SetListBox::clicked, this, &PicEditForm::listClicked);
    connect(m_picList, &SetListBox::doubleClicked, this, &PicEditForm::Save);
    connect(m_picList, &SetListBox::mouseMoved, this, [this] { showEnlargements({}); });
    connect(m_newButton, &QPushButton::clicked, this, [this] { newOrRename(false); });
    connect(m_renameButton, &QPushButton::clicked, this, [this] { newOrRename(true); });
    connect(m_deleteButton, &QPushButton::clicked, this, &PicEditForm::deleteSet);
    connect(m_saveButton, &QPushButton::clicked, this, &PicEditForm::Save);
    connect(m_closeButton, &QPushButton::clicked, this, &PicEditForm::reject);
    // The window sees Ctrl+S before any of its controls.
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    save->setContext(Qt::WindowShortcut);
    connect(save, &QShortcut::activated, this, &PicEditForm::saveShortcut);
}

QString PicEditForm::programFolder() const {
    return QString::fromStdString(platform::folders::programFolder().string());
}

void PicEditForm::FillList() {
    m_picList->clear();
    m_saveButton->setEnabled(false);
    for (const QString& name : setNames(programFolder())) {
        m_picList->addSorted(name);
    }
    const int row = m_picList->findText(m_picFile);
    if (row >= 0) {
        m_picList->setCurrentRow(row);  // runs the click behaviour
    }
}

void PicEditForm::ShowList() {
    FillList();
    exec();
}

void PicEditForm::LoadPictures() {
    if (m_loadFile.isEmpty()) {
        m_loadFile = m_picFile;
    }
    if (m_loadFile.isEmpty() || m_loadFile == m_builtInName) {
        showBuiltIn(m_pic);
    } else {
        loadIntoCells(m_pic, m_loadFile);
    }
    m_loadFile.clear();
    showCells();
}

QPixmap PicEditForm::Pic(int position) const {
    if (position < 0 || position >= PictureCount) {
        return {};
    }
    return m_pic[static_cast<std::size_t>(position)];
}

void PicEditForm::showCells() {
    for (int position = 0; position < PictureCount; ++position) {
        m_cells[static_cast<std::size_t>(position)]->setPicture(
            m_pic[static_cast<std::size_t>(position)]);
    }
}

void PicEditForm::listClicked() {
    AskSave();
    m_renameButton->setEnabled(true);
    m_deleteButton->setEnabled(true);
    m_loadFile = m_picList->selectedText();
    m_shownSet = m_loadFile;
    LoadPictures();
    m_saveButton->setEnabled(false);
    m_replacements = Replacements{};
}

void PicEditForm::AskSave() {
    // Without a shown set there is nothing a Yes could save into.
    if (!m_saveButton->isEnabled() || m_shownSet.isEmpty()) {
        return;
    }
    const auto answer = QMessageBox::question(
        this, appTitle(), QCoreApplication::translate("EditorTexts", texts::SaveChanges),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) {
        Save();
    }
}

void PicEditForm::reject() {
    AskSave();
    QDialog::reject();
}

void PicEditForm::saveShortcut() {
    const int row = m_picList->currentRow();
    Save();
    QCoreApplication::processEvents();
    if (row >= 0 && row != m_picList->currentRow()) {
        m_picList->setCurrentRow(row);
    }
}

void PicEditForm::mouseMoveEvent(QMouseEvent* event) {
    // Over the window's background or the help text; other controls leave the enlargements.
    QWidget* under = childAt(event->position().toPoint());
    if (under == nullptr || under == m_helpText) {
        showEnlargements({});
    }
    QDialog::mouseMoveEvent(event);
}

void PicEditForm::showEnlargements(const QPixmap& picture) {
    m_pic40->setPicture(picture);
    m_pic48->setPicture(picture);
}

void PicEditForm::message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, appTitle(), platform::qttext::withLineBreaks(text),
                    QMessageBox::Ok, this);
    box.exec();
}

void PicEditForm::errorMessage(int number, const QString& description) {
    message(
        QCoreApplication::translate("PicEditForm", "Error: %1, %2").arg(number).arg(description));
}

void PicEditForm::newOrRename(bool rename) {
    QString proposal = rename ? m_picList->selectedText() : QString();
    for (;;) {
        bool answered = false;
        const QString answer = QInputDialog::getText(
            this,
            QCoreApplication::translate("EditorTexts",
                                        rename ? texts::RenameTitle : texts::NewTitle),
            QCoreApplication::translate("EditorTexts",
                                        rename ? texts::RenamePrompt : texts::NewPrompt),
            QLineEdit::Normal, proposal, &answered);
        const QString name = answered ? answer.trimmed() : QString();
        if (name.isEmpty()) {
            return;
        }
        proposal = name;
        if (hasForbiddenCharacter(name)) {
            message(QCoreApplication::translate("EditorTexts", texts::ForbiddenCharacters));
            continue;
        }
        // The file of such a name is hidden: it would drop out of both lists, beyond the reach
        // of Rename and Delete.
        if (name.startsWith(u'.')) {
            message(QCoreApplication::translate("EditorTexts", texts::LeadingFullStop));
            continue;
        }
        if (setExists(programFolder(), name) ||
            name.compare(m_builtInName, Qt::CaseInsensitive) == 0) {
            message(QCoreApplication::translate("EditorTexts", texts::NameInUse));
            continue;
        }
        if (!createOrRename(rename, name)) {
            continue;
        }
        if (fontMetrics().horizontalAdvance(name) >= m_picList->width()) {
            message(QCoreApplication::translate("EditorTexts", texts::NameTooLong));
        }
        return;
    }
}

// New and Rename once the name is accepted: the file, then the list. False after an error
// message.
bool PicEditForm::createOrRename(bool rename, const QString& name) {
    const QString path = QDir(programFolder()).filePath(name + SetFileEnding);
    bool renamedCurrent = false;
    // Pictures replaced while no set was shown have no set to go to yet: the new set takes them.
    const bool carryReplacements = !rename && m_shownSet.isEmpty() && m_saveButton->isEnabled();
    const Replacements carriedReplacements = m_replacements;
    const CellPictures carriedPictures = m_pic;
    if (!rename) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            errorMessage(file.error(), file.errorString());
            return false;
        }
    } else {
        const QString oldName = m_picList->selectedText();
        QFile file(setFilePath(programFolder(), oldName));
        if (!file.rename(path)) {
            errorMessage(file.error(), file.errorString());
            return false;
        }
        m_picList->removeQuietly(m_picList->currentRow());
        // The shown set lives on under its new name: unsaved changes still go into it.
        m_shownSet = name;
        renamedCurrent = m_link.PicFile().compare(oldName, Qt::CaseInsensitive) == 0;
        if (renamedCurrent) {
            // The game's current set goes on under its new name, before a save of unsaved
            // changes compares names with it.
            m_link.setPicFile(name);
            m_chooser.setPicFile(name);
        }
    }
    m_picList->setCurrentRow(m_picList->addSorted(name));  // runs the click behaviour
    if (carryReplacements) {
        carryInto(carriedReplacements, carriedPictures);
    }
    if (renamedCurrent) {
        // Stores the new name and shows it in the "Pictures" menu; the cells hold the set as
        // its file now is.
        m_link.SetPictures(this);
    }
    return true;
}

void PicEditForm::carryInto(const Replacements& replacements, const CellPictures& pictures) {
    for (std::size_t position = 0; position < replacements.size(); ++position) {
        if (replacements[position].kind != Replacement::Kind::None) {
            m_replacements[position] = replacements[position];
            m_pic[position] = pictures[position];
        }
    }
    showCells();
    m_saveButton->setEnabled(true);
}

void PicEditForm::deleteSet() {
    const QString name = m_picList->selectedText();
    if (name.isEmpty()) {
        return;
    }
    if (!platform::trash::RecycleFile(setFilePath(programFolder(), name).toStdString(),
                                      m_trashDialogs)) {
        return;
    }
    const bool current = m_link.PicFile().compare(name, Qt::CaseInsensitive) == 0;
    m_chooser.forgetSet(name, current);
    if (current) {
        m_link.setPicFile(QString());
        // The chooser's own idea of the current set follows, or a Cancel there would bring
        // the deleted name back.
        m_chooser.setPicFile(QString());
        m_link.SetPictures(&m_chooser);
    }
    m_picList->removeQuietly(m_picList->currentRow());
    m_shownSet.clear();
    m_renameButton->setEnabled(false);
    m_deleteButton->setEnabled(false);
    m_saveButton->setEnabled(false);
    m_pic = CellPictures{};
    showCells();
}

}  // namespace picturesets
