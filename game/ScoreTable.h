// The table of the ten best scored games of each level, kept in a group of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameServices.h"

namespace game {

inline constexpr int ScoreTableSize = 10;
inline constexpr std::string_view ScoreGroup = "Scores";  // the group beside [Zelvo]

// One game of the table. `when` is the local date and time of its end, "YYYY-MM-DD HH:MM".
// A game of a numbered deal also keeps the number and its moves as a play record (see
// PlayRecord.h), from which it can be replayed; entries written before they were kept have
// deal 0 and no play.
struct ScoreEntry {
    int score = 0;
    std::string when;
    int moves = 0;
    int deal = 0;
    std::string play;

    bool operator==(const ScoreEntry&) const = default;
};

// The key of rank 1 to 10 of a level in the score group: "Shapes5.1" and so on.
std::string scoreEntryKey(int level, int rank);

// "1234 2026-12-30 09:10 57": score, date, time, moves; then, for a numbered deal, the deal
// number and the play record: "1234 2026-12-30 09:10 57 80514 AkBk*Cj". Anything else reads as
// no entry; a play record is read as it stands and only checked when it is replayed.
std::string formatScoreEntry(const ScoreEntry& entry);
std::optional<ScoreEntry> parseScoreEntry(std::string_view text);

std::string scoreTime(const LocalDateTime& when);

// The level's table, best first; entries that cannot be read are left out.
std::vector<ScoreEntry> readScoreTable(GameServices& services, int level);

// Puts a finished game into the level's table: behind the games of an equal score, which came
// first. Returns its rank, 1 to 10, or nothing when it did not make the table (which is then not
// written).
std::optional<int> enterScoreTable(GameServices& services, int level, const ScoreEntry& entry);

}  // namespace game
