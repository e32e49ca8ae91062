// Tests of the scheme editing behind the sound settings program.
#include <gtest/gtest.h>

#include "platform/registry/KeyHandle.h"
#include "soundcontrol/SoundScheme.h"
#include "soundcontrol/soundsettings/SchemeEditor.h"

namespace {

using soundsettings::ChangeResult;
using soundsettings::SchemeEditor;

// Checks SchemeEditor against the registry itself, with three events of two applications that
// SetUp() writes afresh for each test. registerEvent() stores them through the chimebox functions,
// because the editor changes only events that exist and never makes one. The tests cover the
// listing, the three kinds of change and the refusals, and they read back through the editor to
// see what was really stored.
void registerEvent(const std::string& application, const std::string& event,
                   const std::string& current, const std::string& defaultFile) {
    const std::string key = chimebox::eventKey(application, event);
    chimebox::setRegistryString(platform::registry::CurrentUser, key + "\\.current", "", current);
    chimebox::setRegistryString(platform::registry::CurrentUser, key + "\\.default", "",
                                defaultFile);
}

class SchemeEditorTest : public ::testing::Test {
protected:
    // The old tree goes first, so that what another test left behind cannot upset the expected
    // count of three.
    void SetUp() override {
        platform::registry::deleteTree(platform::registry::CurrentUser, "AppEvents");
        registerEvent("Zelvo", "Reset", "/s/blink.wav", "/s/blink.wav");
        registerEvent("Zelvo", "Exit", "/mine/door.wav", "/s/creak.wav");
        registerEvent("Other", "Ping", "", "/o/ping.wav");
    }
    SchemeEditor m_scheme;
};

// SetUp() registers Zelvo before Other and Reset before Exit, so the order expected here shows
// that the list is sorted and not in order of creation.
TEST_F(SchemeEditorTest, ListsEveryApplicationAndEventWithTheirFiles) {
    const auto events = m_scheme.events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].application, "Other");
    EXPECT_EQ(events[0].event, "Ping");
    EXPECT_EQ(events[0].currentFile, "");
    EXPECT_EQ(events[0].defaultFile, "/o/ping.wav");
    EXPECT_EQ(events[1].event, "Exit");
    EXPECT_EQ(events[1].currentFile, "/mine/door.wav");
    EXPECT_EQ(events[1].defaultFile, "/s/creak.wav");
    EXPECT_EQ(events[2].event, "Reset");
}

TEST_F(SchemeEditorTest, ChangesClearsAndRestoresTheCurrentFile) {
    EXPECT_EQ(m_scheme.setCurrentFile("Zelvo", "Reset", "/new/one.wav"), ChangeResult::Changed);
    // Lower case on purpose: names are found without regard to case.
    EXPECT_EQ(m_scheme.currentFile("zelvo", "reset"), "/new/one.wav");
    EXPECT_EQ(m_scheme.defaultFile("Zelvo", "Reset"), "/s/blink.wav");
    EXPECT_EQ(m_scheme.clear("Zelvo", "Reset"), ChangeResult::Changed);
    EXPECT_EQ(m_scheme.currentFile("Zelvo", "Reset"), "");
    // Exit starts with a current file that differs from its default, so the restoring can be seen.
    EXPECT_EQ(m_scheme.restoreDefault("Zelvo", "Exit"), ChangeResult::Changed);
    EXPECT_EQ(m_scheme.currentFile("Zelvo", "Exit"), "/s/creak.wav");
}

TEST_F(SchemeEditorTest, RefusesWhatItCouldNotReadBackOrThatIsNoEvent) {
    // The pairs with a backslash would, once joined into a path, name the .current and .default
    // keys below Reset, which do exist. They are refused for their form, not because they are
    // missing.
    const std::pair<std::string, std::string> notEvents[] = {
        {"Zelvo", "Missing"},  {"Nobody", "Reset"},          {"Zelvo", "Reset\\.current"},
        {"Zelvo", ".current"}, {"Zelvo\\Reset", ".default"}, {"Zelvo", ""}};
    for (const auto& [application, event] : notEvents) {
        EXPECT_EQ(m_scheme.setCurrentFile(application, event, "/x.wav"), ChangeResult::NoSuchEvent)
            << application << " / " << event;
    }
    // The refused change must not have created the key.
    EXPECT_FALSE(platform::registry::KeyHandle::open(platform::registry::CurrentUser,
                                                     chimebox::eventKey("Zelvo", "Missing"))
                     .isOpen());
    // Both sides of the limit: 255 bytes are stored and 256 are refused. The last check shows that
    // the refusal left the 255 in place.
    EXPECT_EQ(m_scheme.setCurrentFile("Zelvo", "Reset", std::string(255, 'a')),
              ChangeResult::Changed);
    EXPECT_EQ(m_scheme.setCurrentFile("Zelvo", "Reset", std::string(256, 'a')),
              ChangeResult::TooLong);
    EXPECT_EQ(m_scheme.currentFile("Zelvo", "Reset"), std::string(255, 'a'));
}

}  // namespace
