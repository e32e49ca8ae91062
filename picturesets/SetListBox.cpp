// Sorting and selecting in the list of sets.
#include "picturesets/SetListBox.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace picturesets {

SetListBox::SetListBox(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("PicList"));
    setAccessibleName(QCoreApplication::translate("SetListBox", "Picture sets"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A name wider than the list is cut at its end; a scroll bar would take a row of the list.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            emit clicked();
        }
    });
}

int SetListBox::addSorted(const QString& text) {
    const QSignalBlocker quiet(this);
    int row = 0;
    while (row < count() && item(row)->text().compare(text, Qt::CaseInsensitive) <= 0) {
        ++row;
    }
    insertItem(row, text);
    return row;
}

int SetListBox::findText(const QString& text) const {
    for (int row = 0; row < count(); ++row) {
        if (item(row)->text().compare(text, Qt::CaseInsensitive) == 0) {
            return row;
        }
    }
    return -1;
}

QString SetListBox::textAt(int row) const {
    const QListWidgetItem* entry = item(row);
    return entry != nullptr ? entry->text() : QString();
}

void SetListBox::selectQuietly(int row) {
    const QSignalBlocker quiet(this);
    setCurrentRow(row);
    if (row < 0) {
        clearSelection();
    }
}

void SetListBox::removeQuietly(int row) {
    const QSignalBlocker quiet(this);
    delete takeItem(row);
    setCurrentRow(-1);
    clearSelection();
}

void SetListBox::focusInEvent(QFocusEvent* event) {
    // Qt makes the first entry current when a list without one gets the focus; a list without a
    // selection keeps none until the player picks an entry.
    if (currentRow() >= 0) {
        QListWidget::focusInEvent(event);
        return;
    }
    const QSignalBlocker quiet(this);
    QListWidget::focusInEvent(event);
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
}

void SetListBox::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    QListWidget::mouseMoveEvent(event);
}

void SetListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) != nullptr) {
        emit doubleClicked();
    }
}

}  // namespace picturesets
