// Tests of the shared command-line answers: what each kind of argument list prints and returns.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/programoptions/ProgramOptions.h"
#include "platform/programoptions/ProgramVersion.h"

namespace {

using platform::programoptions::operandsOrExit;
using platform::programoptions::Program;

// Runs argument lists through operandsOrExit and outputFolderOrExit with one made-up program and
// compares the result and the printed text. The table of cases feeds a parameterized test, so each
// row is reported as a test of its own. The output folder has a smaller table inside its test,
// since its result is one string instead of a list.
constexpr Program Tool{"zelvo-tool", "usage: zelvo-tool FOLDER\n"};

// One command line with everything it should cause. Both streams are compared in every case, so an
// empty text means that nothing may be printed there. When exitCode is set, operands is not looked
// at.
struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::optional<int> exitCode;  // nullopt: the program goes on with `operands`
    std::vector<std::string> operands;
    std::string out;
    std::string err;
};

// Must stay above Cases: objects in one source file are initialized in the order they are written,
// and the version row copies this string.
const std::string Version = std::string("zelvo-tool ") + platform::programoptions::PackageVersion;

const Case Cases[] = {
    {"no arguments", {}, std::nullopt, {}, "", ""},
    {"an operand", {"out"}, std::nullopt, {"out"}, "", ""},
    {"help", {"--help"}, 0, {}, "usage: zelvo-tool FOLDER\n", ""},
    {"short help", {"-h"}, 0, {}, "usage: zelvo-tool FOLDER\n", ""},
    {"help after an operand", {"out", "--help"}, 0, {}, "usage: zelvo-tool FOLDER\n", ""},
    {"version", {"--version"}, 0, {}, Version + "\n", ""},
    {"unknown option",
     {"--colour"},
     2,
     {},
     "",
     "zelvo-tool: unknown option '--colour'\nusage: zelvo-tool FOLDER\n"},
    {"unknown short option",
     {"out", "-x"},
     2,
     {},
     "",
     "zelvo-tool: unknown option '-x'\n"
     "usage: zelvo-tool FOLDER\n"},
    {"a lone dash is an operand", {"-"}, std::nullopt, {"-"}, "", ""},
    {"after -- everything is an operand",
     {"--", "--help", "-x"},
     std::nullopt,
     {"--help", "-x"},
     "",
     ""},
    {"a second -- is an operand", {"--", "--"}, std::nullopt, {"--"}, "", ""},
};

class ProgramOptions : public testing::TestWithParam<Case> {};

TEST_P(ProgramOptions, AnswersOrHandsOnTheOperands) {
    const Case& c = GetParam();
    std::ostringstream out;
    std::ostringstream err;
    const auto result = operandsOrExit(Tool, c.arguments, out, err);
    if (c.exitCode) {
        // Asserted, not merely expected, because std::get on the wrong alternative would throw.
        ASSERT_TRUE(std::holds_alternative<int>(result));
        EXPECT_EQ(std::get<int>(result), *c.exitCode);
    } else {
        ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(result));
        EXPECT_EQ(std::get<std::vector<std::string>>(result), c.operands);
    }
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
}

// GoogleTest wants unique test names made of letters, digits and underscores, so other characters
// are replaced: "after -- everything" becomes "after____everything". Two descriptions that differ
// only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Cases, ProgramOptions, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p != '\0'; ++p) {
                                 // isalnum is undefined for negative values, which a plain char
                                 // may hold, hence the cast.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

// The asset tools' command line: exactly one output folder, or an exit code.
TEST(OutputFolder, IsTheOnlyOperandOrTheProgramEnds) {
    const struct {
        std::vector<std::string> arguments;
        std::variant<std::string, int> result;
        std::string err;
    } cases[] = {
        {{"out"}, std::string("out"), ""},
        {{"--", "-x"}, std::string("-x"), ""},
        {{}, 2, "zelvo-tool: one output folder, please\nusage: zelvo-tool FOLDER\n"},
        {{"a", "b"}, 2, "zelvo-tool: one output folder, please\nusage: zelvo-tool FOLDER\n"},
        {{"--help", "a", "b"}, 0, ""},
        {{"-x"}, 2, "zelvo-tool: unknown option '-x'\nusage: zelvo-tool FOLDER\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.size());
        std::ostringstream out;
        std::ostringstream err;
        // Variants are equal only when they hold the same alternative with the same value, so an
        // exit code never matches a folder name.
        EXPECT_EQ(platform::programoptions::outputFolderOrExit(Tool, c.arguments, out, err),
                  c.result);
        EXPECT_EQ(err.str(), c.err);
    }
}

}  // namespace
