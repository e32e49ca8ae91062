// Every program answers --help, --version and an unknown option alike, without a display and
// without touching the file system.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/programoptions/ProgramVersion.h"

namespace {

// Starts each named program as a child process with one option and compares its exit code,
// standard output and standard error with fixed expectations. The test parameter is the program's
// name, and the fixture pairs it with a temporary folder that run() makes the child's working
// folder. Each test ends by listing that folder, which must still be empty. The default exit code
// of -1 marks a run that did not end normally and matches neither the 0 nor the 2 that the tests
// expect.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// In a scratch working folder with no display at all, so that a program that tried to open a
// window, or took an option for a folder name, is caught.
Outcome run(const QString& program, const QStringList& arguments, const QString& folder) {
    QProcess process;
    // The rest of the environment is passed on. QT_QPA_PLATFORM goes too, because an inherited
    // "offscreen" would let a program open a window unnoticed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(ZELVO_PROGRAM_FOLDER "/") + program, arguments);
    // A program that cannot start, runs past 30 seconds or crashes ends here alike, with the
    // default Outcome.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        // Waits for the killed child to go, so that the QProcess is not destroyed while it still
        // runs.
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

class ProgramCommandLine : public testing::TestWithParam<const char*> {
protected:
    QString program() const { return QString::fromLatin1(GetParam()); }
    // GoogleTest builds a new fixture for each test, so no test sees another's files; both runs of
    // the help test share one folder.
    QTemporaryDir m_folder;
    Outcome runIt(const QStringList& arguments) {
        return run(program(), arguments, m_folder.path());
    }
    void expectNothingCreated() {
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList());
    }
};

TEST_P(ProgramCommandLine, HelpPrintsTheUsageOnStandardOutput) {
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const Outcome result = runIt({option});
        EXPECT_EQ(result.exitCode, 0) << option.toStdString();
        EXPECT_TRUE(result.out.startsWith(QStringLiteral("usage: ") + program()))
            << result.out.toStdString();
        EXPECT_EQ(result.err, QString()) << option.toStdString();
    }
    expectNothingCreated();
}

TEST_P(ProgramCommandLine, VersionPrintsNameAndVersion) {
    const Outcome result = runIt({QStringLiteral("--version")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, program() + QLatin1Char(' ') +
                              QLatin1String(platform::programoptions::PackageVersion) +
                              QLatin1Char('\n'));
    EXPECT_EQ(result.err, QString());
    expectNothingCreated();
}

TEST_P(ProgramCommandLine, AnUnknownOptionIsNamedAndTheUsageFollowsOnStandardError) {
    const Outcome result = runIt({QStringLiteral("--no-such-option")});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, QString());
    const QStringList lines = result.err.split(QLatin1Char('\n'));
    // ASSERT, not EXPECT: the lines below index the list, and empty output splits into a single
    // empty string.
    ASSERT_GE(lines.size(), 2) << result.err.toStdString();
    EXPECT_EQ(lines[0], program() + QStringLiteral(": unknown option '--no-such-option'"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("usage: ") + program()))
        << result.err.toStdString();
    expectNothingCreated();
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ProgramCommandLine,
                         testing::Values("zelvo", "zelvo-text", "chimebox-soundsettings",
                                         "zelvo-pictures", "zelvo-sounds", "zelvo-icon"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             QString name = QString::fromLatin1(info.param);
                             // GoogleTest takes only letters, digits and underscores in these
                             // names: "zelvo-text" becomes "zelvo_text".
                             return name.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

}  // namespace
