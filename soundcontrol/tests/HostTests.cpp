// Tests of the library as a host sees it: registered from the build, created by ProgID only,
// every member called by name, sounds checked in the disk driver's output.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <utility>

#include "platform/audio/WaveWriter.h"
#include "platform/component/Automation.h"
#include "platform/component/ControlContainer.h"
#include "platform/component/ObjectFactory.h"
#include "soundcontrol/ChimeboxIds.h"
#include "testing/FileText.h"

// POSIX leaves this declaration to the program. run() hands it on, so a child sees the variables
// that SetUp sets.
extern char** environ;

namespace {

using namespace platform::component;
using namespace std::chrono_literals;

constexpr HResult MissingTitle = hresult(0x800403E8);

using testing_support::fileText;

// Makes interleaved left and right samples. Left stays within 2000 to 19999 and right within
// -19999 to -2000, so no sample is zero like silence and all fit 16 bits. The seed shifts the
// start: seed 1 begins with 2313 and -2017, seed 2 with 2626 and -2034. heard() relies on the same
// arguments giving the same samples again.
std::vector<std::int16_t> pattern(int frames, int seed) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(static_cast<std::int16_t>(2000 + (i * 41 + seed * 313) % 18000));
        samples.push_back(static_cast<std::int16_t>(-2000 - (i * 29 + seed * 17) % 18000));
    }
    return samples;
}

