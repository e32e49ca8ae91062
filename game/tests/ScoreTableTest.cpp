// The score table of each level: its entries as stored text, its ranking and a game's entry.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "RecordingWindow.h"
#include "game/ScoreTable.h"

namespace game::testing {
namespace {

// A stored text and what reading it must give; `nullopt` means that the text is refused.
struct EntryCase {
    const char* text;
    std::optional<ScoreEntry> entry;
};

class StoredEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(StoredEntry, ReadsOnlyWhatTheTableWrites) {
    EXPECT_EQ(parseScoreEntry(GetParam().text), GetParam().entry);
}

// A text holds score, date, time and moves, optionally followed by a deal number and the play,
// where "-" reads as an empty play. A deal written as 0 is refused, and so is 2147483648, one more
// than the largest 32-bit int. February 29 passes in 2028 and 2000 but not in 2026 or in 1900, a
// century year not divisible by 400.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredEntry,
    ::testing::Values(
        EntryCase{"1234 2026-12-30 09:05 57", ScoreEntry{1234, "2026-12-30 09:05", 57, 0, ""}},
        EntryCase{"0 2002-06-01 23:59 0", ScoreEntry{0, "2002-06-01 23:59", 0, 0, ""}},
        EntryCase{"1234 2026-12-30 09:05 2 2147483647 AkB*c",
                  ScoreEntry{1234, "2026-12-30 09:05", 2, 2147483647, "AkB*c"}},
        EntryCase{"0 2026-12-30 09:05 0 17 -", ScoreEntry{0, "2026-12-30 09:05", 0, 17, ""}},
        EntryCase{"12 2026-12-30 09:05 3 0 Ak", std::nullopt},
        EntryCase{"12 2026-12-30 09:05 3 2147483648 Ak", std::nullopt}, EntryCase{"", std::nullopt},
        EntryCase{"-5 2026-12-30 09:05 3", std::nullopt},
        EntryCase{"12 2026-13-30 09:05 3", std::nullopt},
        EntryCase{"12 2026-02-30 09:05 3", std::nullopt},
        EntryCase{"12 2026-04-31 09:05 3", std::nullopt},
        EntryCase{"12 2026-02-29 09:05 3", std::nullopt},
        EntryCase{"12 1900-02-29 09:05 3", std::nullopt},
        EntryCase{"12 2028-02-29 09:05 3", ScoreEntry{12, "2028-02-29 09:05", 3, 0, ""}},
        EntryCase{"12 2000-02-29 09:05 3", ScoreEntry{12, "2000-02-29 09:05", 3, 0, ""}},
        EntryCase{"12 2026-12-31 09:05 3", ScoreEntry{12, "2026-12-31 09:05", 3, 0, ""}},
        EntryCase{"12 2026-12-30 24:00 3", std::nullopt},
        EntryCase{"12 2026-12-30 09:05", std::nullopt},
        EntryCase{"12 2026-12-30 09:05 3 extra", std::nullopt},
        EntryCase{"99999999999 2026-12-30 09:05 3", std::nullopt},
        EntryCase{"@Invalid()", std::nullopt}));

TEST(ScoreTable, EntriesWriteAsTheyRead) {
    // The time is cut to the minute, so the 5.5 seconds are dropped, and single digits are padded
    // to two.
    const ScoreEntry entry{77618, scoreTime({2026, 1, 2, 3, 4, 5.5}), 12, 0, ""};
    EXPECT_EQ(entry.when, "2026-01-02 03:04");
    // Deal 0 means no numbered deal, and the text then ends after the moves.
    EXPECT_EQ(formatScoreEntry(entry), "77618 2026-01-02 03:04 12");
    EXPECT_EQ(parseScoreEntry(formatScoreEntry(entry)), entry);
    // With a deal number the play is part of the entry as well, and an empty play must come back
    // as empty just as a filled one does.
    for (const ScoreEntry& numbered : {ScoreEntry{5, "2026-01-02 03:04", 0, 9, ""},
                                       ScoreEntry{5, "2026-01-02 03:04", 3, 9, "Ak*BcRk"}}) {
        EXPECT_EQ(parseScoreEntry(formatScoreEntry(numbered)), numbered);
    }
}

// Fills the level 5 table by writing the settings map directly, so that the log stays empty and a
// test can check that no score was written.
RecordingWindow tableOf(std::initializer_list<int> scores) {
    RecordingWindow window;
    int rank = 1;
    for (const int score : scores) {
        // Since C++17 the right side of an assignment is evaluated first, so the entry gets `rank`
        // before it is raised: the first score is stored under rank 1 with 1 move.
        window.scoreSettings[scoreEntryKey(5, rank++)] =
            formatScoreEntry({score, "2026-01-01 10:00", rank, 0, ""});
    }
    return window;
}

TEST(ScoreTable, ANewGameGoesBehindEqualScores) {
    RecordingWindow window = tableOf({50, 30, 30, 10});
    const ScoreEntry entry{30, "2026-12-30 09:05", 4, 0, ""};
    // The new 30 ranks behind both stored 30s, which makes it fourth and pushes the 10 down to
    // fifth.
    EXPECT_EQ(enterScoreTable(window, 5, entry), 4);
    const auto table = readScoreTable(window, 5);
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[3], entry);
    EXPECT_EQ(table[4].score, 10);
}

