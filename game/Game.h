// The rules of play: one game's board model and the events that change it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/Board.h"
#include "game/DealNumbers.h"
#include "game/MoveSteps.h"
#include "game/Position.h"
#include "game/Rules.h"
#include "game/WindowOperations.h"

namespace game {

// A board to start from instead of a deal: codes, reserves and the shape order. What else a deal
// sets (tiles remaining, the bomb's cell, the stored best) follows from it.
struct StartPosition {
    int level = DefaultLevel;
    Codes codes{};
    Reserves reserves{};
    ShapeOrder shapeOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
};

// The board model and the play logic of the game window. Every call runs to its end at once on
// the caller's thread and nothing in it waits: a move changes the position at once and returns
// what the player is to see, which the front end shows at its own pace (showStep). The scores
// are 32-bit: a long game at a low level passes the 16-bit range (a 198-tile clear alone earns
// 38,809).
class Game {
public:
    Game(BoardView& view, GameServices& services);
    // A front end that is both.
    explicit Game(WindowOperations& window) : Game(window, window) {}

    // Events from the window.
    void resetClicked();            // the Reset button
    void levelClicked(int level);   // another number of shapes picked in the Level list
    void deal();                    // also the first deal at start-up
    void dealNumbered(int number);  // the deal of a chosen number, 1 to 2,147,483,647
    void hoverTile(int tile);       // mouse move over a tile
    void hoverBackground();         // mouse move over the bare window background
    // One move. The position is the one after the move when this returns; the board still shows
    // the one before, and the returned steps take it there.
    MoveSteps clickTile(int tile);
    void blinkTick();  // tick of the 100 ms bomb-blink timer

    // Shows one step of a move on the view and through the services: pictures, counters,
    // sounds, the stored best, messages. A pause does nothing here (waiting is the front end's
    // business); the game-over question is asked through askYesNo and answered at once, for
    // front ends that ask without waiting for an event loop of their own.
    void showStep(const MoveStep& step);
    // Every step at once, in order; `pause` is told of each pause.
    template <typename PauseFunction>
    void showSteps(const MoveSteps& steps, PauseFunction&& pause) {
        for (const MoveStep& step : steps) {
            if (const auto* wait = std::get_if<steps::Pause>(&step)) {
                pause(wait->seconds);
            } else {
                showStep(step);
            }
        }
    }
    // The game-over question's text and its answer: yes sends the score to the web; either way
    // the score table gets its entry.
    std::string gameOverQuestion(const steps::GameOverQuestion& question) const;
    void answerGameOver(bool sendScore);

    // Taking back moves. Every move that removed a tile can be taken back, back to the deal, and
    // redone; the random draws are taken back with it, so that a move made again gives the same
    // refills. A game in which a move was taken back is a practice game until the next deal: its
    // end stores no best score, enters no score table and offers no score submission. A game that
    // has ended takes nothing back: its best is stored and its table entry made.
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    bool practice() const { return m_rules.practice; }

    // Hints. The search itself is the solver's (game/Solver.h), on a copy of the position and the
    // deal's rules, so that it never sees the game's own random numbers. Showing its answer marks
    // the group as a hover would; the player still makes the move. A game in which a hint was
    // shown is a practice game until the next deal, as after an undo.
    void showHint(int tile);
    bool hintTaken() const { return m_hintTaken; }
    // A game the window plays by itself (the demo, a replay) is a practice game: it stores
    // nothing.
    void watchOnly() { becomePractice(); }
    int moves() const { return m_position.moves; }

    // Numbered deals. A numbered game draws all its random numbers from its number's own
    // source. The front ends number their random deals too; without that (tests, scripted
    // checks with a seed) a random deal draws from the front end's source as a stream and has
    // no number, as a board set up from a position has none: dealNumber() is then 0.
    void setNumberedDeals(bool numbered) { m_numberedDeals = numbered; }
    int dealNumber() const { return m_dealNumber; }
    // The moves of this game as the score table keeps them (see PlayRecord.h).
    const std::string& playRecord() const { return m_playRecord; }

