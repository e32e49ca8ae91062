// The window playing by itself: the demo's game of hints and the replay of a stored game.
#pragma once

#include <QObject>
#include <QTimer>
#include <optional>
#include <vector>

#include "game/PlayRecord.h"
#include "game/Position.h"
#include "game/Replay.h"

namespace shell {

class HintSearch;
class MovePlayer;

// Each move shows its group marked for a moment, then is made and animated by the move player.
// The game is a practice game, so it stores nothing, and it shows no message. Any key or click
// in the application ends the play (the event goes no further) and deals afresh.
class AutoPlay : public QObject {
    Q_OBJECT

public:
    AutoPlay(game::Game& game, MovePlayer& player, HintSearch& hints, QObject* parent = nullptr);
    ~AutoPlay() override;

    // On the game as it stands.
    void startDemo();
    // On the game just dealt with the stored game's number and level.
    void startReplay(std::vector<game::PlayStep> steps);
    // Ends the play and deals afresh; nothing when none runs.
    void stop();
    bool running() const { return m_mode != Mode::None; }

    static constexpr int MarkedMilliseconds = 350;  // a move's group shows marked this long

signals:
    void stopping();  // before the fresh deal
    void ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Mode { None, Demo, Replay };

    void begin(Mode mode);
    void next();  // the next move, once the last one has been shown
    void hintFound(std::optional<int> tile, const game::Position& askedFor);
    void mark(int tile);  // shows the group, then makes the move
    void makeMove();

    game::Game& m_game;
    MovePlayer& m_player;
    HintSearch& m_hints;
    Mode m_mode = Mode::None;
    game::ReplayMoves m_replay;
    int m_tile = -1;
    QTimer m_markTimer;
};

}  // namespace shell
