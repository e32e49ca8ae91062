// The recording window of the game tests.
#include "RecordingWindow.h"

#include <stdexcept>

namespace game::testing {

// The text only replaces the last one kept for this counter and is not logged, so `operations`
// finds no counter changes and `clear` leaves the texts in place.
void RecordingWindow::setCounter(Counter counter, const std::string& text) {
    counters[counter] = text;
}

MoveSteps RecordingWindow::click(Game& game, int tile) {
    MoveSteps steps = game.clickTile(tile);
    // `std::to_string` writes six decimals and the first four characters are kept, so a pause of
    // 0.25 seconds is logged as "pause 0.25".
    game.showSteps(
        steps, [this](double seconds) { record("pause " + std::to_string(seconds).substr(0, 4)); });
    return steps;
}

bool RecordingWindow::askYesNo(const std::string& text) {
    record("question " + text);
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

std::string RecordingWindow::readSetting(std::string_view key, std::string_view fallback) {
    // `find` is used instead of `[]`, so that reading a missing key adds no empty entry to the map
    // a test looks at later.
    const auto found = settings.find(std::string(key));
    return found == settings.end() ? std::string(fallback) : found->second;
}

void RecordingWindow::writeSetting(std::string_view key, std::string_view value) {
    settings[std::string(key)] = std::string(value);
    record("setting " + std::string(key) + "=" + std::string(value));
}

std::string RecordingWindow::readScoreSetting(std::string_view key, std::string_view fallback) {
    const auto found = scoreSettings.find(std::string(key));
    return found == scoreSettings.end() ? std::string(fallback) : found->second;
}

void RecordingWindow::writeScoreSetting(std::string_view key, std::string_view value) {
    scoreSettings[std::string(key)] = std::string(value);
    record("score " + std::string(key) + "=" + std::string(value));
}

double RecordingWindow::random() {
    ++randomDraws;
    // A scripted value is handed out as it stands and leaves the seeded generator where it was.
    if (!randomValues.empty()) {
        const double value = randomValues.front();
        randomValues.pop_front();
        return value;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_random);
}

std::vector<std::string> RecordingWindow::operations(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& operation : m_log) {
        // Searching backwards from position 0 can match only at the start, so "mark" does not find
        // "unmark 3", and an empty prefix finds everything.
        if (operation.rfind(prefix, 0) == 0) found.push_back(operation);
    }
    return found;
}

StartPosition position(const std::string& text, int level) {
    auto parsed = parsePosition(text, level);
    // A mistyped board throws with its line number, so the test stops there instead of playing on
    // a wrong position.
    if (auto* error = std::get_if<PositionError>(&parsed)) {
        throw std::invalid_argument("line " + std::to_string(error->line) + ": " + error->message);
    }
    return std::get<StartPosition>(parsed);
}

}  // namespace game::testing
