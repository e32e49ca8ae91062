// Painting a counter box: the base colour, a sunken frame and the centred text.
#include "shell/CounterBox.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "shell/ShellAccessibility.h"

namespace shell {

namespace {

// The frame's line and a pixel of air on each side of the text.
constexpr int TextMargin = 3;

}  // namespace

CounterBox::CounterBox(const QString& widest, QWidget* parent)
    : QWidget(parent), m_text(widest), m_widest(widest) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    installShellAccessibility();
}

void CounterBox::setText(const QString& text) {
    if (text != m_text) {
        m_text = text;
        update();
        // A screen reader hears the counter's name, which holds its value.
        if (QAccessible::isActive()) {
            QAccessibleEvent changed(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

int CounterBox::widthForWidest() const {
    return static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(m_widest))) +
           2 * TextMargin;
}

QFont CounterBox::fittedFont() const {
    QFont fitted = font();
    const double room = width() - 2 * TextMargin;
    // Point sizes step in whole fractions of the font's metrics: shrink until the text fits,
    // down to a size that still reads.
    for (int step = 0; step < 8 && room > 0; ++step) {
        const double needed = QFontMetricsF(fitted).horizontalAdvance(m_text);
        if (needed <= room || fitted.pointSizeF() <= 4) {
            break;
        }
        fitted.setPointSizeF(std::max(4.0, fitted.pointSizeF() * room / needed * 0.98));
    }
    return fitted;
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
    painter.setFont(fittedFont());
    painter.drawText(box, Qt::AlignCenter, m_text);
}

}  // namespace shell
