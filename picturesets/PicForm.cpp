// The picture-set chooser's cells and its loading of the current set.
#include "picturesets/PicForm.h"

namespace picturesets {

PicForm::PicForm(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Select Your Pictures"));
    for (int position = 0; position < PictureCount; ++position) {
        m_pic[position] = builtInPicture(position);
    }
}

void PicForm::LoadPictures() {
    for (int position = 0; position < PictureCount; ++position) {
        m_pic[position] = builtInPicture(position);
    }
    m_loadFile.clear();
}

QString PicForm::ShowList() { return m_picFile; }

QPixmap PicForm::Pic(int position) const {
    if (position < 0 || position >= PictureCount) {
        return {};
    }
    return m_pic[position];
}

}  // namespace picturesets
