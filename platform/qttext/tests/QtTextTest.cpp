// Tests of the Qt side's text conversions.
#include <gtest/gtest.h>

#include <string_view>

#include "platform/qttext/QtText.h"

namespace {

using platform::qttext::toQString;
using platform::qttext::withLineBreaks;

// Checks that toQString follows the length of the view and not a terminator, and that
// withLineBreaks replaces each carriage return, whichever overload is called. The view of "a\0b"
// has length 3, so its zero character must survive.
TEST(QtText, ConvertsExactlyTheViewAsUtf8) {
    const struct {
        std::string_view text;
        QString expected;
    } cases[] = {
        {"", QString()},
        {"Zelvo", QStringLiteral("Zelvo")},
        {"Caf\xc3\xa9", QString::fromUtf16(u"Caf\u00e9")},
        // A view that ends inside a longer text takes only its own characters.
        {std::string_view("Best5=12", 5), QStringLiteral("Best5")},
        {std::string_view("a\0b", 3), QString::fromUtf16(u"a\0b", 3)},
    };
    for (const auto& item : cases) {
        // A null QString equals an empty one, so the first case holds for either.
        EXPECT_EQ(toQString(item.text), item.expected) << item.expected.toStdString();
    }
}

TEST(QtText, TurnsEveryCarriageReturnIntoALineBreak) {
    // Two carriage returns in a row must stay two breaks, keeping the blank line.
    EXPECT_EQ(withLineBreaks(std::string_view("one\rtwo\r\rthree")),
              QStringLiteral("one\ntwo\n\nthree"));
    EXPECT_EQ(withLineBreaks(QStringLiteral("\rend\r")), QStringLiteral("\nend\n"));
    EXPECT_EQ(withLineBreaks(std::string_view("no break")), QStringLiteral("no break"));
}

}  // namespace
