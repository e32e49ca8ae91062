// Builds the score page's address: time stamp, check number and query.
#include "game/ScoreAddress.h"

#include <chrono>
#include <cstdio>

namespace game {

// Whole days from 30 December 1899, the automation date's day 0, in the proleptic Gregorian
// calendar; the time of day is the fraction.
double automationDate(const LocalDateTime& when) {
    using namespace std::chrono;
    constexpr sys_days DayZero = year{1899} / December / 30;
    // The conversion to sys_days does not refuse a bad date: a day past the month's end runs on
    // into the next month, so the caller must pass a real one.
    const sys_days day = year{when.year} / month{static_cast<unsigned>(when.month)} /
                         static_cast<unsigned>(when.day);
    // The decimal constants keep this out of whole-number division: 18:00:00 is 64800 / 86400 =
    // 0.75.
    const double fraction = (when.hour * 3600.0 + when.minute * 60.0 + when.second) / 86400.0;
    return static_cast<double>((day - DayZero).count()) + fraction;
}

std::string timeStampText(double date, std::string_view decimalSeparator) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", date);
    std::string text = buffer;
    // A date at exactly midnight prints without a point, so there is nothing to replace.
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalSeparator);
    }
    return text;
}

int checkNumber(std::string_view checkText) {
    long long sum = 0;
    // Where char is signed, bytes from 128 up would be subtracted without the cast. "AB1" gives 65
    // + 66 + 49 = 180.
    for (const char c : checkText) sum += static_cast<unsigned char>(c);
    return static_cast<int>(sum);
}

std::string scoreAddress(std::string_view base, const ScoreSubmission& submission,
                         const LocalDateTime& when, std::string_view decimalSeparator) {
    const std::string stamp = timeStampText(automationDate(when), decimalSeparator);
    const std::string level = std::to_string(submission.level);
    const std::string score = std::to_string(submission.score);
    // The check text takes the title with its spaces as they are, not the "+" form sent as
    // GameName, and the very stamp sent as GameID. The separator counts too: a comma adds 44 where
    // a point adds 46.
    std::string checkText(submission.title);
    checkText += level + score + stamp;
    checkText += submission.versionText;

    std::string gameName(submission.title);
    for (char& c : gameName) {
        if (c == ' ') c = '+';
    }
    std::string address(base);
    address += "/games/addscore.asp?GameName=" + gameName;
    address += "&GameLevel=" + level;
    address += "&Score=" + score;
    address += "&GameID=" + stamp;
    address += "&GameCode=" + std::to_string(checkNumber(checkText));
    address += "&Version=";
    address += submission.versionText;
    return address;
}

}  // namespace game
