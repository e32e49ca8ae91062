// chimebox-soundsettings: the sound settings window, or one change from the command line.
#include <QApplication>
#include <QPoint>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "icon/WindowIcon.h"
#include "platform/audio/Audio.h"
#include "platform/folders/Folders.h"
#include "platform/folders/GameFiles.h"
#include "platform/programoptions/ProgramOptions.h"
#include "platform/registry/Registry.h"
#include "platform/translations/Translations.h"
#include "soundcontrol/ChimeboxIds.h"
#include "soundcontrol/soundsettings/SchemeEditor.h"
#include "soundcontrol/soundsettings/SoundSettingsWindow.h"

namespace {

// Runs the program in one of three ways, chosen by the first argument: the window, a listing of
// the scheme, or a single change. The listing and the change go straight to SchemeEditor and need
// no QApplication, so they work without a display; showWindow() creates one for the window. Scheme
// problems are written to standard error and give exit status 1, while a command line that does
// not fit goes to the platform::programoptions helpers together with this description.
constexpr platform::programoptions::Program Program{
    "chimebox-soundsettings",
    "usage: chimebox-soundsettings              show the sound settings\n"
    "       chimebox-soundsettings --centre X Y show them centred on the screen point X, Y\n"
    "       chimebox-soundsettings --list       print application, event, current and default"
    " file, tab-separated\n"
    "       chimebox-soundsettings --set APPLICATION EVENT FILE\n"
    "                                           choose the current file of an event (\"\" clears"
    " it)\n"
    "       chimebox-soundsettings --help | --version\n"};

// The message for a scheme that could not be read; nothing is printed as if it were empty.
const char* accessProblem(soundsettings::SchemeAccess access) {
    // Null stands for a readable scheme, so list() can fetch the message and test for trouble in
    // one condition.
    switch (access) {
        case soundsettings::SchemeAccess::Readable:
            return nullptr;
        case soundsettings::SchemeAccess::CannotOpen:
            return "the sound scheme cannot be opened";
        case soundsettings::SchemeAccess::Busy:
            return "the sound scheme is in use by another program; try again later";
        case soundsettings::SchemeAccess::Damaged:
            return "the sound scheme is damaged; it was left as it is";
    }
    return nullptr;
}

// Adds the path of the registry database, so the user knows which file is meant. The return value
// is the exit status, which callers pass straight on.
int reportProblem(const char* problem) {
    std::fprintf(stderr, "chimebox-soundsettings: %s: %s\n", problem,
                 platform::registry::databasePath().c_str());
    return 1;
}

// The access check comes first, because an unreadable store would otherwise print nothing and end
// with status 0, just like an empty scheme.
int list() {
    const soundsettings::SchemeEditor scheme;
    if (const char* problem = accessProblem(scheme.access())) {
        return reportProblem(problem);
    }
    // An empty file still keeps its column: an event Ping of Other with only a default gives
    // Other, Ping, nothing, /o/ping.wav, with two tabs in a row.
    for (const auto& entry : scheme.events()) {
        std::printf("%s\t%s\t%s\t%s\n", entry.application.c_str(), entry.event.c_str(),
                    entry.currentFile.c_str(), entry.defaultFile.c_str());
    }
    return 0;
}

// The result of the change decides the exit status: 0 only when it was stored. An empty FILE goes
// the same way as any other name and has the effect of SchemeEditor::clear().
int set(const char* application, const char* event, const char* file) {
    switch (soundsettings::SchemeEditor().setCurrentFile(application, event, file)) {
        case soundsettings::ChangeResult::Changed:
            return 0;
        case soundsettings::ChangeResult::NoSuchEvent:
            std::fprintf(stderr, "chimebox-soundsettings: no event \"%s\" of \"%s\"\n", event,
                         application);
            return 1;
        case soundsettings::ChangeResult::TooLong:
            std::fprintf(stderr, "chimebox-soundsettings: file name longer than %zu bytes\n",
                         soundsettings::SchemeEditor::LongestFile);
            return 1;
        case soundsettings::ChangeResult::WriteFailed:
            std::fprintf(stderr, "chimebox-soundsettings: the sound scheme cannot be written\n");
            return 1;
        case soundsettings::ChangeResult::CannotOpen:
            // For these three states accessProblem() does have a text, so the wording is the same
            // as that of --list.
            return reportProblem(accessProblem(soundsettings::SchemeAccess::CannotOpen));
        case soundsettings::ChangeResult::Busy:
            return reportProblem(accessProblem(soundsettings::SchemeAccess::Busy));
        case soundsettings::ChangeResult::Damaged:
            return reportProblem(accessProblem(soundsettings::SchemeAccess::Damaged));
    }
    return 1;
}

// A whole number of screen pixels, nothing else.
std::optional<int> coordinate(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no leading spaces and takes no plus sign, and it stops at the first
    // character it cannot use. So 12px yields 12 but stops before the end and is refused, as is a
    // number too large for an int. -40 is accepted, since points on a screen to the left of the
    // main one are negative.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// The order matters: QApplication has to exist before any widget, and the translations have to be
// installed before the window, which translates its texts in its constructor. The window is
// declared after the application and is therefore destroyed before it.
int showWindow(int argc, char** argv, std::optional<QPoint> centre) {
    QApplication application(argc, argv);
    platform::translations::installTranslations({QStringLiteral("chimebox")});
    QApplication::setWindowIcon(icon::gameWindowIcon());
    // A preview of a missing file plays the library's default sound, which an installed prefix
    // keeps in its data folder rather than beside this program.
    platform::audio::setDefaultSound(platform::folders::gameDataFile(
        platform::folders::programFile().parent_path(), chimebox::DefaultSoundFile));
    soundsettings::SoundSettingsWindow window;
    // Placed before it is shown, so it does not appear in one spot and then jump. The constructor
    // has already set the size that centreOn() works with.
    if (centre) {
        window.centreOn(*centre);
    }
    window.show();
    window.raise();
    window.activateWindow();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    namespace options = platform::programoptions;
    // The program's name is left out, so arguments[1] is argv[2], and the counts tested below
    // include the mode itself.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty()) {
        const std::string& mode = arguments.front();
        if (mode == "--help" || mode == "-h" || mode == "--version") {
            // Only the mode is passed on, so anything after --help or --version is ignored.
            return *options::answerHelpOrVersion(Program, {mode}, std::cout);
        }
        if (mode == "--list" && arguments.size() == 1) {
            return list();
        }
        // Four means the mode plus APPLICATION, EVENT and FILE.
        if (mode == "--set" && arguments.size() == 4) {
            return set(argv[2], argv[3], argv[4]);
        }
        if (mode == "--centre" && arguments.size() == 3) {
            const auto x = coordinate(arguments[1]);
            const auto y = coordinate(arguments[2]);
            if (!x || !y) {
                return options::refuseCommandLine(Program, "--centre takes two whole numbers",
                                                  std::cerr);
            }
            return showWindow(argc, argv, QPoint(*x, *y));
        }
        // Reached when a known mode came with the wrong number of arguments. It has to stand
        // before looksLikeOption(), or these modes would be refused as options instead of being
        // told about the count.
        if (mode == "--list" || mode == "--set" || mode == "--centre") {
            return options::refuseCommandLine(Program, "wrong number of arguments to " + mode,
                                              std::cerr);
        }
        if (options::looksLikeOption(mode)) {
            return options::refuseOption(Program, mode, std::cerr);
        }
        return options::refuseCommandLine(Program, "unexpected argument '" + mode + "'", std::cerr);
    }
    return showWindow(argc, argv, std::nullopt);
}