TEST(ScoreTable, AFullTableKeepsTheTenBest) {
    RecordingWindow window = tableOf({100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
    // This 10 would rank behind the stored 10, in eleventh place, so it is turned away and nothing
    // is written.
    EXPECT_EQ(enterScoreTable(window, 5, {10, "2026-12-30 09:05", 1, 0, ""}), std::nullopt);
    EXPECT_TRUE(window.operations("score").empty());
    // 55 goes in behind 60 as number 6; the scores from 50 down move one place, and the old 10
    // drops out, leaving 20 last.
    EXPECT_EQ(enterScoreTable(window, 5, {55, "2026-12-30 09:05", 1, 0, ""}), 6);
    const auto table = readScoreTable(window, 5);
    ASSERT_EQ(table.size(), 10u);
    EXPECT_EQ(table[5].score, 55);
    EXPECT_EQ(table[9].score, 20);
}

// A hand-edited table: unreadable entries are left out, the order is mended, no entry doubles.
TEST(ScoreTable, AHandEditedTableIsReadSafely) {
    RecordingWindow window;
    window.scoreSettings[scoreEntryKey(5, 1)] = "10 2026-01-01 10:00 2";
    window.scoreSettings[scoreEntryKey(5, 2)] = "not an entry";
    // Ranks 3 to 6 are missing here, and the entry under rank 7 must still be found: a gap does
    // not end the reading.
    window.scoreSettings[scoreEntryKey(5, 7)] = "40 2026-01-01 10:00 2";
    const auto table = readScoreTable(window, 5);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].score, 40);
    EXPECT_EQ(enterScoreTable(window, 5, {20, "2026-12-30 09:05", 1, 0, ""}), 2);
    const auto after = readScoreTable(window, 5);
    // The 40 was stored under rank 7 and now belongs to rank 1. If its old text were still read,
    // the table would have four entries.
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].score, 40);
    EXPECT_EQ(after[1].score, 20);
    EXPECT_EQ(after[2].score, 10);
    // Each level has keys of its own, so what was entered for level 5 does not show up at level 6.
    EXPECT_TRUE(readScoreTable(window, 6).empty());
}

TEST(ScoreTable, AScoredGameEntersItAndSaysSoAfterTheGameOverQuestion) {
    RecordingWindow window;
    window.clock = {2026, 12, 30, 9, 5, 0};
    Game game(window);
    // Removing the 1s scores (2 - 1) squared = 1 and the columns close up, which brings the 2s to
    // column 0. The second click on the same cell therefore takes them for 1 more point, and 3 4
    // is left with no move: score 2 after 2 moves.
    game.loadPosition(position(bottomRows({"112234"})));
    game.hoverTile(cellIndex(0, 10));
    window.click(game, cellIndex(0, 10));
    game.hoverTile(cellIndex(0, 10));
    window.click(game, cellIndex(0, 10));
    ASSERT_TRUE(game.gameOver());
    EXPECT_EQ(window.scoreSettings[scoreEntryKey(5, 1)], "2 2026-12-30 09:05 2");
    const std::string entered =
        "message Your score is number 1 in the table of best scores for 5 shapes.";
    EXPECT_EQ(window.operations("message"), std::vector<std::string>{entered});
    const auto all = window.operations();
    const auto question = std::find_if(all.begin(), all.end(), [](const std::string& operation) {
        return operation.rfind("question Game Over!", 0) == 0;
    });
    // The places in the log are compared. A missing question would give the end of the log, which
    // is not below the message's place, so the check fails then too.
    EXPECT_LT(question - all.begin(), std::find(all.begin(), all.end(), entered) - all.begin());
    EXPECT_EQ(window.settings["Best5"], "2");
}

}  // namespace
}  // namespace game::testing