// Starts a program without a shell, so arguments arrive as they are, and waits for its exit code.
// The first argument must be the program's path, since posix_spawn does not search PATH. A failed
// start or an end by signal gives -1.
int run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // The pointers lead into the caller's strings, which outlive the call.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every test runs in its own process with its own home: it registers the freshly built library
// and then knows the control only by its ProgID. The library's sound channel writes to the
// disk driver's file, which is flushed while the device keeps writing silence after a sound.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::getenv("XDG_CACHE_HOME");
        m_output = m_folder / "device.raw";
        // Set before the library is registered and the control created, because SDL reads these
        // variables when its audio starts.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", m_output.c_str(), 1);
        // A failed ASSERT here keeps GoogleTest from running the test body, so no test works with
        // an invalid control.
        ASSERT_EQ(registerLibrary(CHIMEBOX_LIBRARY), S_Ok);
        ErrorRecord error;
        m_control = AutomationObject::create(chimebox::ProgId, &error);
        ASSERT_TRUE(m_control.valid()) << error.description;
    }

    // Writes a sound of 16-bit stereo at 48000 frames a second, 0.1 seconds long by default, and
    // returns its path as the text the control's members take.
    std::string soundFile(const char* name, int seed, int frames = 4800) {
        const auto file = m_folder / name;
        EXPECT_TRUE(platform::audio::writeWaveFile(file, {48000, 2, 16}, pattern(frames, seed)));
        return file.string();
    }
    // Whether the samples reach the device's output within a generous time.
    bool heard(int seed, int frames = 4800) {
        // Looks for the sound's bytes as one unbroken run: 4800 frames are 9600 samples or 19200
        // bytes. A sound that was resampled, scaled or interrupted would not match. The output is
        // searched from its start, so within a test each sound needs its own seed; otherwise an
        // earlier playing would count as the later one.
        const auto samples = pattern(frames, seed);
        const std::string bytes(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
        // Up to 100 tries with 20 ms between them, so a missing sound fails after about two
        // seconds. Sounds played without waiting need this, and so does output not yet flushed.
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (fileText(m_output).find(bytes) != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
    void expectOk(const CallResult& result) {
        EXPECT_TRUE(result.ok()) << result.error.number << " " << result.error.description;
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_output;
    AutomationObject m_control;
};

TEST_F(HostTest, RegistersTwoEventsAndPlaysOneWithAndWithoutWaiting) {
    EXPECT_FALSE(m_control.put("AppTitle", Variant::fromUtf8("Host")).failed());
    expectOk(m_control.call("RegisterDefaultSound", {Variant::fromUtf8("One"),
                                                     Variant::fromUtf8(soundFile("one.wav", 1))}));
    expectOk(m_control.call("RegisterDefaultSound", {Variant::fromUtf8("Two"),
                                                     Variant::fromUtf8(soundFile("two.wav", 2))}));
    // The second argument is Wait: here the call waits for the sound, and the next one does not.
    expectOk(m_control.call("PlaySound", {Variant::fromUtf8("One"), Variant::fromBool(true)}));
    EXPECT_TRUE(heard(1));
    expectOk(m_control.call("PlaySound", {Variant::fromUtf8("Two"), Variant::fromBool(false)}));
    EXPECT_TRUE(heard(2));
    // The default member plays as PlaySound does.
    soundFile("three.wav", 3);
    // The current sound now differs from the default, one.wav, so hearing seed 3 proves that the
    // current one is preferred.
    expectOk(m_control.call(
        "RegisterCurrentSound",
        {Variant::fromUtf8("One"), Variant::fromUtf8((m_folder / "three.wav").string())}));
    // No name is given: the default member is the one with id 0, which MembersKeepTheirIds ties to
    // PlaySound.
    expectOk(m_control.callDefault({Variant::fromUtf8("One"), Variant::fromBool(false)}));
    EXPECT_TRUE(heard(3));
}

// The control and the settings program are separate processes that meet only in the registered
// scheme, so the title given here must equal the name passed to --set.
TEST_F(HostTest, SoundSettingsProgramChangesWhatTheNextPlaySoundPlays) {
    m_control.put("AppTitle", Variant::fromUtf8("Zelvo"));
    expectOk(
        m_control.call("RegisterDefaultSound",
                       {Variant::fromUtf8("Reset"), Variant::fromUtf8(soundFile("blink.wav", 4))}));
    const std::string chosen = soundFile("chosen.wav", 5);
    // The exit code is 0 for a change made, 1 for a change refused and 2 for a command line that
    // is not understood. The refused runs must leave the choice as it is, which the checks below
    // confirm.
    EXPECT_EQ(run({SETTINGS_PROGRAM, "--set", "Zelvo", "Reset", chosen}), 0);
    EXPECT_EQ(run({SETTINGS_PROGRAM, "--set", "Zelvo", "No Such Event", chosen}), 1);
    EXPECT_EQ(run({SETTINGS_PROGRAM, "--set", "Zelvo", "Reset", std::string(300, 'x')}), 1);
    EXPECT_EQ(run({SETTINGS_PROGRAM, "--bogus"}), 2);
    // An empty second text means that the argument is left out. The rows cover a missing number, a
    // text, a fraction and a value beyond 32 bits.
    for (const auto& [x, y] :
         {std::pair{"1", ""}, {"x", "2"}, {"1", "2.5"}, {"99999999999", "1"}}) {
        const std::vector<std::string> line =
            *y == '\0' ? std::vector<std::string>{SETTINGS_PROGRAM, "--centre", x}
                       : std::vector<std::string>{SETTINGS_PROGRAM, "--centre", x, y};
        EXPECT_EQ(run(line), 2) << x << " " << y;
    }

    // The control was created before the program made its change, so this answer shows that it
    // does not hold on to an older value.
    const CallResult current = m_control.call("CurrentSound", {Variant::fromUtf8("Reset")});
    EXPECT_EQ(current.value.toUtf8(), chosen);
    expectOk(m_control.call("PlaySound", {Variant::fromUtf8("Reset"), Variant::fromBool(true)}));
    EXPECT_TRUE(heard(5));
    // The next start registers the default again and keeps the choice.
    m_control.call("RegisterDefaultSound", {Variant::fromUtf8("Reset"),
                                            Variant::fromUtf8((m_folder / "blink.wav").string())});
    // RegisterDefaultSound must not touch a current sound that exists already, or each start of a
    // host would undo the user's choice.
    EXPECT_EQ(m_control.call("CurrentSound", {Variant::fromUtf8("Reset")}).value.toUtf8(), chosen);
}

TEST_F(HostTest, EveryMemberAnswersByName) {
    const Variant name = Variant::fromUtf8("Explosion");
    // The file does not exist. Registering it succeeds all the same, and the path comes back
    // unchanged.
    const Variant file = Variant::fromUtf8("/nowhere/Explode.wav");
    EXPECT_FALSE(m_control.put("AppTitle", Variant::fromUtf8("Members")).failed());
    EXPECT_EQ(m_control.get("AppTitle").value, Variant::fromUtf8("Members"));
    // Both properties start as true and always read back as a Bool, even when set with the integer
    // -1. That last put also switches them on again for the calls below.
    for (const char* property : {"SoundEnabled", "Enabled"}) {
        EXPECT_EQ(m_control.get(property).value, Variant::fromBool(true)) << property;
        EXPECT_FALSE(m_control.put(property, Variant::fromBool(false)).failed()) << property;
        EXPECT_EQ(m_control.get(property).value, Variant::fromBool(false)) << property;
        EXPECT_FALSE(m_control.put(property, Variant::fromI2(-1)).failed()) << property;
        EXPECT_EQ(m_control.get(property).value, Variant::fromBool(true)) << property;
    }
    expectOk(m_control.call("RegisterDefaultSound", {name, file}));
    EXPECT_EQ(m_control.call("CurrentSound", {name}).value, file);
    // An empty current sound is a value of its own: CurrentSound returns it and does not fall back
    // to the default, which stays registered. Playing or looping such an event succeeds.
    expectOk(m_control.call("RegisterCurrentSound", {name, Variant::fromUtf8("")}));
    // Written in small letters on purpose, as member names are found without regard to case.
    EXPECT_EQ(m_control.call("currentsound", {name}).value, Variant::fromUtf8(""));
    EXPECT_EQ(m_control.call("DefaultSound", {name}).value, file);
    expectOk(m_control.call("PlaySound", {name, Variant::fromBool(false)}));
    expectOk(m_control.call("LoopSound", {name}));
    expectOk(m_control.call("StopSound", {Variant::fromBool(false)}));
    expectOk(m_control.call("PlayTone", {Variant::fromI4(440), Variant::fromI4(20)}));
    expectOk(m_control.call("UnregisterSound", {name}));
    // After unregistering, the question is answered with an empty text, not an error.
    EXPECT_EQ(m_control.call("DefaultSound", {name}).value, Variant::fromUtf8(""));
}

// SetUp leaves AppTitle unset, and this test never sets it. The arguments have the right number
// and types, so the missing title is the only reason left for an error.
TEST_F(HostTest, WithoutTitleTheSchemeMembersRaiseTheAutomationError) {
    const Variant name = Variant::fromUtf8("Explosion");
    const std::pair<const char*, std::vector<Variant>> raising[] = {
        {"RegisterDefaultSound", {name, name}},
        {"RegisterCurrentSound", {name, name}},
        {"UnregisterSound", {name}},
        {"CurrentSound", {name}},
        {"DefaultSound", {name}},
        {"PlaySound", {name, Variant::fromBool(true)}},
        {"LoopSound", {name}}};
    for (const auto& [member, arguments] : raising) {
        const CallResult result = m_control.call(member, arguments);
        EXPECT_EQ(result.error.number, MissingTitle) << member;
        EXPECT_EQ(result.error.source, "SoundControl") << member;
        EXPECT_EQ(result.error.description, "AppTitle not defined") << member;
    }
    // StopSound needs no title, as it names no event of a scheme.
    expectOk(m_control.call("StopSound", {Variant::fromBool(true)}));
    // With the control disabled, PlaySound succeeds although the title is still missing: being
    // switched off comes before the check of the title.
    m_control.put("Enabled", Variant::fromBool(false));
    expectOk(m_control.call("PlaySound", {name, Variant::fromBool(true)}));
    expectOk(m_control.call("PlayTone", {Variant::fromI4(440), Variant::fromI4(20)}));
}

// Hosts built against the interface call by these ids; names compare without regard to case.
TEST_F(HostTest, MembersKeepTheirIds) {
    // The ids are written out as numbers, not taken from the library's table, so a change there is
    // noticed. The last name is in small letters to cover the comparison without case.
    const std::pair<const char*, DispId> members[] = {{"RegisterDefaultSound", 0x60030009},
                                                      {"RegisterCurrentSound", 0x6003000A},
                                                      {"UnregisterSound", 0x6003000B},
                                                      {"CurrentSound", 0x6003000C},
                                                      {"DefaultSound", 0x6003000D},
                                                      {"PlaySound", 0},
                                                      {"StopSound", 0x6003000E},
                                                      {"LoopSound", 0x6003000F},
                                                      {"PlayTone", 0x60030010},
                                                      {"SoundEnabled", 0x68030006},
                                                      {"AppTitle", 0x68030005},
                                                      {"ShowAbout", -552},
                                                      {"ShowSoundControlPanel", 0x6003001A},
                                                      {"enabled", 0x68030011}};
    for (const auto& [name, id] : members) {
        ErrorRecord error;
        EXPECT_EQ(m_control.memberId(name, &error), std::optional<DispId>(id)) << name;
    }
}

TEST_F(HostTest, WrongCallsAnswerWithDispatchErrors) {
    const Variant name = Variant::fromUtf8("Explosion");
    // All the calls are made while this array is built, before the first check. The last two use
    // put, which returns only an error record, so each is paired with an empty value to form a
    // CallResult. CurrentSound is a method and can't be put; AppTitle does not turn a number into
    // text.
    const std::pair<CallResult, HResult> cases[] = {
        {m_control.call("NoSuchMember"), Disp_E_UnknownName},
        {m_control.call("PlaySound", {name}), Disp_E_BadParamCount},
        {m_control.call("ShowAbout", {name}), Disp_E_BadParamCount},
        {m_control.call("PlayTone", {name, Variant::fromI4(10)}), Disp_E_TypeMismatch},
        {m_control.call("PlaySound", {name, name}), Disp_E_TypeMismatch},
        {m_control.invoke(0x12345, DispatchMethod, {}), Disp_E_MemberNotFound},
        {{Variant(), m_control.put("CurrentSound", name)}, Disp_E_MemberNotFound},
        {{Variant(), m_control.put("AppTitle", Variant::fromI4(3))}, Disp_E_TypeMismatch}};
    for (const auto& [result, expected] : cases) {
        EXPECT_EQ(result.error.number, expected) << result.error.description;
        // Errors of the call itself carry the ProgID as their source, unlike those the control
        // raises, which say "SoundControl".
        EXPECT_EQ(result.error.source, chimebox::ProgId);
        EXPECT_FALSE(result.error.description.empty());
    }
}

TEST_F(HostTest, ContainerSizesLoadsAndSavesTheControl) {
    ErrorRecord error;
    auto container = ControlContainer::create(chimebox::ProgId, nullptr, &error);
    ASSERT_NE(container, nullptr) << error.description;
    // The control keeps its own size whatever the container asks for, so width and height come out
    // equal although 2000 by 1000 was requested.
    container->resize(2000, 1000);
    EXPECT_EQ(container->width(), 555);
    EXPECT_EQ(container->height(), 555);
    // Properties that still have their default values are not saved, so a new control saves
    // nothing.
    EXPECT_TRUE(container->save().entries().empty());

    // Enabled is set first on purpose: the list of changes keeps the order of the puts, while the
    // saved entries begin with AppTitle.
    container->object().put("Enabled", Variant::fromBool(false));
    container->object().put("AppTitle", Variant::fromUtf8("Zelvo"));
    EXPECT_EQ(container->changedProperties(),
              (std::vector<std::u16string>{u"Enabled", u"AppTitle"}));
    const PropertyStore saved = container->save();
    // Saving clears the list of changes. Enabled is stored as the 16-bit integer 0, not as a Bool.
    EXPECT_TRUE(container->changedProperties().empty());
    EXPECT_EQ(saved.entries(),
              (std::vector<PropertyStore::Entry>{{u"AppTitle", Variant::fromUtf8("Zelvo")},
                                                 {u"Enabled", Variant::fromI2(0)}}));

    // Loading turns the stored 0 back into false. SoundEnabled has no entry and gets its default,
    // true. Loading does not count as a change, so the list must be empty afterwards.
    auto reloaded = ControlContainer::create(chimebox::ProgId, &saved, &error);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->object().get("Enabled").value, Variant::fromBool(false));
    EXPECT_EQ(reloaded->object().get("SoundEnabled").value, Variant::fromBool(true));
    EXPECT_EQ(reloaded->object().get("AppTitle").value, Variant::fromUtf8("Zelvo"));
    EXPECT_TRUE(reloaded->changedProperties().empty());

    const auto picture = reloaded->picture();
    // ASSERT, since the count below means little for a picture of another size. More than 100 of
    // the 1024 pixels must be non-zero: enough to show that something was drawn, without fixing
    // what.
    ASSERT_EQ(picture.size(), 32u * 32u);
    EXPECT_GT(std::count_if(picture.begin(), picture.end(), [](std::uint32_t p) { return p != 0; }),
              100);
}

TEST_F(HostTest, ShowAboutShowsTheBoxModally) {
    // Lets the test run without a display, yet keeps a platform that was chosen from outside.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int argc = 1;
    // Qt keeps references to argc and argv, so they are declared before the application and
    // outlive it.
    char name[] = "host_tests";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QString version;
    QTimer closer;
    // ShowAbout does not return while the box is open, so the box has to be read and closed from
    // the event loop that runs inside the call. The timer is therefore set up before it.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // No modal widget exists until the box is up; the timer repeats every 10 ms and simply
        // tries again.
        if (QWidget* box = QApplication::activeModalWidget()) {
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("Version"))) {
                version = label->text();
            }
            // Closes the box even when the label is not found: the call then returns and the test
            // fails on the empty version text instead of hanging.
            box->close();
        }
    });
    closer.start(10);
    expectOk(m_control.call("ShowAbout"));
    EXPECT_EQ(version, QStringLiteral("Version 1.0 Rev: 13"));
}

