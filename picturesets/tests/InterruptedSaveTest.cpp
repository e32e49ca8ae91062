// A save of a set broken at every file-changing step: killed, or the disk full at a write.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "picturesets/SetLoader.h"
#include "picturesets/SetSaver.h"
#include "picturesets/tests/PictureFixture.h"
#include "platform/archive/tests/ZipFixture.h"
#include "testing/SystemCallFaults.h"

namespace {

namespace fs = std::filesystem;
using archive_fixture::ScratchFolder;
using picture_fixture::pictureBytes;
using picturesets::Replacement;
using picturesets::Replacements;
using testing_support::Fault;

using Contents = std::map<std::string, std::string>;  // entry name, bytes

// Keyed by entry name, so two saves can be compared entry by entry whatever the order inside the
// archive.
Contents contentsOf(const fs::path& set) {
    Contents contents;
    for (const std::string& name : archive_fixture::zipNames(set)) {
        contents[name] = archive_fixture::zipEntry(set, name);
    }
    return contents;
}

const QColor Red(200, 0, 0), Blue(0, 0, 200);

class InterruptedSaveTest : public ::testing::TestWithParam<Fault> {
protected:
    // The replacement pictures lie in a folder of their own, so what is found in the program
    // folder afterwards comes from the set and its saves.
    void SetUp() override {
        if (!testing_support::systemCallFaultsAvailable()) {
            // GTEST_SKIP returns from SetUp, and the test body is then not run.
            GTEST_SKIP() << "no system call tracing on this architecture";
        }
        fs::create_directories(scratch());
        archive_fixture::writeFile(m_pictures.path() / "new.ico", pictureBytes("ico", Blue));
        archive_fixture::writeFile(m_pictures.path() / "new.gif", pictureBytes("gif", Blue));
        // Against the old set of A.bmp, B.gif and C.ico this covers the different cases: position
        // 0 turns A.bmp into another kind, 1 replaces B from memory, 4 adds an E that was not
        // there, and C stays untouched.
        m_replacements[0] = file("new.ico");
        QImage bitmap(96, 96, QImage::Format_RGB32);
        bitmap.fill(Blue);
        m_replacements[1] = Replacement{Replacement::Kind::Bitmap, {}, bitmap};
        m_replacements[4] = file("new.gif");
    }
    fs::path scratch() const { return m_program.path() / "Temp"; }
    fs::path set() const { return m_program.path() / "Birds.zvs"; }
    Replacement file(const std::string& name) const {
        return Replacement{Replacement::Kind::File,
                           QString::fromStdString((m_pictures.path() / name).string()),
                           {}};
    }
    // Run again before each step, so a step starts from the same archive however the last one
    // ended.
    void writeOldSet() {
        archive_fixture::writeZip(set(), {{"A.bmp", pictureBytes("bmp", Red)},
                                          {"B.gif", pictureBytes("gif", Red)},
                                          {"C.ico", pictureBytes("ico", Red)}});
    }
    // Success becomes 0 and failure 1, in the manner of a process's exit status.
    int save() const {
        return picturesets::saveReplacements(QString::fromStdString(set().string()),
                                             QString::fromStdString(scratch().string()),
                                             m_replacements)
                   ? 1
                   : 0;
    }
    // The result is dropped, as the test is after what loading does to the working folder.
    void loadAgain() const {
        picturesets::loadSetPictures(QString::fromStdString(set().string()),
                                     QString::fromStdString(scratch().string()));
    }

    ScratchFolder m_program;
    ScratchFolder m_pictures;
    Replacements m_replacements;
};

// Whatever step the save is stopped at, every letter of the set holds either its old entry or
// its new one, the archive is whole, and the next load leaves the working folder empty.
TEST_P(InterruptedSaveTest, TheSetIsOldOrNewWholeAndTheWorkingFolderIsEmptiedAtTheNextLoad) {
    writeOldSet();
    const Contents before = contentsOf(set());
    // One save without a fault gives the contents that count as new.
    ASSERT_EQ(save(), 0);
    const Contents after = contentsOf(set());
    // Were both states equal, the old-or-new check below would prove nothing.
    ASSERT_NE(before, after);

    int steps = 0;
    // The loop normally ends at the break, once a step number lies beyond the last step of the
    // save. If 999 steps were not enough, `steps` would stay 0 and the check after the loop would
    // fail.
    for (int step = 1; step < 1000; ++step) {
        writeOldSet();
        const auto run = testing_support::runWithFault([this] { return save(); }, GetParam(), step);
        const Contents now = contentsOf(set());
        // An empty map would pass the checks below without testing an entry.
        ASSERT_FALSE(now.empty()) << "step " << step << ": the set cannot be read";
        for (const auto& [name, bytes] : now) {
            // Name and bytes must both match. The untouched C.ico is old and new at once, while a
            // half-written entry is neither.
            const bool old = before.contains(name) && before.at(name) == bytes;
            const bool fresh = after.contains(name) && after.at(name) == bytes;
            EXPECT_TRUE(old || fresh) << "step " << step << ": entry " << name;
        }
        // No letter is there twice: its old entry goes in the same close that adds the new one.
        std::map<char, int> letters;
        // Counts by the first character of the name, so A.bmp beside A.ico makes 2 for 'A' and
        // fails.
        for (const auto& [name, bytes] : now) {
            EXPECT_EQ(++letters[name.front()], 1) << "step " << step << ": entry " << name;
        }
        // A killed save may leave files in the working folder, so the load has to come before the
        // check that it is empty.
        loadAgain();
        EXPECT_TRUE(ScratchFolder::fileNamesIn(scratch()).empty()) << "step " << step;
        // No fault was hit, so this save ran to its end and must give exactly the new contents. If
        // step 9 is the first one not reached, the save has 8 steps.
        if (!run.faultHit) {
            EXPECT_TRUE(run.exited);
            EXPECT_EQ(now, after);
            steps = step - 1;
            break;
        }
    }
    EXPECT_GT(steps, 3) << "the save was never stopped in the middle";
    std::cout << "stopped at each of " << steps << " steps; left in the program folder:";
    for (const std::string& name : m_program.fileNames()) {
        std::cout << ' ' << name;
    }
    std::cout << '\n';
}

// The last argument names the two runs. Any fault other than Kill is called DiskFull, so another
// value in the list needs its own name: test names must be unique.
INSTANTIATE_TEST_SUITE_P(Faults, InterruptedSaveTest,
                         ::testing::Values(Fault::Kill, Fault::DiskFull), [](const auto& info) {
                             return std::string(info.param == Fault::Kill ? "Killed" : "DiskFull");
                         });

}  // namespace
