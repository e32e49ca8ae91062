// Speed of the rules of play: hover search, one move, the game-over scan, a whole game, the hint.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "game/Game.h"
#include "game/Solver.h"

namespace {

// A view that counts the operations it is asked for, as cheaply as a view can.
class CountingWindow : public game::WindowOperations {
public:
    void createTile(int) override { ++operations; }
    void showPicture(int, int) override { ++operations; }
    void showBlank(int) override { ++operations; }
    void showMark(int, bool) override { ++operations; }
    void movePicture(int, int) override { ++operations; }
    void arrangeSlots() override { ++operations; }
    void setPictures() override { ++operations; }
    void paintBackground() override { ++operations; }
    void setCounter(game::Counter, const std::string&) override { ++operations; }
    void showPractice(bool) override { ++operations; }
    bool isVisible() override { return true; }
    void holdRepaint(bool) override { ++operations; }
    void startBlinkTimer() override { ++operations; }
    void stopBlinkTimer() override { ++operations; }
    void playSound(std::string_view) override { ++operations; }
    void message(const std::string&) override { ++operations; }
    bool askYesNo(const std::string&) override { return false; }
    std::string readSetting(std::string_view, std::string_view fallback) override {
        return std::string(fallback);
    }
    void writeSetting(std::string_view, std::string_view) override { ++operations; }
    std::string readScoreSetting(std::string_view, std::string_view fallback) override {
        return std::string(fallback);
    }
    void writeScoreSetting(std::string_view, std::string_view) override { ++operations; }
    void openAddress(const std::string&) override { ++operations; }
    double random() override { return std::uniform_real_distribution<double>(0, 1)(source); }
    game::LocalDateTime now() override { return {}; }
    std::string thousandsSeparator() override { return ","; }
    std::string decimalSeparator() override { return "."; }

    std::mt19937 source{12345};
    long long operations = 0;
};

void HoverOneGroupOf198(benchmark::State& state) {
    CountingWindow window;
    game::Game game(window);
    game::StartPosition board;
    board.level = 3;
    board.codes.fill(1);
    game.loadPosition(board);
    for (auto _ : state) {
        game.hoverBackground();
        game.hoverTile(99);
        benchmark::DoNotOptimize(game.markCount());
    }
    state.SetLabel("includes clearing the previous highlight");
}
BENCHMARK(HoverOneGroupOf198);

// A dealt level-5 board, and the tile of its largest group.
struct DealtBoard {
    game::StartPosition position;
    int tile = 0;
};

DealtBoard dealtBoard() {
    CountingWindow window;
    game::Game game(window);
    game.setLevel(5);
    game.deal();
    DealtBoard dealt;
    dealt.position.level = 5;
    int best = 0;
    for (int tile = 0; tile < game::CellCount; ++tile) {
        dealt.position.codes[tile] = game.code(tile);
        game.hoverTile(tile);
        if (game.markCount() > best) {
            best = game.markCount();
            dealt.tile = tile;
        }
    }
    for (int column = 0; column < game::Columns; ++column) {
        dealt.position.reserves[column] = game.columnReserve(column);
    }
    dealt.position.shapeOrder = game.shapeOrder();
    return dealt;
}

void MoveOnAFullBoard(benchmark::State& state) {
    const DealtBoard dealt = dealtBoard();
    CountingWindow window;
    game::Game game(window);
    for (auto _ : state) {
        state.PauseTiming();
        game.loadPosition(dealt.position);
        game.hoverTile(dealt.tile);
        state.ResumeTiming();
        game.showSteps(game.clickTile(dealt.tile), [&window](double) { ++window.operations; });
        benchmark::DoNotOptimize(game.totalScore());
    }
    state.SetLabel("the game's move with its steps shown on a counting view");
}
BENCHMARK(MoveOnAFullBoard);

// The random numbers of a game, drawn once from a fixed seed.
class FixedDraws final : public game::DrawSource {
public:
    double draw(std::size_t index) override {
        while (values.size() <= index) {
            values.push_back(std::uniform_real_distribution<double>(0, 1)(source));
        }
        return values[index];
    }

    std::mt19937 source{4242};
    std::vector<double> values;
};

// The pure move function on a copy of the position, as a hint search runs it: the move compute.
void MoveComputeOnAFullBoard(benchmark::State& state) {
    const DealtBoard dealt = dealtBoard();
    CountingWindow window;
    game::Game game(window);
    game.loadPosition(dealt.position);
    game.hoverTile(dealt.tile);
    const game::Position before = game.position();
    FixedDraws draws;
    for (auto _ : state) {
        const game::MoveResult result = game::applyMove(before, dealt.tile, game.rules(), draws);
        benchmark::DoNotOptimize(result.position.totalScore);
    }
    state.SetLabel("position in, position and steps out, no view");
}
BENCHMARK(MoveComputeOnAFullBoard);

// A game on the dealt board after the move on its largest group.
struct AfterOneMove {
    AfterOneMove() : game(window) {
        const DealtBoard dealt = dealtBoard();
        game.loadPosition(dealt.position);
        game.hoverTile(dealt.tile);
        game.clickTile(dealt.tile);
    }

