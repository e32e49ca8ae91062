// The accessible board: a table of cells that say their shape, place and group.
#include "shell/BoardAccessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>
#include <array>

#include "game/Board.h"
#include "shell/BoardSpeech.h"
#include "shell/BoardWidget.h"

namespace shell {

namespace {

// Presents the board to assistive technology as a table with one child per cell. Cells come into
// being in the table's cellAt, which registers each with Qt on first request and remembers its id;
// child, childAt, focusChild and the free function boardCell all go through it. A cell stores just
// a guarded board pointer and its tile number and works out its answers when asked, so a move in
// the game needs no update here. Its words come from the board's BoardSpeech. The table's
// destructor deletes the registered cells.
class BoardCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    BoardCellAccessible(BoardWidget* board, int tile) : m_board(board), m_tile(tile) {}

    // The guarded pointer turns null when the board is destroyed, so a cell still held by then
    // reports itself invalid.
    bool isValid() const override { return !m_board.isNull(); }
    QObject* object() const override { return nullptr; }
    // There is no QObject behind a cell from which Qt could find the window, so it is named here.
    // The handle is null until the top-level widget has a native window.
    QWindow* window() const override {
        return m_board ? m_board->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_board.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override {
        const BoardSpeech* speech = m_board ? BoardSpeech::of(*m_board) : nullptr;
        // BoardSpeech is looked up as a child of the board; until one is attached the cell has no
        // text.
        if (speech == nullptr) return {};
        if (kind == QAccessible::Name) return speech->cellName(m_tile);
        // The announcement concerns the last move, not a particular cell, so just the cell under
        // the cursor carries it.
        if (kind == QAccessible::Description && isCursor()) return speech->announcement();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!m_board) return {};
        const QRect tile = m_board->tileRect(m_tile);
        // tileRect counts from the board's corner, while accessibility clients expect screen
        // coordinates.
        return QRect(m_board->mapToGlobal(tile.topLeft()), tile.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        // isCursor is false once the board is gone, which keeps the call after it from following a
        // null pointer.
        state.focused = isCursor() && m_board->hasFocus();
        state.invisible = !m_board || !m_board->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: with two base classes the table-cell part lies at another address than
        // the object, and the caller converts the void pointer straight back to that type.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return game::columnOf(m_tile); }
    int rowIndex() const override { return game::rowOf(m_tile); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool isCursor() const { return m_board && m_board->cursorTile() == m_tile; }

    QPointer<BoardWidget> m_board;
    int m_tile;
};

// Children in reading order, row by row from the top; each cell made once and kept.
class BoardTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardTableAccessible(BoardWidget* board)
        : QAccessibleWidget(board, QAccessible::Table) {
        m_cells.fill(0);
    }
    ~BoardTableAccessible() override {
        // Qt holds the registered cells, so they are deleted through their ids; 0 marks a cell
        // that was never asked for.
        for (const QAccessible::Id id : m_cells) {
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
        }
    }

    QString text(QAccessible::Text kind) const override {
        // A name or description set on the widget itself wins; the built-in texts fill in when the
        // base class has none.
        QString text = QAccessibleWidget::text(kind);
        if (text.isEmpty() && kind == QAccessible::Name) {
            text = QCoreApplication::translate("BoardAccessible", "Board");
        }
        if (text.isEmpty() && kind == QAccessible::Description) {
            text = QCoreApplication::translate(
                "BoardAccessible",
                "The arrow keys move the cursor; Space or Enter removes its group.");
        }
        return text;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    int childCount() const override { return game::CellCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= game::CellCount) return nullptr;
        // Row by row: with 18 columns, index 40 is row 2, column 4, both counted from 0.
        return cellAt(index / game::Columns, index % game::Columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The reverse of child: row 2, column 4 gives 2 * 18 + 4 = 40. The const_cast is there
        // because tableCellInterface is not a const method.
        const QAccessibleTableCellInterface* cell =
            child != nullptr ? const_cast<QAccessibleInterface*>(child)->tableCellInterface()
                             : nullptr;
        // Cells of another table have valid rows and columns too, so the parent is compared before
        // an index is given.
        if (cell == nullptr || child->parent() != this) return -1;
        return cell->rowIndex() * game::Columns + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point arrives in screen coordinates; a negative tile means that no tile was found
        // there.
        const int tile = board()->tileAt(board()->mapFromGlobal(QPoint(x, y)));
        return tile < 0 ? nullptr : cellAt(game::rowOf(tile), game::columnOf(tile));
    }
    QAccessibleInterface* focusChild() const override {
        // Without keyboard focus no cell counts as focused, though the cursor keeps its place.
        if (!board()->hasFocus()) return nullptr;
        const int tile = board()->cursorTile();
        return cellAt(game::rowOf(tile), game::columnOf(tile));
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int columnCount() const override { return game::Columns; }
    int rowCount() const override { return game::Rows; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Must precede the lookup: a column of 18 would otherwise turn into a cell of the next row
        // or run past the array.
        if (row < 0 || row >= game::Rows || column < 0 || column >= game::Columns) return nullptr;
        const int tile = game::cellIndex(column, row);
        // A reference, so that the new id below is stored in the array and the next request finds
        // the same cell.
        QAccessible::Id& id = m_cells[static_cast<std::size_t>(tile)];
        if (id == 0) {
            // Registering passes ownership of the cell to Qt; from here on it is reached by id.
            id = QAccessible::registerAccessibleInterface(new BoardCellAccessible(board(), tile));
        }
        return QAccessible::accessibleInterface(id);
    }
    QString columnDescription(int column) const override {
        // Counted from 1, as in the cell names that BoardSpeech gives.
        return QCoreApplication::translate("BoardAccessible", "Column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override {
        return QCoreApplication::translate("BoardAccessible", "Row %1").arg(row + 1);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The board has a cursor but no selection, so requests to select or unselect are refused with
    // false, in line with the zero counts above.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The constructor accepts nothing but a BoardWidget, so the static cast holds.
    BoardWidget* board() const { return static_cast<BoardWidget*>(widget()); }

    // Mutable because the const queries fill it on demand.
    mutable std::array<QAccessible::Id, game::CellCount> m_cells{};
};

}  // namespace

QAccessibleInterface* boardCell(BoardWidget& board, int tile) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&board);
    // Null at either step, when the board has no interface or one that is not a table, gives the
    // caller null instead of a cell.
    QAccessibleTableInterface* cells = table != nullptr ? table->tableInterface() : nullptr;
    return cells != nullptr ? cells->cellAt(game::rowOf(tile), game::columnOf(tile)) : nullptr;
}

QAccessibleInterface* newBoardAccessible(BoardWidget* board) {
    // Nothing here keeps the pointer; the caller takes over the new interface.
    return new BoardTableAccessible(board);
}

}  // namespace shell
