// The reading rules of the settings store: leading numbers and the stored level.
#include "game/Settings.h"

#include <cctype>
#include <climits>
#include <cmath>

#include "game/Board.h"
#include "game/GameServices.h"

namespace game {

std::string bestKey(int level) { return std::string(settings::BestPrefix) + std::to_string(level); }

double leadingNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    double sign = 1;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        if (text[at] == '-') sign = -1;
        ++at;
    }
    double value = 0;
    bool digits = false;
    // Reading stops at the first character that does not fit, without an error: "12abc" reads as
    // 12 and "1e5" as 1.
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        value = value * 10 + (text[at] - '0');
        digits = true;
        ++at;
    }
    // Only "." starts a fraction, so "2,5" reads as 2. "12.75" adds 7 * 0.1 and 5 * 0.01 to 12,
    // and ".5" is accepted without a digit before the point.
    if (at < text.size() && text[at] == '.') {
        ++at;
        double scale = 0.1;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            value += (text[at] - '0') * scale;
            scale /= 10;
            digits = true;
            ++at;
        }
    }
    return digits ? sign * value : 0;
}

std::optional<int> leadingInteger(std::string_view text) {
    // Truncation goes towards zero: "-1.9" becomes -1.
    const double value = std::trunc(leadingNumber(text));
    // The range is checked while the value is still a double, since converting one that does not
    // fit an int is undefined. A very long run of digits can even reach infinity.
    if (!std::isfinite(value) || value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

bool readFlag(GameServices& services, const SettingKey& setting) {
    return leadingNumber(services.readSetting(setting.key, setting.fallback)) != 0;
}

int storedLevel(std::string_view text) {
    const auto level = leadingInteger(text);
    // The empty result is tested first, as the comparisons read the number. "2.9" truncates to 2
    // and so selects the default.
    if (!level || *level < MinLevel || *level > MaxLevel) return DefaultLevel;
    return *level;
}

int storedAnimationSpeed(std::string_view text) {
    constexpr int Blink = 0;
    constexpr int Fast = 1;
    constexpr int Slow = 3;
    const auto speed = leadingInteger(text);
    if (!speed || *speed < Blink || *speed > Slow) return Fast;
    return *speed;
}

std::string siteBase(std::string_view stored) {
    // "https://" alone keeps its slashes: they belong to the scheme, not to a path.
    while (stored.ends_with('/') && !stored.ends_with("://")) {
        stored.remove_suffix(1);
    }
    return std::string(stored);
}

}  // namespace game
