// Painting a counter box: the base colour, a sunken frame and the centred text.
#include "shell/CounterBox.h"

#include <QPainter>

namespace shell {

CounterBox::CounterBox(const QString& text, QWidget* parent) : QWidget(parent), m_text(text) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CounterBox::setText(const QString& text) {
    if (text != m_text) {
        m_text = text;
        update();
    }
}

void CounterBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = rect();
    painter.fillRect(box, palette().base());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(box, Qt::AlignCenter, m_text);
}

}  // namespace shell
