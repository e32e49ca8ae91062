// Painting and mouse events of a picture cell.
#include "picturesets/PictureCell.h"

#include <QMouseEvent>
#include <QPainter>

namespace picturesets {

PictureCell::PictureCell(int position, QWidget* parent) : QWidget(parent), m_position(position) {
    setMouseTracking(true);
    setObjectName(QStringLiteral("Pic%1").arg(position));
}

void PictureCell::setPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void PictureCell::paintEvent(QPaintEvent*) {
    if (m_picture.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_picture);
}

void PictureCell::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked(m_position);
    }
}

void PictureCell::mouseMoveEvent(QMouseEvent* event) {
    // Taken here: the window behind the cell treats a move over its background differently.
    event->accept();
    emit hovered(m_position);
}

}  // namespace picturesets
