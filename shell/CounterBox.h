// A counter of the status strip: a read-only box that shows its number centred.
#pragma once

#include <QString>
#include <QWidget>

namespace shell {

// Drawn by itself rather than as a line edit: the four counters change with every move, and a
// plain frame and a line of text repaint in a fraction of the time.
class CounterBox : public QWidget {
    Q_OBJECT

public:
    CounterBox(const QString& text, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

}  // namespace shell
