// The status strip under the board: Reset, the number of shapes, the four counters and Rules.
#pragma once

#include <QFrame>

#include "game/BoardView.h"
#include "shell/BoardGeometry.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace shell {

class CounterBox;

// The strip below the board (`Frame`, 435 twips high). Its controls keep their places in twips
// where their texts fit; `HelpButton` moves with the window, so that it keeps the margin of
// `ResetButton` at the right end.
class StatusStrip : public QFrame {
    Q_OBJECT

public:
    StatusStrip(const Twips& twips, QWidget* parent = nullptr);

    int designHeight() const;  // pixels
    void placeHelpButton();

    QPushButton* resetButton() const { return m_resetButton; }
    QComboBox* level() const { return m_level; }  // entries "3" to "10"
    CounterBox* counter(game::Counter counter) const;
    QPushButton* helpButton() const { return m_helpButton; }
    // The notes between the best score and Rules: the deal's number ("Deal 1234", or the number
    // alone where the gap is narrow; none for a board that is no numbered deal) and, beside it,
    // the note of a practice game.
    void showPractice(bool practice);
    void showDealNumber(int number);
    // The practice note's tooltip says why: a hint was shown, or a move taken back.
    void showHintTaken(bool taken);
    QLabel* practiceNote() const { return m_practiceNote; }
    QLabel* dealNote() const { return m_dealNote; }

private:
    void arrange();
    void describeForScreenReaders();
    QFont fittingNoteFont(const QString& text, int width, bool italic, double smallest) const;
    void placeNotes();
    bool placeNotesOnOneLine();
    QRect design(double left, double top, double width, double height) const;

    Twips m_twips;
    QPushButton* m_resetButton;
    QLabel* m_shapesLabel;
    QComboBox* m_level;
    CounterBox* m_shapesLeft;
    QLabel* m_playLabel;
    CounterBox* m_playScore;
    QLabel* m_scoreLabel;
    CounterBox* m_totalScore;
    QLabel* m_bestLabel;
    CounterBox* m_bestScore;
    QPushButton* m_helpButton;
    QLabel* m_practiceNote;
    QLabel* m_dealNote;
    int m_dealNumber = 0;
};

}  // namespace shell
