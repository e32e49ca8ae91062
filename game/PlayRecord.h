// The moves of a game as a short text, kept in its score-table entry so that it can be replayed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Each move that removed tiles is two letters: the column 'A' to 'R' and the row 'a' to 'k' of
// the tile whose hover marked the group (the bomb's own tile for a blast). '*' stands where the
// bomb's blink drew the shape the bomb clears: that draw comes between moves, and the refills
// after it depend on it. A game without any of these is written "-".
inline constexpr char BombShapeChosen = '*';
inline constexpr std::string_view NoPlay = "-";

std::string playStepText(int tile);

// One step of a replay: a move on `tile`, or (tile -1) the blink's draw of the bomb's shape.
struct PlayStep {
    int tile = -1;

    bool operator==(const PlayStep&) const = default;
};

// Nothing when the text is no play record (a letter out of range, a column without its row).
std::optional<std::vector<PlayStep>> parsePlayRecord(std::string_view text);

}  // namespace game
