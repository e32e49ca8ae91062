// The lines of a settings file: what each kind of line reads as, and values that round-trip.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/settings/IniText.h"

namespace {

using platform::settings::IniEntry;
using platform::settings::iniValueText;
using platform::settings::readIniText;
using platform::settings::writeIniText;

// Checks the INI reader and writer by flattening entries into one text, a "section/key=<value>"
// line each, so that a single comparison covers names, values and order, and a failure prints
// readably. A table of short texts fixes what the reader makes of each kind of line. The other
// tests join both directions: chosen values and random texts are written and read again, and two
// entry lists pin down section order. The angle brackets make blanks at the ends of a value
// visible.
std::string shown(const std::vector<IniEntry>& entries) {
    std::string text;
    for (const IniEntry& entry : entries) {
        text += entry.section + "/" + entry.key + "=<" + entry.value + ">\n";
    }
    return text;
}

// The expected entries are spelled as shown() prints them.
struct LinesCase {
    std::string label;
    std::string text;
    std::string entries;
};

class IniLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(IniLines, ReadOneLineAtATime) {
    EXPECT_EQ(shown(readIniText(GetParam().text)), GetParam().entries) << GetParam().label;
}

// In "CarriageReturnsEndLines" the header "[]" names an empty section, so the expected lines begin
// with '/', and a lone '\r' separates K from A. "SectionsAndGeneral" has a header without its ']'
// and a key before any header. In "UnendedEscapes" a backslash ends the line of A, and \x has no
// digits after it.
const LinesCase LinesCases[] = {
    {"StrayQuoteEndsWithItsLine", "[Zelvo]\nPicFile=\"abc\nBest5=4321\n",
     "Zelvo/PicFile=<abc>\nZelvo/Best5=<4321>\n"},
    {"StrayQuoteAtTheEnd", "[Zelvo]\nBest5=4321\nPicFile=\"abc",
     "Zelvo/Best5=<4321>\nZelvo/PicFile=<abc>\n"},
    {"QuotedSpecials", "[Zelvo]\nA=\"a, b; c = d\"\nB=\" pad \"\nC=\"q\\\"\\\\\"\n",
     "Zelvo/A=<a, b; c = d>\nZelvo/B=< pad >\nZelvo/C=<q\"\\>\n"},
    {"Escapes", "[Zelvo]\nA=line\\nnext\\ttab\\x41\\101\n", "Zelvo/A=<line\nnext\ttabAA>\n"},
    {"CommentsAndJunk", "; note\n# note\n[Zelvo]\nno equals sign\n=no key\nA=1 ; why\nB = 2 \n",
     "Zelvo/A=<1>\nZelvo/B=<2>\n"},
    {"Markers", "[Zelvo]\nA=@@at\nB=@Invalid()\nC=@ByteArray(bytes)\n",
     "Zelvo/A=<@at>\nZelvo/C=<bytes>\n"},
    {"SectionsAndGeneral", "Top=1\n[Other]\nX=2\n[Zelvo\nY=3\r\n",
     "General/Top=<1>\nOther/X=<2>\nZelvo/Y=<3>\n"},
    {"EmptyAndBlankValues", "[Zelvo]\nA=\nB=   \nC=\"\"\n", "Zelvo/A=<>\nZelvo/B=<>\nZelvo/C=<>\n"},
    {"CarriageReturnsEndLines", "[]\nK=1\rA=x\r\nB=y\n", "/K=<1>\n/A=<x>\n/B=<y>\n"},
    {"UnendedEscapes", "[Zelvo]\nA=x\\\nB=\\x\n", "Zelvo/A=<x>\nZelvo/B=<>\n"},
};

// The label becomes part of the test name, so labels must be unique and made of letters, digits or
// underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(, IniLines, ::testing::ValuesIn(LinesCases),
                         [](const auto& info) { return info.param.label; });

TEST(IniText, EveryValueReadsBackAsWritten) {
    // The literals with \0 and \x1b are split so that the compiler does not draw the next
    // characters into the escape. The explicit length 5 keeps the text from ending at the zero
    // byte: it holds "nul", the zero and '1'.
    const std::string values[] = {"",
                                  "-1",
                                  "Birds",
                                  " spaced ",
                                  "with, comma",
                                  "semi;colon",
                                  "a=b",
                                  "quote\"d",
                                  "back\\slash",
                                  "@at",
                                  "@Invalid()",
                                  "Vögel",
                                  "tab\there",
                                  "new\nline",
                                  std::string("nul\0"
                                              "1f",
                                              5),
                                  "\x1b"
                                  "a",
                                  "\"",
                                  "'single'"};
    std::vector<IniEntry> entries;
    for (std::size_t i = 0; i < std::size(values); ++i) {
        entries.push_back({"Zelvo", "Key" + std::to_string(i), values[i]});
    }
    // All entries share one section, so writing keeps their order and the texts can be compared
    // directly.
    EXPECT_EQ(shown(readIniText(writeIniText(entries))), shown(entries));
}

// Whatever a hand edit leaves in the file, a write keeps every entry that was read.
TEST(IniText, AWriteKeepsEveryEntryOfAnyText) {
    // A fixed seed gives the same texts on each run, and the trace names it when a check fails.
    const unsigned seed = 20261230;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Mostly characters that mean something to the reader, so that short random texts reach its
    // special cases. The last two are the bytes of one UTF-8 letter, picked separately, so broken
    // sequences occur as well.
    const std::string alphabet = "[]=;#\"\\xX0123abc \t\r\n@()Invalid,\xc3\xa9";
    const auto entryText = [](const IniEntry& entry) {
        return entry.section + '\x01' + entry.key + '\x01' + entry.value;
    };
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        // From 0 to 59 characters, so the empty text is among them.
        const int length = static_cast<int>(random() % 60);
        for (int i = 0; i < length; ++i) {
            text += random() % 20 == 0 ? static_cast<char>(random() % 256)
                                       : alphabet[random() % alphabet.size()];
        }
        std::vector<std::string> read;
        std::vector<std::string> reread;
        for (const IniEntry& entry : readIniText(text)) read.push_back(entryText(entry));
        const std::string written = writeIniText(readIniText(text));
        for (const IniEntry& entry : readIniText(written)) reread.push_back(entryText(entry));
        // Sorted because writing brings the entries of a section together and puts "General"
        // first, which may change their order but not the set.
        std::sort(read.begin(), read.end());
        std::sort(reread.begin(), reread.end());
        ASSERT_EQ(read, reread) << text;
        // Text that the writer produced must come out unchanged when it is read and written again.
        ASSERT_EQ(writeIniText(readIniText(written)), written) << text;
    }
}

// The Zelvo entries stand on both sides of the General one, so this also shows that a section is
// gathered under one header.
TEST(IniText, WritesSectionsInTheirOrderWithGeneralFirst) {
    EXPECT_EQ(
        writeIniText({{"Zelvo", "Shapes", "8"}, {"General", "Top", "1"}, {"Zelvo", "Best5", "10"}}),
        "[General]\nTop=1\n\n[Zelvo]\nShapes=8\nBest5=10\n");
    EXPECT_EQ(iniValueText("a, b"), "\"a, b\"");
    EXPECT_EQ(iniValueText("@x"), "@@x");
}

}  // namespace
