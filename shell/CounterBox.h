// A counter of the status strip: a read-only box that shows its number centred.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

namespace shell {

// Drawn by itself rather than as a line edit: the four counters change with every move, and a
// plain frame and a line of text repaint in a fraction of the time.
class CounterBox : public QWidget {
    Q_OBJECT

public:
    // `widest` is the largest value the box is made wide enough for; a wider one (a stored best
    // of ten digits, say) is shown in a smaller font, never cut.
    CounterBox(const QString& widest, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    // The width that shows `widest` in the box's font with its margins.
    int widthForWidest() const;
    // The font the text is drawn in: the box's own, or smaller where the text needs it.
    QFont fittedFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QString m_widest;
};

}  // namespace shell
