// The texts the core builds: counters, setting numbers, the score address and the rules.
#include <gtest/gtest.h>

#include "game/Identity.h"
#include "game/NumberFormat.h"
#include "game/RulesText.h"
#include "game/ScoreAddress.h"
#include "game/Settings.h"

namespace game {
namespace {

// Checks the functions that turn counts, stored settings, dates and addresses into text, mostly
// with tables of inputs and expected results. The score address tests build on one another's
// parts: a date becomes a day number, the day number a stamp, and the stamp goes into both the
// check number and the address. No window or game is needed here.
TEST(Texts, CountsAreGroupedByThousands) {
    const struct {
        long long value;
        // A string rather than a char, because the no-break space of the last case takes two bytes
        // in UTF-8.
        const char* separator;
        const char* text;
    } cases[] = {{0, ",", "0"},
                 {999, ",", "999"},
                 {1000, ",", "1,000"},
                 {77618, ",", "77,618"},
                 {1234567, ".", "1.234.567"},
                 {-4321, ",", "-4,321"},
                 {100000, "\u00a0", "100\u00a0000"}};
    for (const auto& c : cases) EXPECT_EQ(formatCount(c.value, c.separator), c.text) << c.value;
}

// Reading skips leading blanks, accepts a sign and stops at the first character that does not fit,
// so " 7x" gives 7, "1e3" gives 1 and "on" gives 0. The level then drops the fraction, "3.9"
// giving 3, and falls back to 5 outside 3 to 10.
TEST(Texts, SettingsReadTheirLeadingNumber) {
    const struct {
        const char* text;
        double number;
        int level;
    } cases[] = {{"-1", -1, 5}, {"0", 0, 5}, {"8", 8, 8},  {"10", 10, 10}, {" 7x", 7, 7},
                 {"on", 0, 5},  {"", 0, 5},  {"2", 2, 5},  {"11", 11, 5},  {"3.9", 3.9, 3},
                 {"+4", 4, 4},  {"-", 0, 5}, {"1e3", 1, 5}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.number) << c.text;
        EXPECT_EQ(storedLevel(c.text), c.level) << c.text;
    }
    EXPECT_EQ(leadingInteger("2147483647"), 2147483647);
    // One above the largest 32-bit int gives no value instead of wrapping round.
    EXPECT_EQ(leadingInteger("2147483648"), std::nullopt);
    EXPECT_EQ(bestKey(10), "Best10");
}

TEST(Texts, ScoreAddressOfTheWorkedExample) {
    const LocalDateTime noon{2002, 6, 1, 12, 0, 0};
    // Days count from 30 December 1899 and the time is the fraction of a day, so noon adds 0.5.
    EXPECT_DOUBLE_EQ(automationDate(noon), 37408.5);
    EXPECT_EQ(timeStampText(37408.5, "."), "37408.5");
    // 1290 is the sum of the character codes: 528 for the name, 517 for the ten digits up to 37408
    // and 245 for ".51.3".
    EXPECT_EQ(checkNumber("Zelvo5123437408.51.3"), 1290);
    EXPECT_EQ(scoreAddress("https://www.example.com", {AppTitle, 5, 1234, VersionText}, noon, "."),
              "https://www.example.com/games/addscore.asp?GameName=Zelvo&GameLevel=5&Score=1234"
              "&GameID=37408.5&GameCode=1290&Version=1.3");
}

TEST(Texts, ScoreAddressKeepsSpacesInTheCheckAndUsesTheDecimalSeparator) {
    const LocalDateTime evening{2026, 12, 30, 18, 0, 0};
    const std::string address = scoreAddress("http://x", {"Big Game", 3, 0, "1.3"}, evening, ",");
    const std::string stamp = timeStampText(automationDate(evening), ",");
    EXPECT_EQ(stamp, "46386,75");
    // The address carries the name as "Big+Game", but the check number is taken over "Big Game"
    // with its space. The decimal comma appears in both.
    EXPECT_EQ(address,
              "http://x/games/addscore.asp?GameName=Big+Game&GameLevel=3&Score=0&GameID=" + stamp +
                  "&GameCode=" + std::to_string(checkNumber("Big Game30" + stamp + "1.3")) +
                  "&Version=1.3");
    EXPECT_EQ(automationDate({1899, 12, 30, 6, 0, 0}), 0.25);
    // 9:41:17 is 34877 of 86400 seconds; the stamp rounds to 15 significant digits.
    EXPECT_EQ(timeStampText(automationDate({2026, 12, 30, 9, 41, 17}), "."), "46386.4036689815");
}

struct SiteBaseCase {
    const char* stored;
    const char* base;
};

class SiteBase : public ::testing::TestWithParam<SiteBaseCase> {};

TEST_P(SiteBase, IsTheStoredAddressMinusTrailingSlashes) {
    EXPECT_EQ(siteBase(GetParam().stored), GetParam().base);
    EXPECT_EQ(infoAddress(siteBase(GetParam().stored), "Zelvo"),
              std::string(GetParam().base) + "/info.asp?sub=Zelvo");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SiteBase,
    ::testing::Values(SiteBaseCase{"https://www.example.com", "https://www.example.com"},
                      SiteBaseCase{"https://www.example.com/", "https://www.example.com"},
                      SiteBaseCase{"https://www.example.com//", "https://www.example.com"},
                      SiteBaseCase{"https://example.org/games/zelvo/",
                                   "https://example.org/games/zelvo"},
                      SiteBaseCase{"https://example.org/?site=7", "https://example.org/?site=7"},
                      SiteBaseCase{"https://", "https://"}, SiteBaseCase{"", ""}));

TEST(Texts, RulesAndTheirInformationPage) {
    const std::string rules = rulesText("Zelvo");
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // opening words.
    EXPECT_EQ(rules.rfind("The game of Zelvo\r\rThe rules of the game are simple.\r\rMatch two", 0),
              0u);
    EXPECT_NE(
        rules.find("points you get.\r\rYour score doubles if you clear the entire screen.\r\r"),
        std::string::npos);
    EXPECT_EQ(rules.find('\n'), std::string::npos);
    EXPECT_EQ(rules.substr(rules.size() - 41), "changing the number of shapes to display.");
    // Spaces are dropped here, not turned into plus signs as in the score address.
    EXPECT_EQ(infoAddress("https://www.example.com", "Big Zel vo"),
              "https://www.example.com/info.asp?sub=BigZelvo");
}

}  // namespace
}  // namespace game