    // The start-up, in this order; the front end does its own steps in between. The first sets
    // Loading and returns whether sounds are on (the stored "PlaySound"); once the front end has
    // switched its sounds, the second plays "Start Up"; the last selects the stored level (or
    // `level`), deals the first game silently (deal `dealNumber` when one is given, or sets up
    // `start`) and clears Loading.
    bool beginStartUp();
    void playStartUpSound();
    void finishStartUp(std::optional<int> level = std::nullopt,
                       const std::optional<StartPosition>& start = std::nullopt,
                       std::optional<int> dealNumber = std::nullopt);

    // Set up by the window.
    void setLevel(int level);  // selects the Level entry; deals nothing
    void setLoading(bool loading) { m_loading = loading; }
    void loadPosition(const StartPosition& start);

    // The search of the hover: marks the group around `tile` and returns the tiles it marked.
    int markGroup(int tile);
    // Whether `tile` has a neighbour that it would form a group with; marks nothing. It clears the
    // previous highlight when `tile` is unmarked, as the start of a search does.
    bool hasPartner(int tile);
    void clearMarks();

    // The position and what a move on a copy of it needs: the pure move function of game/Rules.h
    // computes the same move as clickTile on them.
    const Position& position() const { return m_position; }
    const DealRules& rules() const { return m_rules; }
    DrawSource& draws() { return m_draws; }

    // What the window and the tests read.
    int code(int tile) const { return m_position.codes[tile]; }
    bool marked(int tile) const { return m_position.marks[tile]; }
    int columnReserve(int column) const { return m_position.reserves[column]; }
    const ShapeOrder& shapeOrder() const { return m_rules.shapeOrder; }
    int level() const { return m_level; }
    int numShapes() const { return m_rules.numShapes; }
    int shapesRemaining() const { return m_position.shapesRemaining; }
    int totalScore() const { return m_position.totalScore; }
    int playPoints() const { return m_position.playPoints; }
    int highScore() const { return m_position.highScore; }
    int groupShape() const { return m_position.groupShape; }
    int markCount() const { return m_position.markCount; }
    bool gameOver() const { return m_position.gameOver; }
    int bombSlot() const { return m_position.bombSlot; }
    int bombShape() const { return m_position.bombShape; }
    bool blinkRunning() const { return m_blinkRunning; }

private:
    // The random draws of this game, in order, made as they are first asked for: from the deal
    // number's own source in a numbered game, else from the front end's.
    class GameDraws final : public DrawSource {
    public:
        explicit GameDraws(GameServices& services) : m_services(services) {}
        double draw(std::size_t index) override;
        // Forgets the draws made; `dealNumber` 0 draws from the front end from now on.
        void restart(int dealNumber);

    private:
        GameServices& m_services;
        DealRandom m_dealRandom;
        bool m_numbered = false;
        std::vector<double> m_values;
    };

    void restore(const Position& position);
    void showMarksOf(const std::array<bool, CellCount>& before);
    void forgetHistory();
    void becomePractice();

    // The deal.
    void beginDeal();
    void dealBoard();
    void ensureTile(int tile);
    void finishDeal();
    void shuffleShapes();
    int drawShape();
    int drawBelow(int n);
    void placeBomb();
    void placeWildTiles();

    // Scores and the end of a game.
    void showScores();
    void showCounters(const steps::Counters& counters);
    std::string practiceEndText(int finalScore) const;
    void submitScore();
    void enterScoreTable();
    std::string finalScoreText(int finalScore) const;

    // The bomb blink.
    void stopBlink();

    BoardView& m_view;
    GameServices& m_services;

    Position m_position;
    DealRules m_rules;
    GameDraws m_draws;
    std::array<bool, CellCount> m_tileExists{};

    int m_level = DefaultLevel;  // the selected Level entry
    int m_storedBest = 0;        // the level's best as the deal read it
    int m_dealNumber = 0;        // 0 for a board that is no numbered deal
    int m_groupStart = -1;       // the tile whose hover marked the highlighted group
    bool m_numberedDeals = false;
    bool m_loading = false;
    bool m_hintTaken = false;
    bool m_blinkOn = false;
    bool m_blinkRunning = false;

    std::string m_playRecord;      // the moves of this game as its score-table entry keeps them
    std::vector<Position> m_undo;  // positions before each move, the last move's at the back
    std::vector<Position> m_redo;  // positions taken back, the next to redo at the back
};

}  // namespace game
