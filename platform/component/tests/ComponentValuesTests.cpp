// Tests of the values that cross the component boundary: identifiers, text, variants, stores.
#include <gtest/gtest.h>

#include "platform/component/Guid.h"
#include "platform/component/PropertyStore.h"
#include "platform/component/Text.h"
#include "platform/component/Variant.h"

namespace {

using namespace platform::component;

// Checks identifiers, text conversion, Variant and PropertyStore on plain values, with no registry
// access and no library loaded. Several tests loop over a table of cases, and where a check
// streams a label or text, that names the failing case. The round trip here shows that identifiers
// are written in upper case and read in either case.
TEST(Guid, TextFormRoundTripsAndOddTextIsRefused) {
    const Guid guid{0x1809BF99, 0xC8E5, 0x4410, {0x9D, 0x96, 0x50, 0x53, 0xFC, 0xA3, 0x02, 0x87}};
    EXPECT_EQ(toString(guid), "{1809BF99-C8E5-4410-9D96-5053FCA30287}");
    EXPECT_EQ(parseGuid("{1809bf99-c8e5-4410-9d96-5053fca30287}"), guid);
    // Each text breaks one rule. The one without its first hyphen has an extra digit at the end,
    // so it keeps the full 38 characters and a check of the length alone would accept it.
    for (const char* odd :
         {"", "1809BF99-C8E5-4410-9D96-5053FCA30287", "{1809BF99-C8E5-4410-9D96-5053FCA3028}",
          "{1809BF99C8E5-4410-9D96-5053FCA302877}", "{1809BF99-C8E5-4410-9D96-5053FCA3028G}",
          "{1809BF99-C8E5-4410-9D96-5053FCA30287"}) {
        EXPECT_EQ(parseGuid(odd), std::nullopt) << odd;
    }
}

struct TextCase {
    std::string utf8;
    std::u16string utf16;
};

TEST(Text, ConvertsBothWaysAndReplacesBrokenSequences) {
    const TextCase both[] = {{"", u""},
                             {"Start Up", u"Start Up"},
                             {"Pr\xc3\xa9lude \xe2\x82\xac", u"Pr\u00e9lude \u20ac"},
                             {"\xf0\x9f\x94\x94", u"\U0001F514"}};
    for (const auto& [utf8, utf16] : both) {
        EXPECT_EQ(toUtf16(utf8), utf16);
        EXPECT_EQ(toUtf8(utf16), utf8);
    }
    // The first literal is split because the b would otherwise be read as another digit of the \x
    // escape.
    const TextCase broken[] = {{"a\xff"
                                "b",
                                u"a\uFFFDb"},
                               {"\xc3", u"\uFFFD"},
                               {"\xc0\xaf", u"\uFFFD\uFFFD"},             // overlong '/'
                               {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"}};  // a surrogate
    // Checked in one direction, since U+FFFD turns into EF BF BD and not back into the broken
    // bytes.
    for (const auto& [utf8, utf16] : broken) {
        EXPECT_EQ(toUtf16(utf8), utf16);
    }
    // A high surrogate at the very end, where there is no next unit to look at.
    EXPECT_EQ(toUtf8(std::u16string(1, u'\xD800')), "\xef\xbf\xbd");
}

TEST(Variant, ConvertsAsAutomationDoes) {
    EXPECT_EQ(Variant::fromBool(true).toText(), u"True");
    EXPECT_EQ(Variant::fromBool(false).toText(), u"False");
    EXPECT_EQ(Variant::fromI2(-1).toText(), u"-1");
    EXPECT_EQ(Variant::fromI4(123456).toUtf8(), "123456");
    EXPECT_EQ(Variant::fromBool(true).toInteger(), -1);
    // Blanks around a number are dropped, but anything else beside the digits refuses the whole
    // text, as "4x" shows.
    EXPECT_EQ(Variant::fromUtf8(" 42 ").toInteger(), 42);
    EXPECT_EQ(Variant::fromUtf8("4x").toInteger(), std::nullopt);
    EXPECT_EQ(Variant::fromUtf8("99999999999").toInteger(), std::nullopt);
    EXPECT_EQ(Variant::fromUtf8("TRUE").toBool(), true);
    EXPECT_EQ(Variant::fromUtf8("0").toBool(), false);
    EXPECT_EQ(Variant::fromUtf8("maybe").toBool(), std::nullopt);
}

TEST(Variant, NumberFromPropertyTextReadsWhatTextStartsWith) {
    // "True" gives 0 here although Variant turns the same text into true: this function knows no
    // words. The result for "-0" is a negative zero, which compares equal to 0.
    const std::pair<std::u16string, double> cases[] = {
        {u"-1", -1},  {u"0", 0},      {u"  12abc", 12}, {u"abc", 0}, {u"", 0},
        {u"True", 0}, {u"&HFF", 255}, {u"2.5", 2.5},    {u"-0", 0}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(numberFromPropertyText(text), value) << toUtf8(text);
    }
}

struct StoreCase {
    const char* label;
    Variant value;
    Variant defaultValue;
    // Whether an entry is expected in the store after the write.
    bool stored;
};

TEST(PropertyStore, LeavesOutValuesEqualToTheirDefault) {
    // The cases with the default "-1" pair an integer with text and are compared as numbers. The
    // last two pair text with text, which must match exactly, so a single space differs from
    // nothing.
    const StoreCase cases[] = {
        {"TrueBooleanDefaultTrue", Variant::fromBool(true), Variant::fromBool(true), false},
        {"FalseBooleanDefaultTrue", Variant::fromBool(false), Variant::fromBool(true), true},
        {"MinusOneDefaultText", Variant::fromI2(-1), Variant::fromUtf8("-1"), false},
        {"ZeroDefaultText", Variant::fromI2(0), Variant::fromUtf8("-1"), true},
        {"EmptyDefaultEmpty", Variant::fromUtf8(""), Variant::fromUtf8(""), false},
        {"SpacesDefaultEmpty", Variant::fromUtf8(" "), Variant::fromUtf8(""), true},
    };
    for (const auto& [label, value, defaultValue, stored] : cases) {
        // The cases share one name, so each needs a store of its own.
        PropertyStore store;
        store.write(u"Name", value, defaultValue);
        EXPECT_EQ(store.contains(u"Name"), stored) << label;
        Variant read;
        store.read(u"Name", defaultValue, &read);
        // The type counts too: for MinusOneDefaultText the value read is the text "-1", not the
        // integer that was written.
        EXPECT_EQ(read, stored ? value : defaultValue) << label;
    }
}

TEST(PropertyStore, AWriteEqualToTheDefaultRemovesAnEarlierValue) {
    PropertyStore store;
    // This value differs from the default and is stored; otherwise the second write would have
    // nothing to remove.
    store.write(u"Enabled", Variant::fromI2(0), Variant::fromUtf8("-1"));
    store.write(u"Enabled", Variant::fromI2(-1), Variant::fromUtf8("-1"));
    EXPECT_TRUE(store.entries().empty());
}

}  // namespace
