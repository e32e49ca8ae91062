// Showing the picture dialog.
#include "shell/PicDialog.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "picturesets/PictureFile.h"

namespace shell {

// The file dialog reads the patterns between the brackets, parted by spaces: "*.a" and "*.b" give
// "(*.a *.b)".
QString PicDialog::filter() {
    return QCoreApplication::translate("PicDialog", "Usable Images (%1)")
        .arg(picturesets::usablePicturePatterns().join(u' '));
}

// Returns only once the dialog closes; events go on being handled meanwhile.
QString PicDialog::chooseFile(QWidget* owner, const QString& title) const {
    return QFileDialog::getOpenFileName(owner, title, m_initialFolder, filter());
}

}  // namespace shell
