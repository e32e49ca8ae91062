// Painting and mouse events of a picture cell.
#include "picturesets/PictureCell.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "picturesets/BuiltInNames.h"
#include "picturesets/ShownPicture.h"

namespace picturesets {

PictureCell::PictureCell(int position, QWidget* parent) : QWidget(parent), m_position(position) {
    setMouseTracking(true);
    setObjectName(QStringLiteral("Pic%1").arg(position));
    if (position >= 0) {
        setAccessibleName(QCoreApplication::translate("PictureCell", "Picture %1, %2")
                              .arg(letterOf(position))
                              .arg(builtInName(position)));
    }
}

void PictureCell::setPicture(const QPixmap& picture) {
    m_picture = picture;
    m_shown = QPixmap();
    update();
}

// Drawn at the cell's real device pixels, so that the cells and the enlargements are sharp on a
// screen of any scale; made again when the cell's size or its screen's scale changes.
void PictureCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_picture.isNull()) {
        const qreal ratio = devicePixelRatioF();
        if (m_shown.isNull() || m_shownSize != size() || m_shownRatio != ratio) {
            m_shown = shownPicture(m_picture, size(), ratio);
            m_shownSize = size();
            m_shownRatio = ratio;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), m_shown);
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureCell::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit doubleClicked(m_position);
            event->accept();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void PictureCell::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    emit hovered(m_position);
}

void PictureCell::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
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
