// The list of sets in both picture-set windows: kept sorted without regard to case.
#pragma once

#include <QListWidget>
#include <QString>

namespace picturesets {

class SetListBox : public QListWidget {
    Q_OBJECT

public:
    explicit SetListBox(QWidget* parent);

    // Puts the entry in its sorted place (ties after equal entries) and returns its row.
    int addSorted(const QString& text);
    // The first row whose text equals `text` without regard to case; -1 when there is none.
    int findText(const QString& text) const;
    QString textAt(int row) const;
    QString selectedText() const { return textAt(currentRow()); }

    // Changes the selection without running the click behaviour.
    void selectQuietly(int row);
    void removeQuietly(int row);

signals:
    // A left-button click on an entry, or a change of the selection by the program through
    // setCurrentRow: the list's click behaviour.
    void clicked();
    void doubleClicked();
    void mouseMoved();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace picturesets