    CountingWindow window;
    game::Game game;
};

// A move on a dealt board, taken back and redone: each timed alone, the other one untimed.
void UndoOfAMove(benchmark::State& state) {
    AfterOneMove played;
    game::Game& game = played.game;
    for (auto _ : state) {
        game.undo();
        state.PauseTiming();
        game.redo();
        state.ResumeTiming();
    }
    if (!game.canUndo()) state.SkipWithError("the move was not taken back and redone");
    state.SetLabel("board, reserves, marks and counters of a full level-5 board");
}
BENCHMARK(UndoOfAMove);

void RedoOfAMove(benchmark::State& state) {
    AfterOneMove played;
    game::Game& game = played.game;
    for (auto _ : state) {
        state.PauseTiming();
        game.undo();
        state.ResumeTiming();
        game.redo();
    }
    if (!game.canUndo()) state.SkipWithError("the move was not taken back and redone");
}
BENCHMARK(RedoOfAMove);

// Back over a whole game and forward again: the cost of one step on longer histories.
void UndoAndRedoAWholeGame(benchmark::State& state) {
    CountingWindow window;
    game::Game game(window);
    game.setLevel(5);
    game.deal();
    std::mt19937 player(7);
    int moves = 0;
    // Every move short of the last: an ended game takes nothing back.
    for (int tries = 0; tries < 100000; ++tries) {
        const int tile = std::uniform_int_distribution<int>(0, game::CellCount - 1)(player);
        game.hoverTile(tile);
        if (game.markCount() < 2 && game.code(tile) != game::Bomb) continue;
        if (game::applyMove(game.position(), tile, game.rules(), game.draws()).position.gameOver) {
            continue;
        }
        game.clickTile(tile);
        ++moves;
    }
    for (auto _ : state) {
        while (game.canUndo()) game.undo();
        while (game.canRedo()) game.redo();
    }
    state.counters["steps"] = benchmark::Counter(
        2.0 * moves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel("'steps' is the time of one undo or redo");
}
BENCHMARK(UndoAndRedoAWholeGame);

// A board without any group; the bomb in the very last cell keeps the game going, so the scan
// looks at every tile each time.
void GameOverScanWithoutGroups(benchmark::State& state) {
    CountingWindow window;
    game::Game game(window);
    game::StartPosition board;
    board.level = 5;
    for (int tile = 0; tile < game::CellCount; ++tile) {
        board.codes[tile] = (game::columnOf(tile) + game::rowOf(tile)) % 2 + 1;
    }
    board.codes[game::CellCount - 1] = game::Bomb;
    game.loadPosition(board);
    for (auto _ : state) {
        game.clickTile(0);  // removes nothing; the move ends with the scan
        benchmark::DoNotOptimize(game.gameOver());
    }
    state.SetLabel("a click that removes nothing, with its full game-over scan");
}
BENCHMARK(GameOverScanWithoutGroups);

void WholeRandomGameAtLevel5(benchmark::State& state) {
    CountingWindow window;
    game::Game game(window);
    game.setLevel(5);
    std::mt19937 player(99);
    long long moves = 0;
    for (auto _ : state) {
        game.deal();
        while (!game.gameOver()) {
            const int tile = std::uniform_int_distribution<int>(0, game::CellCount - 1)(player);
            game.hoverTile(tile);
            if (game.markCount() >= 2 || game.code(tile) == game::Bomb) {
                game.clickTile(tile);
                ++moves;
            }
        }
    }
    state.counters["moves/game"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
}
BENCHMARK(WholeRandomGameAtLevel5);

// The solver's list of moves on a dealt board: one group search from every tile not yet in a group.
void LegalMovesOnADealtBoard(benchmark::State& state) {
    const DealtBoard dealt = dealtBoard();
    CountingWindow window;
    game::Game game(window);
    game.loadPosition(dealt.position);
    const game::Position position = game.position();
    for (auto _ : state) benchmark::DoNotOptimize(game::legalMoves(position).size());
}
BENCHMARK(LegalMovesOnADealtBoard);

// The hint's search on one thread with a fixed number of playouts and no time limit, so that every
// run does the same work: the group searches, moves and playouts of a real hint.
void HintSearchOnOneThread(benchmark::State& state) {
    const DealtBoard dealt = dealtBoard();
    CountingWindow window;
    game::Game game(window);
    game.loadPosition(dealt.position);
    game::HintOptions options;
    options.threads = 1;
    options.playoutsPerMove = 4;
    options.seconds = 1e6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::bestMove(game.position(), game.rules(), options));
    }
    state.SetLabel("4 whole-game playouts per move of a dealt level-5 board");
}
BENCHMARK(HintSearchOnOneThread)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
