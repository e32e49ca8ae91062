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
    // "Replay" on the chosen entry of a level's table.
    using ReplayRequest = std::function<void(int level, const game::ScoreEntry& entry)>;

    BestScoresForm(QWidget* owner, TableReader readTable, int level, ReplayRequest replay = {});

    void showLevel(int level);  // 3 to 10
    QComboBox* level() const { return m_level; }
    QTableWidget* table() const { return m_table; }
    QLabel* emptyNote() const { return m_emptyNote; }
    QPushButton* closeButton() const { return m_closeButton; }
    // Offered for a chosen entry with a deal number: entries written before numbered deals
    // have none.
    QPushButton* replayButton() const { return m_replayButton; }

private:
    void fill();
    void updateReplayButton();

    TableReader m_readTable;
    ReplayRequest m_replay;
    std::vector<game::ScoreEntry> m_entries;
    QComboBox* m_level;
    QTableWidget* m_table;
    QLabel* m_emptyNote;
    QPushButton* m_closeButton;
    QPushButton* m_replayButton;
};

}  // namespace shell
