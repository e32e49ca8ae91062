// zelvo-text on a pseudo-terminal, as a player runs it: the terminal comes back whole on every
// way out, a resize redraws, and the board reads with and without colour.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "terminal/TextLayout.h"

namespace {

constexpr const char* Leave = "\x1b[?25h\x1b[?1049l";

struct Environment {
    const char* name;
    const char* value;  // nullptr unsets it
};

// One run of the program on the slave side of a new pseudo-terminal.
class PlayerTerminal {
public:
    PlayerTerminal(const std::vector<Environment>& environment, unsigned short columns,
                   unsigned short rows, const std::vector<std::string>& arguments = {}) {
        winsize size{rows, columns, 0, 0};
        const std::string settings =
            (std::filesystem::path(std::getenv("HOME")) / "pty-settings.conf").string();
        m_child = forkpty(&m_master, nullptr, nullptr, &size);
        if (m_child == 0) {
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            setenv("TERM", "xterm-256color", 1);
            unsetenv("NO_COLOR");
            for (const auto& variable : environment) {
                if (variable.value) {
                    setenv(variable.name, variable.value, 1);
                } else {
                    unsetenv(variable.name);
                }
            }
            std::vector<std::string> all = {ZELVO_TEXT_PROGRAM, "--seed", "7", "--settings",
                                            settings};
            all.insert(all.end(), arguments.begin(), arguments.end());
            std::vector<char*> argv;
            for (auto& argument : all) argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
    }
    ~PlayerTerminal() {
        if (m_child > 0 && !m_status) {
            kill(m_child, SIGKILL);
            waitpid(m_child, nullptr, 0);
        }
        if (m_master >= 0) close(m_master);
    }

    bool started() const { return m_child > 0; }

    void send(const std::string& bytes) {
        ASSERT_EQ(write(m_master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    void signal(int number) { kill(m_child, number); }

    void resize(unsigned short columns, unsigned short rows) {
        winsize size{rows, columns, 0, 0};
        ioctl(m_master, TIOCSWINSZ, &size);
    }

    // Reads until the output since the last mark holds `text`; false when the program ended or
    // nothing came for ten seconds (a guard against a hang, not a measure of speed).
    bool waitFor(const std::string& text) {
        while (m_output.find(text, m_mark) == std::string::npos) {
            if (!readSome()) return false;
        }
        return true;
    }

    // Everything printed from here on is looked at by the next waitFor and since().
    void mark() { m_mark = m_output.size(); }
    std::string since() const { return m_output.substr(m_mark); }

    // Reads to the end and returns the wait status; a program still running after ten quiet
    // seconds is killed, which the status then shows.
    int finish() {
        while (readSome()) {
        }
        int status = 0;
        if (waitpid(m_child, &status, WNOHANG) != m_child) {
            kill(m_child, SIGKILL);
            waitpid(m_child, &status, 0);
        }
        m_status = status;
        return status;
    }

    const std::string& output() const { return m_output; }

    termios mode() const {
        termios now{};
        tcgetattr(m_master, &now);
        return now;
    }

private:
    bool readSome() {
        pollfd readable{m_master, POLLIN, 0};
        if (poll(&readable, 1, 10000) <= 0) return false;
        char bytes[4096];
        const ssize_t count = read(m_master, bytes, sizeof bytes);
        if (count <= 0) return false;  // EIO once the program has closed its side
        m_output.append(bytes, static_cast<std::size_t>(count));
        return true;
    }

    int m_master = -1;
    pid_t m_child = -1;
    std::string m_output;
    std::size_t m_mark = 0;
    std::optional<int> m_status;
};

// The text with escape sequences removed and the line breaks of the last screen kept.
std::vector<std::string> visibleLines(const std::string& output) {
    std::string text;
    for (std::size_t i = 0; i < output.size(); ++i) {
        if (output[i] == '\x1b' && i + 1 < output.size() && output[i + 1] == '[') {
            i += 2;
            while (i < output.size() && !(output[i] >= '@' && output[i] <= '~')) ++i;
            continue;
        }
        if (output[i] != '\r') text += output[i];
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

// What the last clearing of the screen left.
std::string lastScreen(const std::string& output) {
    const std::size_t clear = output.rfind("\x1b[2J");
    return clear == std::string::npos ? output : output.substr(clear);
}

struct ExitCase {
    std::string label;
    std::string keys;   // sent once the board is drawn
    int signal;         // sent after the keys, 0 for none
    int endedBySignal;  // 0 when the program exits by itself
    int exitStatus;     // when it exits by itself
};

void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.label; }

class TerminalRestored : public ::testing::TestWithParam<ExitCase> {};

TEST_P(TerminalRestored, OnEveryWayOut) {
    const ExitCase& c = GetParam();
    PlayerTerminal player({}, 80, 30);
    ASSERT_TRUE(player.started());
    ASSERT_TRUE(player.waitFor("Shapes ")) << player.output();
    EXPECT_EQ(player.mode().c_lflag & ECHO, 0u) << "raw mode while playing";
    player.mark();
    if (!c.keys.empty()) player.send(c.keys);
    if (c.signal != 0) player.signal(c.signal);
    const int status = player.finish();
    if (c.endedBySignal != 0) {
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), c.endedBySignal);
    } else {
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), c.exitStatus);
    }
    const std::size_t left = player.since().rfind(Leave);
    ASSERT_NE(left, std::string::npos) << "the screen was not left";
    EXPECT_EQ(player.since().substr(left + std::string(Leave).size()), "")
        << "printed after the terminal was restored";
    const termios after = player.mode();
    EXPECT_NE(after.c_lflag & ECHO, 0u);
    EXPECT_NE(after.c_lflag & ICANON, 0u);
    EXPECT_NE(after.c_lflag & ISIG, 0u);
}

const ExitCase ExitCases[] = {
    {"Quit", "q", 0, 0, 0},
    {"CtrlC", "\x03", 0, 0, 0},
    {"EndOfInput", "\x04", 0, 0, 0},
    {"QuitAfterTheRules", "r q", 0, 0, 0},
    {"QuitAfterACommand", ":deal\rq", 0, 0, 0},
    {"QuitAfterAFailedCommand", ":deal now\rq", 0, 0, 1},
    {"QuitCommandAfterAFailedOne", ":bogus\r:quit\r", 0, 0, 1},
    {"Sigint", "", SIGINT, SIGINT, 0},
    {"Sigterm", "", SIGTERM, SIGTERM, 0},
    {"Sighup", "", SIGHUP, SIGHUP, 0},
    {"Sigsegv", "", SIGSEGV, SIGSEGV, 0},
    {"Sigabrt", "", SIGABRT, SIGABRT, 0},
};

INSTANTIATE_TEST_SUITE_P(, TerminalRestored, ::testing::ValuesIn(ExitCases),
                         [](const auto& info) { return info.param.label; });

TEST(TerminalScreen, ResizingRedrawsAtOnceAndATooSmallTerminalIsTold) {
    PlayerTerminal player({}, 80, 30);
    ASSERT_TRUE(player.waitFor("Shapes ")) << player.output();
    player.mark();
    player.resize(40, 12);
    ASSERT_TRUE(player.waitFor("quit.")) << player.since();
    std::string said;
    for (const auto& line : visibleLines(lastScreen(player.since()))) {
        EXPECT_LE(terminal::displayWidth(line), 40) << line;
        said += line + " ";
    }
    EXPECT_NE(said.find("The terminal is 40 x 12, too small: the board needs 55 x 15."),
              std::string::npos)
        << said;
    player.mark();
    player.resize(100, 40);
    EXPECT_TRUE(player.waitFor("Shapes ")) << player.since();
    player.send("q");
    player.finish();
}

TEST(TerminalScreen, TheRulesFitTheWidthExplainTheKeysAndGiveTheBoardBack) {
    PlayerTerminal player({}, 60, 50);
    ASSERT_TRUE(player.waitFor("Shapes ")) << player.output();
    player.mark();
    player.send("r");
    ASSERT_TRUE(player.waitFor("q quits.")) << player.since();
    const std::string rules = player.since();
    EXPECT_EQ(rules.find("RESET"), std::string::npos);
    std::string said;  // the page's lines joined, so that a phrase may wrap
    for (const auto& line : visibleLines(lastScreen(rules))) {
        EXPECT_LE(terminal::displayWidth(line), 60) << line;
        EXPECT_TRUE(line.empty() || line.back() != '-') << line;
        said += " " + line.substr(std::min(line.find_first_not_of(' '), line.size()));
    }
    for (const char* key :
         {"arrow keys", "b takes the pointer off the board", "Space or Enter",
          "u undoes the last move and U redoes it", "n deals", "such as undo, redo"}) {
        EXPECT_NE(said.find(key), std::string::npos) << key << " in" << said;
    }
    player.mark();
    player.send(" ");
    EXPECT_TRUE(player.waitFor("Shapes ")) << player.since();
    player.send("q");
    player.finish();
}

// The start-up sound and a move's sound have nothing to show on a player's screen.
TEST(TerminalScreen, SoundsShowNoLines) {
    const auto board = std::filesystem::path(std::getenv("HOME")) / "two-pairs.board";
    {
        std::ofstream out(board);
        for (int row = 0; row < 10; ++row) out << "..................\n";
        out << "11.22.............\n";
    }
    PlayerTerminal player({}, 80, 30, {"--board", board.string()});
    ASSERT_TRUE(player.waitFor("Shapes ")) << player.output();
    player.mark();
    player.send(" ");
    ASSERT_TRUE(player.waitFor("Play 1")) << player.since();
    player.send("q");
    player.finish();
    EXPECT_EQ(player.output().find("sound"), std::string::npos) << player.output();
}

// h moves the pointer to the hinted group and makes the game practice; d plays the demo to the
// end of the game, and a key then deals afresh, the practice gone.
TEST(TerminalScreen, HintAndDemoKeys) {
    const auto board = std::filesystem::path(std::getenv("HOME")) / "hint.board";
    {
        std::ofstream out(board);
        for (int row = 0; row < 9; ++row) out << "..................\n";
        out << "3.................\n";
        out << "113...............\n";
    }
    PlayerTerminal player({}, 80, 30, {"--board", board.string(), "--level", "3"});
    ASSERT_TRUE(player.waitFor("Shapes ")) << player.output();
    player.mark();
    player.send("h");
    ASSERT_TRUE(player.waitFor("PRACTICE")) << player.since();
    player.mark();
    player.send("d");
    ASSERT_TRUE(player.waitFor("GAME OVER")) << player.since();
    player.mark();
    player.send("x");
    ASSERT_TRUE(player.waitFor("Left 198")) << player.since();
    player.send("q");
    player.finish();
    EXPECT_EQ(player.since().find("PRACTICE"), std::string::npos) << player.since();
}

struct StyleCase {
    std::string label;
    std::vector<Environment> environment;
    bool colour;
    bool reverseVideo;
};

class BoardStyle : public ::testing::TestWithParam<StyleCase> {};

// A board whose bottom left pair is marked under the pointer at the start.
TEST_P(BoardStyle, ColourOnlyWhereWantedAndTheMarkedGroupReadsWithout) {
    const auto board = std::filesystem::path(std::getenv("HOME")) / "pair.board";
    {
        std::ofstream out(board);
        for (int row = 0; row < 10; ++row) out << "..................\n";
        out << "11.2..............\n";
    }
    PlayerTerminal player(GetParam().environment, 80, 30, {"--board", board.string()});
    ASSERT_TRUE(player.waitFor("Shapes ")) << player.output();
    player.send("q");
    player.finish();
    const std::string& out = player.output();
    EXPECT_EQ(out.find("\x1b[48;5;") != std::string::npos, GetParam().colour);
    EXPECT_EQ(out.find("\x1b[1;7m") != std::string::npos, GetParam().reverseVideo);
    if (!GetParam().reverseVideo) {
        EXPECT_NE(out.find("[●]"), std::string::npos);  // the pointer on the first of the pair
        EXPECT_NE(out.find("(●)"), std::string::npos);  // the second, marked
        EXPECT_NE(out.find(" ■ "), std::string::npos);  // not marked
    }
}

const StyleCase StyleCases[] = {
    {"Colour", {}, true, true},
    {"NoColor", {{"NO_COLOR", "1"}}, false, true},
    {"EmptyNoColorIsUnset", {{"NO_COLOR", ""}}, true, true},
    {"DumbTerminal", {{"TERM", "dumb"}}, false, false},
    {"NoTerm", {{"TERM", nullptr}}, false, false},
};

INSTANTIATE_TEST_SUITE_P(, BoardStyle, ::testing::ValuesIn(StyleCases),
                         [](const auto& info) { return info.param.label; });

}  // namespace
