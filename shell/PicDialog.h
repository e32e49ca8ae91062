// The shared file-open dialog for pictures (`PicDialog`), used by the picture-set editor.
#pragma once

#include <QString>

class QWidget;

namespace shell {

// The dialog is made when it is used, so that start-up does not pay for it. Its first use in a
// run starts in the documents folder; the window then sets the folder of the last choice.
class PicDialog {
public:
    // "Usable Images" with the four kinds of a set first, then every other kind the editor takes.
    static QString filter();

    void setInitialFolder(const QString& folder) { m_initialFolder = folder; }

    // The chosen file, "" when the player cancels.
    QString chooseFile(QWidget* owner, const QString& title) const;

private:
    QString m_initialFolder;
};

}  // namespace shell
