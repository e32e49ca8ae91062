// Reading, writing and ranking the score table of a level.
#include "game/ScoreTable.h"

#include <algorithm>
#include <cstdio>

#include "game/DealNumbers.h"
#include "game/PlayRecord.h"
#include "game/Words.h"

namespace game {

namespace {

// Stays below the largest 32-bit int, 2147483647, so an accepted number fits the entry's int
// fields.
constexpr int MaxCount = 2'000'000'000;

int daysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A century year is a leap year only when 400 divides it: 2000 has 29 February, 1900 does not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month must already be 1 to 12, as it indexes the array.
    return month == 2 && leap ? 29 : Days[month - 1];
}

// A day that the month has: 2026-02-30 is as unreadable as 2026-13-01.
bool isDate(std::string_view text) {
    int year = 0, month = 0, day = 0;
    // The order matters: the length is checked before characters are indexed, and year and month
    // are parsed before daysInMonth uses them for the day's upper limit.
    return text.size() == 10 && text[4] == '-' && text[7] == '-' &&
           parseWholeNumber(text.substr(0, 4), 0, 9999, year) &&
           parseWholeNumber(text.substr(5, 2), 1, 12, month) &&
           parseWholeNumber(text.substr(8, 2), 1, daysInMonth(year, month), day);
}

bool isTime(std::string_view text) {
    int hour = 0, minute = 0;
    return text.size() == 5 && text[2] == ':' && parseWholeNumber(text.substr(0, 2), 0, 23, hour) &&
           parseWholeNumber(text.substr(3, 2), 0, 59, minute);
}

}  // namespace

std::string scoreEntryKey(int level, int rank) {
    return "Shapes" + std::to_string(level) + "." + std::to_string(rank);
}

std::string formatScoreEntry(const ScoreEntry& entry) {
    std::string text =
        std::to_string(entry.score) + " " + entry.when + " " + std::to_string(entry.moves);
    // The reader tells the two forms apart by their word count, 4 or 6. An empty play record would
    // leave 5 words and make the entry unreadable, so NoPlay stands in its place.
    if (entry.deal > 0) {
        text += " " + std::to_string(entry.deal) + " " +
                (entry.play.empty() ? std::string(NoPlay) : entry.play);
    }
    return text;
}

std::optional<ScoreEntry> parseScoreEntry(std::string_view text) {
    const auto words = splitWords(text);
    ScoreEntry entry;
    if ((words.size() != 4 && words.size() != 6) ||
        !parseWholeNumber(words[0], 0, MaxCount, entry.score) || !isDate(words[1]) ||
        !isTime(words[2]) || !parseWholeNumber(words[3], 0, MaxCount, entry.moves)) {
        return std::nullopt;
    }
    if (words.size() == 6) {
        if (!parseWholeNumber(words[4], FirstDealNumber, LastDealNumber, entry.deal)) {
            return std::nullopt;
        }
        entry.play = words[5] == NoPlay ? std::string() : std::string(words[5]);
    }
    entry.when = std::string(words[1]) + " " + std::string(words[2]);
    return entry;
}

std::string scoreTime(const LocalDateTime& when) {
    char text[32];
    // The remainder keeps the year within four digits, the width that isDate demands when the
    // entry is read back.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", when.year % 10000, when.month,
                  when.day, when.hour, when.minute);
    return text;
}

std::vector<ScoreEntry> readScoreTable(GameServices& services, int level) {
    std::vector<ScoreEntry> table;
    for (int rank = 1; rank <= ScoreTableSize; ++rank) {
        // Absent and unreadable ranks are skipped and the rest close up, so an entry's place in
        // the result can differ from the rank in its key.
        if (auto entry =
                parseScoreEntry(services.readScoreSetting(scoreEntryKey(level, rank), ""))) {
            table.push_back(std::move(*entry));
        }
    }
    // A hand-edited table may be out of order: stable, so equal scores keep their places.
    std::stable_sort(table.begin(), table.end(),
                     [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; });
    return table;
}

std::optional<int> enterScoreTable(GameServices& services, int level, const ScoreEntry& entry) {
    std::vector<ScoreEntry> table = readScoreTable(services, level);
    // Passing equal scores as well puts the new game behind them: with 900, 700, 700, 500 in the
    // table, a new 700 stops at place 3 and gets rank 4.
    std::size_t place = 0;
    while (place < table.size() && table[place].score >= entry.score) ++place;
    // Reached only when ten entries are all at least as good; a shorter table takes any score at
    // its end.
    if (place >= static_cast<std::size_t>(ScoreTableSize)) return std::nullopt;
    table.insert(table.begin() + static_cast<std::ptrdiff_t>(place), entry);
    // Ten entries and the new one make eleven, so the lowest drops out. It is never the new one,
    // whose place is at most 9.
    if (table.size() > static_cast<std::size_t>(ScoreTableSize)) table.pop_back();
    // Every rank is written again, not just those from the new place down, because reading may
    // have closed gaps or changed the order of the stored entries.
    for (int rank = 1; rank <= ScoreTableSize; ++rank) {
        const std::size_t at = static_cast<std::size_t>(rank - 1);
        const std::string key = scoreEntryKey(level, rank);
        if (at < table.size()) {
            services.writeScoreSetting(key, formatScoreEntry(table[at]));
        } else if (!services.readScoreSetting(key, "").empty()) {
            services.writeScoreSetting(key, "");  // a hand-edited gap would show an entry twice
        }
    }
    return static_cast<int>(place) + 1;
}

}  // namespace game
