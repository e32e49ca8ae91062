// Scripted play: the event lines and the state text that other tools read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "game/PositionText.h"
#include "game/ScoreTable.h"
#include "game/tests/NumberedDeals.h"
#include "terminal/Commands.h"

namespace terminal {
namespace {

// Plays short scripts on small hand-written boards and compares the printed text, often to the
// last character. A ScriptedGame joins the settings, window, game and command runner to one output
// stream, and each run returns what was printed since the run before. The tests then check the
// game's own state or its stored scores where the text alone does not show them. An empty row is
// 18 dots, one for each column, and tests put their tiles in the lowest rows, so row 10 is the one
// they usually hover and click.
const std::string EmptyRow = "..................\n";

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

std::string emptyRows(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += EmptyRow;
    return text;
}

// Members are built in the order they are declared: the stream and the settings come before the
// window that takes them, the window before the game, and the game before the runner. Changing
// that order would hand a constructor something not yet built.
struct ScriptedGame {
    explicit ScriptedGame(const std::string& board)
        : settings(platform::settings::SettingsStore::inFile(
              std::filesystem::path(std::getenv("HOME")) / "script.conf", "Zelvo")),
          window(settings, out, 42),
          game(window),
          commands(game, window, out) {
        // std::get throws when the parser returned an error instead of a position, so a mistyped
        // board fails its test at once. The game starts with 5 shapes, which is why later texts
        // name Best5 and "5 shapes".
        game.loadPosition(std::get<game::StartPosition>(game::parsePosition(board, 5)));
        window.setVisible(true);
        // Drops whatever loading and showing printed, so the first run returns only its own lines.
        out.str("");
    }

    // Runs the script's lines and returns what they printed; errors show as "ERROR ..." lines.
    std::string run(const std::string& script) {
        std::istringstream lines(script);
        std::string line;
        while (std::getline(lines, line)) {
            const CommandOutcome outcome = commands.run(line);
            // Errors go into the same stream as the events, so the returned text keeps the order
            // in which both happened.
            if (!outcome.error.empty()) out << "ERROR " << outcome.error << '\n';
        }
        const std::string printed = out.str();
        out.str("");
        return printed;
    }

