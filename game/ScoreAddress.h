// The web address that sends a final score to the maker's score page.
#pragma once

#include <string>
#include <string_view>

#include "game/GameServices.h"

namespace game {

struct ScoreSubmission {
    std::string_view title;
    int level = 0;
    long long score = 0;
    std::string_view versionText;
};

// Days since 30 December 1899 with the time of day as fraction (an "automation date").
double automationDate(const LocalDateTime& when);

// The date written with up to 15 significant digits, no trailing zeros: 37408.5.
std::string timeStampText(double date, std::string_view decimalSeparator);

// The sum of the byte values of the text (UTF-8 here), as a 32-bit signed number.
int checkNumber(std::string_view checkText);

// base + "/games/addscore.asp?GameName=...&GameLevel=...&Score=...&GameID=...&GameCode=...
// &Version=...". Only the title's spaces are changed (to "+"); nothing else is escaped.
std::string scoreAddress(std::string_view base, const ScoreSubmission& submission,
                         const LocalDateTime& when, std::string_view decimalSeparator);

}  // namespace game
