// The game's sounds in an installed prefix laid out in a temporary folder: the library, its
// default sound, the sound settings program and the game's wave files found through the layout.
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/WaveWriter.h"
#include "platform/component/ObjectFactory.h"
#include "platform/component/Registration.h"
#include "platform/folders/Folders.h"
#include "platform/folders/InstallLayout.h"
#include "platform/registry/KeyHandle.h"
#include "platform/settings/SettingsStore.h"
#include "shell/ControlSound.h"
#include "shell/GameForm.h"
#include "shell/GameMenus.h"
#include "shell/InstanceHandOff.h"
#include "shell/StatusStrip.h"
#include "soundcontrol/ChimeboxIds.h"
#include "testing/FileText.h"
#include "testing/QtTestMain.h"

namespace {

namespace fs = std::filesystem;
namespace layout = platform::folders::layout;
using namespace std::chrono_literals;

fs::path scratch() { return fs::path(std::getenv("XDG_CACHE_HOME")); }
fs::path deviceFile() { return scratch() / "device.raw"; }

// A prefix as the install rules lay it out: programs, the game's library folder, its data.
struct Prefix {
    explicit Prefix(const fs::path& root)
        : programs(root / "bin"),
          library((programs / layout::LibraryFolderFromPrograms).lexically_normal()),
          data((programs / layout::DataFolderFromPrograms).lexically_normal()) {}
    void install() const {
        fs::create_directories(programs);
        fs::create_directories(library);
        fs::create_directories(data);
        fs::copy_file(CHIMEBOX_LIBRARY, library / "libchimebox.so");
        fs::copy_file(ABOUT_LIBRARY, library / "libchimebox-about.so");
    }
    fs::path programs, library, data;
};

const Prefix& installed() {
    static const Prefix prefix(scratch() / "prefix");
    return prefix;
}

std::vector<std::int16_t> pattern(int seed, int frames) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(static_cast<std::int16_t>(1200 + (i * (31 + 4 * seed)) % 14000));
        samples.push_back(static_cast<std::int16_t>(-1200 - (i * (47 + 8 * seed) + seed) % 14000));
    }
    return samples;
}

constexpr int StartUpSeed = 1;
constexpr int LibraryDefaultSeed = 2;

void writeWave(const fs::path& file, int seed) {
    QVERIFY(platform::audio::writeWaveFile(file, {48000, 2, 16}, pattern(seed, 9600)));
}

bool heard(int seed) {
    const auto samples = pattern(seed, 960);
    const std::string bytes(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (testing_support::fileText(deviceFile()).find(bytes) != std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

// One of the event's files as an earlier start left it in the user's sound scheme.
void writeSchemeFile(const std::string& event, const char* subkey, const fs::path& file) {
    const platform::registry::KeyHandle key = platform::registry::KeyHandle::create(
        platform::registry::CurrentUser,
        "AppEvents\\Schemes\\Apps\\Zelvo\\" + event + "\\" + subkey);
    const std::string text = file.string();
    QCOMPARE(
        platform::registry::setValue(key.get(), "", platform::registry::TypeString, text.c_str(),
                                     static_cast<std::uint32_t>(text.size() + 1)),
        platform::registry::Success);
}

// The event's current file (column 2) or default file (column 3) as the sound settings list it.
QString schemeFileOf(const QString& event, int column) {
    QProcess program;
    program.start(QStringLiteral(SETTINGS_PROGRAM), {QStringLiteral("--list")});
    program.waitForFinished();
    for (const QString& line : QString::fromUtf8(program.readAllStandardOutput()).split('\n')) {
        const QStringList fields = line.split('\t');
        if (fields.size() == 4 && fields[0] == QStringLiteral("Zelvo") && fields[1] == event) {
            return fields[column];
        }
    }
    return QStringLiteral("<none>");
}

}  // namespace

class InstalledGameSoundTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        platform::folders::setProgramFileFolder(installed().programs);
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QByteArray::fromStdString(deviceFile().string()));
        installed().install();
        writeWave(installed().data / "jetcar.wav", StartUpSeed);
        writeWave(installed().data / "chimebox-default.wav", LibraryDefaultSeed);
        // The sound settings program of the prefix: a stand-in that leaves its arguments.
        const fs::path settings = installed().programs / "chimebox-soundsettings";
        const std::string mark = (scratch() / "panel").string();
        std::ofstream(settings) << "#!/bin/sh\nprintf '%s ' \"$@\" > '" << mark << ".part' && mv '"
                                << mark << ".part' '" << mark << "'\n";
        fs::permissions(settings, fs::perms::owner_all);
    }

    // A registration left by a prefix that has since been removed is replaced, not followed;
    // then the installed game plays from its own library and data folder. The user's sound
    // scheme still names the removed prefix's files: the start-up sound, never chosen by the
    // user, follows the new default; a "Reset" sound the user chose there stays chosen.
    void installedGameReplacesAStaleRegistrationAndPlaysFromItsDataFolder() {
        const Prefix removed(scratch() / "removed");
        removed.install();
        QCOMPARE(platform::component::registerLibrary(removed.library / "libchimebox.so"),
                 platform::component::S_Ok);
        writeSchemeFile("Start Up", ".current", removed.data / "jetcar.wav");
        writeSchemeFile("Start Up", ".default", removed.data / "jetcar.wav");
        writeSchemeFile("Reset", ".current", removed.data / "chosen.wav");
        writeSchemeFile("Reset", ".default", removed.data / "Blink.wav");
        fs::remove_all(scratch() / "removed");

        platform::settings::SettingsStore store = platform::settings::SettingsStore::inFile(
            (scratch() / "installed.conf").string(), "Zelvo");
        const auto sound = shell::createGameSound(platform::folders::programFileFolder());
        QVERIFY(dynamic_cast<shell::ControlSound*>(sound.get()) != nullptr);
        const auto classId = platform::component::classIdFromProgId(chimebox::ProgId);
        QVERIFY(classId.has_value());
        QCOMPARE(platform::component::serverLibrary(*classId),
                 fs::canonical(installed().library / "libchimebox.so"));

        shell::NoHandOff handOff;
        shell::GameForm form(store, *sound, handOff);
        form.load();
        QVERIFY(heard(StartUpSeed));
        QCOMPARE(schemeFileOf(QStringLiteral("Exit"), 3),
                 QString::fromStdString((installed().data / "creak.wav").string()));
        QCOMPARE(schemeFileOf(QStringLiteral("Start Up"), 2),
                 QString::fromStdString((installed().data / "jetcar.wav").string()));
        QCOMPARE(schemeFileOf(QStringLiteral("Reset"), 2),
                 QString::fromStdString((removed.data / "chosen.wav").string()));

        // A chosen file that is missing plays the library's own default sound.
        form.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.statusStrip().resetButton()->click();
        QVERIFY(heard(LibraryDefaultSeed));

        // "Change Sounds" starts the sound settings program among the prefix's programs, to
        // open centred on the game's window.
        form.menus().ChangeSounds->trigger();
        QTRY_VERIFY(fs::exists(scratch() / "panel"));
        const QPoint centre = form.frameGeometry().center();
        QCOMPARE(QString::fromStdString(testing_support::fileText(scratch() / "panel")),
                 QStringLiteral("--centre %1 %2 ").arg(centre.x()).arg(centre.y()));
    }
};

ZELVO_QTEST_MAIN(InstalledGameSoundTest)
#include "InstalledGameSoundTest.moc"
