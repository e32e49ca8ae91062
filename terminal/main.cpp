// zelvo-text: the game in a terminal, for players and for scripts that drive it exactly.
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "game/Game.h"
#include "game/Identity.h"
#include "game/PositionText.h"
#include "game/Settings.h"
#include "game/SoundEvents.h"
#include "platform/programoptions/ProgramOptions.h"
#include "platform/settings/SettingsStore.h"
#include "terminal/CommandLine.h"
#include "terminal/Commands.h"
#include "terminal/TerminalScreen.h"
#include "terminal/TextWindow.h"

namespace {

// Checks the options, the board file and the script file, then plays either on a terminal screen
// or from lines of commands. Settings, window, game and command runner are built in that order,
// each on the ones before it, and start-up runs before the first command. The exit status is 2 for
// input rejected before the game starts and 1 for a script with a failed command; the screen
// supplies its own status.
constexpr int BadInput = 2;

// Binary mode keeps the bytes as stored. An empty file gives an empty string, while nullopt means
// that the file could not be opened.
std::optional<std::string> readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A failed command does not stop the script: later lines still run, and the status stays 1 to the
// end. Line numbers start at 1 and count blank lines too.
int runScript(std::istream& script, terminal::CommandRunner& commands) {
    int status = 0;
    std::string line;
    int lineNumber = 0;
    while (std::getline(script, line)) {
        ++lineNumber;
        const terminal::CommandOutcome outcome = commands.run(line);
        if (!outcome.error.empty()) {
            // Flushed first so that the error follows the output of earlier commands when both
            // streams go to one place.
            std::cout.flush();
            std::cerr << "error: line " << lineNumber << ": " << outcome.error << '\n';
            status = 1;
        }
        // Tested after the error, so a line that both fails and quits still sets the status.
        if (outcome.quit) break;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = terminal::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* error = std::get_if<terminal::CommandLineError>(&parsed)) {
        std::cerr << "zelvo-text: " << error->message << '\n' << terminal::Usage;
        return BadInput;
    }
    const terminal::Options& options = std::get<terminal::Options>(parsed);
    if (options.help) {
        std::cout << terminal::Usage;
        return 0;
    }
    if (options.version) {
        std::cout << platform::programoptions::versionLine("zelvo-text") << '\n';
        return 0;
    }

    using platform::settings::SettingsStore;
    SettingsStore settings = options.settingsFile
                                 ? SettingsStore::inFile(*options.settingsFile, game::AppTitle)
                                 : SettingsStore(game::CompanyName, game::AppTitle);
    // A board file without a level line plays at the chosen or the stored level.
    const int level = options.level.value_or(game::storedLevel(
        settings.ReadSetting(game::settings::Shapes.key, game::settings::Shapes.fallback)));

    // Everything that can be wrong with the input is found before anything runs.
    std::optional<game::StartPosition> start;
    // Without a board file, start stays empty and is passed on that way to finishStartUp.
    if (options.boardFile) {
        const auto text = readFile(*options.boardFile);
        if (!text) {
            std::cerr << "zelvo-text: cannot read the board file " << *options.boardFile << '\n';
            return BadInput;
        }
        auto position = game::parsePosition(*text, level);
        if (const auto* error = std::get_if<game::PositionError>(&position)) {
            std::cerr << "zelvo-text: " << *options.boardFile << " line " << error->line << ": "
                      << error->message << '\n';
            return BadInput;
        }
        start = std::get<game::StartPosition>(position);
    }
    std::unique_ptr<std::istream> scriptFile;
    // The name "-" leaves scriptFile null, which later selects standard input.
    if (options.scriptFile && *options.scriptFile != "-") {
        scriptFile = std::make_unique<std::ifstream>(*options.scriptFile);
        if (!*scriptFile) {
            std::cerr << "zelvo-text: cannot read the script " << *options.scriptFile << '\n';
            return BadInput;
        }
    }
    // Both ends must be terminals. With piped input or output, or with "--script"-style options
    // set, even to "-", the commands are read as a script instead.
    const bool interactive = !options.scriptFile && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);

    // Without a given seed the clock's tick count is used, so runs differ.
    const std::uint64_t seed = options.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    terminal::TextWindow window(settings, std::cout, seed);
    game::Game game(window);
    // A given seed plays the random deals as the stream it always gave, which scripted checks
    // replay exactly; without one every deal has a number.
    game.setNumberedDeals(!options.seed);
    terminal::CommandRunner commands(game, window, std::cout);

    // Start-up as the game window does it.
    std::unique_ptr<terminal::TerminalScreen> screen;
    // A null screen stands for script mode in the rest of the function.
    if (interactive) screen = std::make_unique<terminal::TerminalScreen>(game, window, commands);
    // Must precede the start-up sound, because the window drops sound events while sounds are
    // disabled.
    window.setSoundsEnabled(game.beginStartUp());
    game.playStartUpSound();
    game.finishStartUp(level, start, options.deal);
    window.setVisible(true);

    const int status =
        screen ? screen->play() : runScript(scriptFile ? *scriptFile : std::cin, commands);
    // Comes before the screen is released: a script gets a line ending in "(wait)" if sounds are
    // enabled.
    window.playSoundEvent(game::sounds::Exit, true);
    // Restores the terminal; nothing is printed after it.
    screen.reset();
    std::cout.flush();
    return status;
}
