// One picture cell of a picture-set window: shows its picture stretched to the cell.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace picturesets {

class PictureCell : public QWidget {
    Q_OBJECT

public:
    PictureCell(int position, QWidget* parent);

    int position() const { return m_position; }
    // A null picture shows the cell empty.
    const QPixmap& picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);

signals:
    void doubleClicked(int position);
    void hovered(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // A cell that takes the focus (the editor's) shows it; Space or Enter is its double click and
    // the focus coming to it is its hover.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_position;
    QPixmap m_picture;
    // m_picture at the cell's device pixels, made when first painted at a size and scale.
    QPixmap m_shown;
    QSize m_shownSize;
    qreal m_shownRatio = 0;
};

}  // namespace picturesets