    std::ostringstream out;
    platform::settings::SettingsStore settings;
    TextWindow window;
    game::Game game;
    CommandRunner commands;
};

TEST(Script, PrintsTheStateExactly) {
    // The counters follow from this board: six tiles in the last row and one in reserve give
    // left=7, and the two 1s under the hover give the two stars and markcount=2.
    ScriptedGame play("reserves 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n" + emptyRows(10) +
                      "11B3W0............\n");
    EXPECT_EQ(play.run("hover 0 10\nstate\n"),
              "board\n" + emptyRows(10) + "11B3W0............\n" + "marks\n" + emptyRows(10) +
                  "**................\n"
                  "reserves 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
                  "counters left=7 play=0 score=0 best=0\n"
                  "flags over=0 markcount=2 groupshape=1 bombshape=0 bombslot=32\nend\n");
}

TEST(Script, PrintsEveryEventOfAGameThatEnds) {
    // Taking the pair of 1s scores 1 and leaves a 2 beside a 3, which is no group, so the first
    // click already ends the game.
    ScriptedGame play(emptyRows(10) + "1123..............\n");
    const std::string printed = play.run("answer yes\nhover 0 10\nclick 0 10\nclick 0 10\n");
    const std::string expected =
        "sound: Move Shapes\n"
        "setting: Best5=1\n"
        "sound: Game Over\n"
        "question: Game Over!\\r\\rYour final score is 1\\r\\r\\rSave your score on the web?\n"
        "answer: yes\n"
        "open: https://www.example.com/games/addscore.asp?GameName=Zelvo&GameLevel=5&Score=1"
        "&GameID=";
    // The comparison stops right after "GameID=", so the id itself is not fixed here; the version
    // that closes the address is looked for separately.
    EXPECT_EQ(printed.substr(0, expected.size()), expected);
    EXPECT_NE(printed.find("&Version=1.3\n"), std::string::npos);
    EXPECT_EQ(printed.back(), '\n');
    EXPECT_NE(printed.find("\nmessage: Your score is number 1 in the table of best scores for 5 "
                           "shapes.\n"),
              std::string::npos);
    // Carriage returns are printed as a backslash and an r, so each event stays on one line. The
    // seven are two sounds, setting, question, answer, open and message.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 7);  // the last click did nothing
}

TEST(Script, UndoAndRedoMakeAPracticeGameThatStoresNothing) {
    ScriptedGame play(emptyRows(10) + "11223.............\n");
    const std::string hovered = play.run("hover 0 10\nstate\n");
    std::string moved = play.run("click 0 10\nstate\n");
    // Cuts off the click's sound line, since redo brings back the same state without printing one.
    moved = moved.substr(moved.find("board"));
    // The position comes back with the marks of the clicked group.
    EXPECT_EQ(play.run("undo\nstate\n"), "practice: yes\n" + hovered);
    // A practice game shows the stored best instead of the score it reached.
    const std::regex best(" best=[0-9]+");
    EXPECT_EQ(std::regex_replace(play.run("redo\nstate\n"), best, ""),
              std::regex_replace(moved, best, ""));
    // The 2s have moved to column 0 after the first group went, so the same cell is clicked again.
    // Each pair scores 1, which makes the final score 2, and the 3 that is left ends the game.
    play.run("hover 0 10\n");
    const std::string ending = play.run("click 0 10\n");
    EXPECT_EQ(ending,
              "sound: Move Shapes\n"
              "sound: Game Over\n"
              "message: Game Over!\\r\\rYour final score is 2\\r\\r\\rThis was a practice game: a "
              "move was taken back, so no best score is stored and the score cannot be saved on "
              "the web.\n");
    EXPECT_EQ(play.run("undo extra\n"), "ERROR unknown command 'undo extra'\n");
    EXPECT_EQ(play.run("deal\n").substr(0, 13), "sound: Reset\n");
}

TEST(Script, BombBlinkAndBlastPrintTheirPauses) {
    ScriptedGame play(emptyRows(10) + "B11...............\n");
    EXPECT_EQ(play.run("tick\nhover 0 10\ntick\ntick\ntick\n"), "");
    // The ticks print nothing, so the blinking can only be seen in the game's state.
    EXPECT_NE(play.game.bombShape(), 0);
    const std::string printed = play.run("click 0 10\n");
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // these lines.
    EXPECT_EQ(printed.rfind("pause: 0.1\nsound: Explosion\npause: 0.1\npause: 0.01\n", 0), 0u);
}

// "deal N" gives the numbered deal's board and refills at every level, as in the window.
TEST(Script, ANumberedDealIsTheSameBoardAsEverywhere) {
    for (const game::testing::NumberedDealCase& known : game::testing::knownDeals()) {
        SCOPED_TRACE("level " + std::to_string(known.level));
        // Each level starts from a fresh game on an empty board, so nothing is carried over from
        // the level before.
        ScriptedGame play(emptyRows(11));
        const std::string printed = play.run("level " + std::to_string(known.level) + "\ndeal " +
                                             std::to_string(game::testing::KnownDeal) + "\n");
        EXPECT_NE(printed.find("deal: 1234567\n"), std::string::npos);
        EXPECT_EQ(game::testing::boardCodes(play.game), known.dealt);
        for (int move = 0; move < game::testing::KnownDealMoves; ++move) {
            const int tile = game::testing::firstGroupTile(play.game);
            // A negative tile means that no group is left, so a deal may end before all the moves
            // are made; the expected values then describe that final board.
            if (tile < 0) break;
            const std::string cell =
                std::to_string(game::columnOf(tile)) + " " + std::to_string(game::rowOf(tile));
            play.run("hover " + cell + "\nclick " + cell + "\n");
        }
        EXPECT_EQ(game::testing::boardCodes(play.game), known.afterMoves);
        EXPECT_EQ(play.game.totalScore(), known.score);
    }
}

// "hint" prints the group it marks; the game becomes practice, and a board without a move says so.
TEST(Script, HintPrintsAndMarksItsGroup) {
    // The 3 above the pair does not belong to the group: the hint names cell 0 10 and marks that
    // cell and its right neighbour.
    ScriptedGame play(emptyRows(9) + "3.................\n" + "112...............\n");
    EXPECT_EQ(play.run("hint\n"), "hint: 0 10\npractice: yes\n");
    EXPECT_TRUE(play.game.practice());
    EXPECT_EQ(play.game.markCount(), 2);
    EXPECT_TRUE(play.game.marked(game::cellIndex(1, 10)));
    ScriptedGame stuck(emptyRows(10) + "12................\n");
    EXPECT_EQ(stuck.run("hint\nhint extra\n"), "hint: none\nERROR unknown command 'hint extra'\n");
    // A hint that finds nothing gives no help, so the game still counts as a normal one.
    EXPECT_FALSE(stuck.game.practice());
}

// "replay R" plays a stored game again to its score and stores nothing; an edited entry is
// refused with the message.
TEST(Script, ReplayPlaysAStoredGameAndRefusesAnEditedOne) {
    const game::ScoreEntry entry = game::testing::largestGroupGame(6, 31337, "2026-12-30 09:05");
    game::ScoreEntry edited = entry;
    // Without its first two characters the recorded play no longer leads to the stored score.
    edited.play.erase(0, 2);
    ScriptedGame play(emptyRows(10) + "11................\n");
    play.window.writeScoreSetting(game::scoreEntryKey(6, 1), game::formatScoreEntry(entry));
    play.window.writeScoreSetting(game::scoreEntryKey(6, 2), game::formatScoreEntry(edited));
    // A short entry written by hand: the table keeps it, as the size of 3 at the end shows, but
    // replaying it is refused like the edited one.
    play.window.writeScoreSetting(game::scoreEntryKey(6, 3), "12 2026-12-29 21:00 8");
    // Ranks are looked up in the table of the current level, and the game was loaded with 5
    // shapes, so the level must change before the replay.
    play.run("level 6\n");
    const std::string printed = play.run("replay 1\n");
    EXPECT_NE(printed.find("deal: 31337\n"), std::string::npos);
    // Taking the text from the last "replay:" to the end also checks that nothing is printed after
    // the score.
    EXPECT_EQ(printed.substr(printed.rfind("replay:")),
              "replay: " + std::to_string(entry.score) + "\n");
    EXPECT_EQ(printed.find("setting:"), std::string::npos);
    EXPECT_EQ(printed.find("question:"), std::string::npos);
    EXPECT_EQ(countOf(printed, "sound: Move Shapes\n") + countOf(printed, "sound: Explosion\n"),
              static_cast<std::size_t>(entry.moves));  // every move is shown
    EXPECT_TRUE(play.game.gameOver());
    EXPECT_EQ(play.game.totalScore(), entry.score);
    // Rank 4 is allowed but has no entry, while 11 is outside the range, so the two get different
    // messages.
    EXPECT_EQ(play.run("replay 2\nreplay 3\nreplay 4\nreplay 11\n"),
              "ERROR This replay does not match its score\n"
              "ERROR This replay does not match its score\n"
              "ERROR no entry 4 for 6 shapes\n"
              "ERROR replay wants a rank from 1 to 10\n");
    EXPECT_EQ(game::readScoreTable(play.window, 6).size(), 3u);
}

// "demo" plays the game to its end with the hint; it stores nothing and shows no message.
TEST(Script, DemoPlaysToTheEndAndStoresNothing) {
    // Twelve tiles, four of each shape, that three moves can clear: once the 1s are gone the 2s
    // fall and slide together, and then the 3s.
    ScriptedGame play(emptyRows(8) + "123...............\n" + "123...............\n" +
                      "112233............\n");
    const auto tableBefore = game::readScoreTable(play.window, 5);
    const std::string printed = play.run("demo\n");
    EXPECT_TRUE(play.game.gameOver());
    EXPECT_EQ(play.game.shapesRemaining(), 0);
    // The eighth colon belongs to the practice line: 1 + 3 + 4 = 8.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), ':'), 8);  // three hints, four sounds
    EXPECT_EQ(printed.rfind("practice: yes\nhint: ", 0), 0u);
    for (const char* kept : {"setting:", "question:", "message:"}) {
        EXPECT_EQ(printed.find(kept), std::string::npos) << kept;
    }
    EXPECT_EQ(game::readScoreTable(play.window, 5), tableBefore);
}

TEST(Script, BadCommandsAreReportedAndSkipped) {
    ScriptedGame play(emptyRows(10) + "11................\n");
    // Thirteen lines give eleven errors, because the comment and the blank line are passed over
    // silently. 2147483648 is one more than the largest number allowed.
    EXPECT_EQ(play.run("jump\nhover 18 0\nclick 0\nlevel 11\nlevel x\nanswer maybe\ndeal now\n"
                       "deal 0\ndeal 2147483648\ndeal 5 6\n"
                       "hover -1 3\n# a comment\n\n"),
              "ERROR unknown command 'jump'\n"
              "ERROR hover wants a column 0 to 17 and a row 0 to 10\n"
              "ERROR click wants a column 0 to 17 and a row 0 to 10\n"
              "ERROR level wants one number from 3 to 10\n"
              "ERROR level wants one number from 3 to 10\n"
              "ERROR answer wants yes or no\n"
              "ERROR deal wants no number or one from 1 to 2147483647\n"
              "ERROR deal wants no number or one from 1 to 2147483647\n"
              "ERROR deal wants no number or one from 1 to 2147483647\n"
              "ERROR deal wants no number or one from 1 to 2147483647\n"
              "ERROR hover wants a column 0 to 17 and a row 0 to 10\n");
}

TEST(Script, LevelStoresTheSettingAndDealsWithASound) {
    ScriptedGame play(emptyRows(10) + "11................\n");
    EXPECT_EQ(play.run("level 8\n"), "setting: Shapes=8\nsound: Reset\n");
    // The count includes the reserves, since 11 rows of 18 columns hold only 198 tiles.
    EXPECT_EQ(play.game.shapesRemaining(), 342);
}

}  // namespace
}  // namespace terminal
