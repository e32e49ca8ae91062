// The lines of a settings file: what each kind of line reads as, and values that round-trip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/settings/IniText.h"

namespace {

using platform::settings::IniEntry;
using platform::settings::iniValueText;
using platform::settings::readIniText;
using platform::settings::writeIniText;

std::string shown(const std::vector<IniEntry>& entries) {
    std::string text;
    for (const IniEntry& entry : entries) {
        text += entry.section + "/" + entry.key + "=<" + entry.value + ">\n";
    }
    return text;
}

struct LinesCase {
    std::string label;
    std::string text;
    std::string entries;
};

class IniLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(IniLines, ReadOneLineAtATime) {
    EXPECT_EQ(shown(readIniText(GetParam().text)), GetParam().entries) << GetParam().label;
}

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
    {"UnendedEscapes", "[Zelvo]\nA=x\\\nB=\\x\n", "Zelvo/A=<x>\nZelvo/B=<>\n"},
};

INSTANTIATE_TEST_SUITE_P(, IniLines, ::testing::ValuesIn(LinesCases),
                         [](const auto& info) { return info.param.label; });

TEST(IniText, EveryValueReadsBackAsWritten) {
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
    EXPECT_EQ(shown(readIniText(writeIniText(entries))), shown(entries));
}

TEST(IniText, WritesSectionsInTheirOrderWithGeneralFirst) {
    EXPECT_EQ(
        writeIniText({{"Zelvo", "Shapes", "8"}, {"General", "Top", "1"}, {"Zelvo", "Best5", "10"}}),
        "[General]\nTop=1\n\n[Zelvo]\nShapes=8\nBest5=10\n");
    EXPECT_EQ(iniValueText("a, b"), "\"a, b\"");
    EXPECT_EQ(iniValueText("@x"), "@@x");
}

}  // namespace
