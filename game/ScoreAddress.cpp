// Builds the score page's address: time stamp, check number and query.
#include "game/ScoreAddress.h"

#include <cstdio>

namespace game {

namespace {

// Days from 1 January 1970 for a civil date (proleptic Gregorian calendar).
long long daysFromCivil(int year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

double automationDate(const LocalDateTime& when) {
    const long long days =
        daysFromCivil(when.year, when.month, when.day) - daysFromCivil(1899, 12, 30);
    const double fraction = (when.hour * 3600.0 + when.minute * 60.0 + when.second) / 86400.0;
    return static_cast<double>(days) + fraction;
}

std::string timeStampText(double date, std::string_view decimalSeparator) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", date);
    std::string text = buffer;
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalSeparator);
    }
    return text;
}

int checkNumber(std::string_view checkText) {
    long long sum = 0;
    for (const char c : checkText) sum += static_cast<unsigned char>(c);
    return static_cast<int>(sum);
}

std::string scoreAddress(std::string_view base, const ScoreSubmission& submission,
                         const LocalDateTime& when, std::string_view decimalSeparator) {
    const std::string stamp = timeStampText(automationDate(when), decimalSeparator);
    const std::string level = std::to_string(submission.level);
    const std::string score = std::to_string(submission.score);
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
