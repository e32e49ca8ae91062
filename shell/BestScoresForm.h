// The score table window: the ten best scored games of the chosen number of shapes.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "game/ScoreTable.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace shell {

// Modeless and owned by the game window, deleted when it closes. It reads the table afresh
// whenever another level is chosen or the window is shown again.
class BestScoresForm : public QDialog {
    Q_OBJECT

public:
    using TableReader = std::function<std::vector<game::ScoreEntry>(int level)>;

    BestScoresForm(QWidget* owner, TableReader readTable, int level);

    void showLevel(int level);  // 3 to 10
    QComboBox* level() const { return m_level; }
    QTableWidget* table() const { return m_table; }
    QLabel* emptyNote() const { return m_emptyNote; }
    QPushButton* closeButton() const { return m_closeButton; }

private:
    void fill();

    TableReader m_readTable;
    QComboBox* m_level;
    QTableWidget* m_table;
    QLabel* m_emptyNote;
    QPushButton* m_closeButton;
};

}  // namespace shell
