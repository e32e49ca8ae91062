// Showing the picture dialog.
#include "shell/PicDialog.h"

#include <QFileDialog>

namespace shell {

QString PicDialog::chooseFile(QWidget* owner, const QString& title) const {
    return QFileDialog::getOpenFileName(owner, title, m_initialFolder, filter());
}

}  // namespace shell