// A host whose application object cannot hold widgets gets an error, never an abort.
TEST_F(HostTest, ShowAboutInAHostWithoutWidgetsIsAnError) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int argc = 1;
    char name[] = "host_tests";
    char* argv[] = {name, nullptr};
    // Creating a widget without a QApplication makes Qt abort the process. The refusal has to come
    // before that, as an ordinary error with a description.
    const auto expectRefused = [&] {
        const CallResult result = m_control.call("ShowAbout");
        EXPECT_EQ(result.error.number, interfaceError(1001));
        EXPECT_EQ(result.error.source, "SoundControl");
        EXPECT_FALSE(result.error.description.empty());
    };
    {
        // Each application object has its own block, because only one may exist at a time. This
        // one has no windows at all; the next has windows but no widgets.
        QCoreApplication application(argc, argv);
        expectRefused();
    }
    {
        QGuiApplication application(argc, argv);
        expectRefused();
    }
}

// The panel program is found beside the library: a copy of the library in a folder of its
// own, beside a stand-in program that leaves a mark, shows the start and its failure. The copy
// has no about library beside it: the about box is "File not found" naming that library.
TEST_F(HostTest, SoundControlWindowsNameTheFileTheyMiss) {
    const auto folder = m_folder / "copy";
    std::filesystem::create_directories(folder);
    const auto library = folder / "libchimebox.so";
    // Only the library is copied, so whatever it looks for beside itself is missing until the test
    // puts it there.
    std::filesystem::copy_file(CHIMEBOX_LIBRARY, library);
    const auto mark = m_folder / "started";
    const auto program = folder / "chimebox-soundsettings";
    // The stream is a temporary, closed at the end of the statement, so the script is complete
    // before it is started. The execute permission follows separately, as a new file has none.
    std::ofstream(program) << "#!/bin/sh\ntouch '" << mark.string() << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    // Registers the copy under the same ProgID, so the object created next comes from it, while
    // m_control still belongs to the library registered in SetUp.
    ASSERT_EQ(registerLibrary(library), S_Ok);
    ErrorRecord error;
    AutomationObject copy = AutomationObject::create(chimebox::ProgId, &error);
    ASSERT_TRUE(copy.valid()) << error.description;

    expectOk(copy.call("ShowSoundControlPanel"));
    // The program runs as a process of its own, so its mark may appear only after the call has
    // returned; the wait ends after about two seconds.
    for (int attempt = 0; attempt < 100 && !std::filesystem::exists(mark); ++attempt) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(std::filesystem::exists(mark));

    // Missing beside the library, the program is named where an installed prefix keeps it.
    std::filesystem::remove(program);
    // Only the end of the program's path is fixed, as its folder depends on the installation. The
    // about library is expected with its full path in the copy's folder.
    const std::pair<const char*, std::string> misses[] = {
        {"ShowSoundControlPanel", "/chimebox-soundsettings"},
        {"ShowAbout", (folder / "libchimebox-about.so").string()}};
    for (const auto& [member, missing] : misses) {
        const CallResult failed = copy.call(member);
        EXPECT_EQ(failed.error.number, hresult(0x800A0035)) << member;
        EXPECT_EQ(failed.error.source, "Chimebox") << member;
        // The slash shows that the description names an absolute path.
        EXPECT_TRUE(failed.error.description.starts_with("File not found: /")) << member;
        EXPECT_TRUE(failed.error.description.ends_with(missing)) << failed.error.description;
    }
}

TEST_F(HostTest, LibraryReportsWhetherItCanBeUnloaded) {
    // RTLD_NOLOAD gives a handle only for a library that is loaded already, so the question goes
    // to the very instance that holds the control.
    const auto canUnload = reinterpret_cast<DllCanUnloadNowFunction>(
        dlsym(dlopen(CHIMEBOX_LIBRARY, RTLD_NOW | RTLD_NOLOAD), "DllCanUnloadNow"));
    ASSERT_NE(canUnload, nullptr);
    EXPECT_EQ(canUnload(), S_False);
    // Assigning an empty object releases the control, the only object this test holds. The answer
    // then has to change from S_False to S_Ok.
    m_control = AutomationObject();
    EXPECT_EQ(canUnload(), S_Ok);
}

}  // namespace
