// Tests of the sound-event members against the per-user sound scheme.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/component/Text.h"
#include "platform/registry/KeyHandle.h"
#include "soundcontrol/SoundControl.h"
#include "soundcontrol/SoundScheme.h"
#include "soundcontrol/tests/SoundControlTestSupport.h"

namespace {

using chimebox::SoundControl;
using chimebox_testing::RecordingOutput;
using platform::component::toUtf16;

// Registers, looks up and removes sound events through the control, and inspects or prepares the
// registry directly where the control's own members cannot show or create a state. An event is a
// key below the application's key, which is named by the title; its files are the unnamed values
// of the subkeys .current and .default. The fixture gives the tests a fresh registry file and a
// control titled Zelvo. Changing the title redirects later calls to another application key, and
// an empty title makes them raise.
const std::string EventKey = "AppEvents\\Schemes\\Apps\\Zelvo\\Explosion";

// Stores the bytes exactly as given under the key's unnamed value, adding no terminator, so a test
// can create values that the control itself would not write. A failed assertion leaves only this
// helper; the calling test goes on.
void writeRaw(const std::string& path, std::uint32_t type, const std::string& bytes) {
    const platform::registry::KeyHandle key =
        platform::registry::KeyHandle::create(platform::registry::CurrentUser, path);
    ASSERT_EQ(platform::registry::setValue(key.get(), "", type, bytes.data(),
                                           static_cast<std::uint32_t>(bytes.size())),
              platform::registry::Success);
}

// Asks for the size only, with null type and data pointers. False means either that the key cannot
// be opened or that it has no unnamed value, so a test that must tell these apart checks isOpen as
// well.
bool valueExists(const std::string& path) {
    const platform::registry::KeyHandle key =
        platform::registry::KeyHandle::open(platform::registry::CurrentUser, path);
    std::uint32_t size = 0;
    return key.isOpen() && platform::registry::queryValue(key.get(), "", nullptr, nullptr, &size) ==
                               platform::registry::Success;
}

class SoundEventTest : public chimebox_testing::RegistryFileTest {
protected:
    // The base step prepares the registry file and must run before the tests touch the registry.
    // The title is needed because lookups without one raise an error instead of returning a file.
    void SetUp() override {
        RegistryFileTest::SetUp();
        m_control.setAppTitle(u"Zelvo");
    }
    // Also expects that the lookup raises nothing. A missing event, an unreadable value and an
    // empty file all come back as an empty string, so the result alone cannot tell them apart.
    std::u16string current(const std::u16string& name) {
        std::u16string file;
        EXPECT_FALSE(m_control.CurrentSound(name, &file));
        return file;
    }
    std::u16string defaultFile(const std::u16string& name) {
        std::u16string file;
        EXPECT_FALSE(m_control.DefaultSound(name, &file));
        return file;
    }

    // Declared before m_control because members are constructed in this order and destroyed in
    // reverse: the control needs the output when it is built and must not outlive it.
    RecordingOutput m_output;
    SoundControl m_control{m_output};
};

TEST_F(SoundEventTest, FirstRegistrationSetsBothFilesAndWritesNoLabels) {
    EXPECT_FALSE(m_control.RegisterDefaultSound(u"Explosion", u"/games/Explode.wav"));
    EXPECT_EQ(current(u"Explosion"), u"/games/Explode.wav");
    EXPECT_EQ(defaultFile(u"Explosion"), u"/games/Explode.wav");
    EXPECT_FALSE(valueExists("AppEvents\\Schemes\\Apps\\Zelvo"));
    // Together with the next check this shows that the event key exists but has no unnamed value:
    // registration creates the key without labelling it.
    EXPECT_FALSE(valueExists(EventKey));
    EXPECT_TRUE(
        platform::registry::KeyHandle::open(platform::registry::CurrentUser, EventKey).isOpen());
    EXPECT_EQ(current(u"Never Registered"), u"");
}

// The two flags separate a value that is absent from one that is present but empty. Both read back
// as an empty string, yet they lead to different results on a later registration.
struct LaterCase {
    const char* label;
    bool hasCurrent;
    std::u16string currentBefore;
    bool hasDefault;
    std::u16string defaultBefore;
    std::u16string registered;
    std::u16string currentAfter;
};

void PrintTo(const LaterCase& value, std::ostream* out) { *out << value.label; }

class LaterRegistrationTest : public SoundEventTest,
                              public ::testing::WithParamInterface<LaterCase> {};

// A later registration refreshes the default and keeps a current value that the user chose; a
// current value that is still the old default follows the new one.
TEST_P(LaterRegistrationTest, KeepsTheUsersChoice) {
    const LaterCase& c = GetParam();
    // Without this call there is no current value at all, which is the starting point of the
    // OnlyDefault row.
    if (c.hasCurrent) {
        m_control.RegisterCurrentSound(u"Explosion", c.currentBefore);
    }
    if (c.hasDefault) {
        // Written straight to the registry because RegisterDefaultSound may set the current file
        // too, which would spoil the state that the row describes.
        chimebox::setRegistryString(platform::registry::CurrentUser, EventKey + "\\.default", "",
                                    platform::component::toUtf8(c.defaultBefore));
    }
    EXPECT_FALSE(m_control.RegisterDefaultSound(u"Explosion", c.registered));
    EXPECT_EQ(current(u"Explosion"), c.currentAfter);
    // The default is replaced in every row, whatever happens to the current file.
    EXPECT_EQ(defaultFile(u"Explosion"), c.registered);
}

// The current file follows the new default only if it was present and equal to the old default.
// ChosenFile: mine.wav differs from old.wav, so it stays. EmptyDefaultEmptyCurrent: both are empty
// and therefore equal, so new.wav is taken. OnlyDefault: there is no current value to compare, and
// none is added even though the event already had a default.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaterRegistrationTest,
    ::testing::Values(
        LaterCase{"ChosenFile", true, u"mine.wav", true, u"old.wav", u"new.wav", u"mine.wav"},
        LaterCase{"EmptiedWithDefault", true, u"", true, u"old.wav", u"new.wav", u""},
        LaterCase{"CurrentWithoutDefault", true, u"mine.wav", false, u"", u"new.wav", u"mine.wav"},
        LaterCase{"OnlyDefault", false, u"", true, u"old.wav", u"new.wav", u""},
        LaterCase{"SpacesOnly", true, u"  ", true, u"old.wav", u"new.wav", u"  "},
        // The program moved: the files of the old place give way to those of the new one.
        LaterCase{"MovedProgram", true, u"/old/prefix/Explode.wav", true,
                  u"/old/prefix/Explode.wav", u"/new/prefix/Explode.wav",
                  u"/new/prefix/Explode.wav"},
        LaterCase{"SameDefaultAgain", true, u"old.wav", true, u"old.wav", u"old.wav", u"old.wav"},
        // Only an exact match is the old default; anything else is the user's.
        LaterCase{"DefaultWithSpaces", true, u" old.wav", true, u"old.wav", u"new.wav",
                  u" old.wav"},
        LaterCase{"DefaultInOtherCase", true, u"OLD.wav", true, u"old.wav", u"new.wav", u"OLD.wav"},
        // The event had no default file, and the user has not given it one since.
        LaterCase{"EmptyDefaultEmptyCurrent", true, u"", true, u"", u"new.wav", u"new.wav"},
        LaterCase{"DefaultRemoved", true, u"old.wav", true, u"old.wav", u"", u""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SoundEventTest, LookupReadsAtMostTwoHundredFiftyFiveCharacters) {
    // With its terminating NUL this needs 256 bytes, the largest value that a lookup still
    // returns.
    const std::string longest(255, 'a');
    m_control.RegisterCurrentSound(u"Explosion", toUtf16(longest));
    EXPECT_EQ(current(u"Explosion"), toUtf16(longest));
    m_control.RegisterCurrentSound(u"Explosion", toUtf16(std::string(256, 'b')));
    // One character more and the lookup gives nothing at all; the name is not cut to the first 255
    // characters.
    EXPECT_EQ(current(u"Explosion"), u"");
    // Two-byte characters count twice: 128 of them need 257 bytes.
    m_control.RegisterCurrentSound(u"Explosion", std::u16string(128, u'\u00e9'));
    EXPECT_EQ(current(u"Explosion"), u"");
}

struct RawCase {
    const char* label;
    std::uint32_t type;
    std::string bytes;
    std::u16string read;
};

TEST_F(SoundEventTest, LookupTakesOnlyStringsAndDropsTrailingNuls) {
    // The explicit lengths keep the embedded NULs, since a std::string built from a bare literal
    // would stop at the first one. Only NULs at the end are dropped: the four bytes d, NUL, e, NUL
    // are read as three characters. An expandable string is neither expanded nor returned as it
    // stands; it reads as empty, like binary data.
    const RawCase cases[] = {
        {"TrailingNuls", platform::registry::TypeString, std::string("a.wav\0\0\0", 8), u"a.wav"},
        {"NoNul", platform::registry::TypeString, "b.wav", u"b.wav"},
        {"SpacesKept", platform::registry::TypeString, std::string(" c.wav \0", 8), u" c.wav "},
        {"InnerNulKept", platform::registry::TypeString, std::string("d\0e\0", 4),
         std::u16string(u"d\0e", 3)},
        {"ExpandString", platform::registry::TypeExpandString, std::string("%HOME%/e.wav\0", 13),
         u""},
        {"Binary", platform::registry::TypeBinary, "f.wav", u""},
        {"NulsOnly", platform::registry::TypeString, std::string("\0\0", 2), u""},
    };
    for (const RawCase& c : cases) {
        // Each round overwrites the same value, so a row does not depend on the rows before it.
        writeRaw(EventKey + "\\.current", c.type, c.bytes);
        EXPECT_EQ(current(u"Explosion"), c.read) << c.label;
    }
}

TEST_F(SoundEventTest, UnregisterRemovesTheEventAndKeepsTheApplication) {
    m_control.RegisterDefaultSound(u"Explosion", u"x.wav");
    m_control.RegisterDefaultSound(u"Reset", u"y.wav");
    EXPECT_FALSE(m_control.UnregisterSound(u"Explosion"));
    EXPECT_EQ(current(u"Explosion"), u"");
    EXPECT_EQ(defaultFile(u"Explosion"), u"");
    EXPECT_FALSE(
        platform::registry::KeyHandle::open(platform::registry::CurrentUser, EventKey).isOpen());
    EXPECT_EQ(current(u"Reset"), u"y.wav");
    // Reset is the last event left. Removing it must not take the application key along, and
    // removing an event that never existed is not an error.
    EXPECT_FALSE(m_control.UnregisterSound(u"Reset"));
    EXPECT_FALSE(m_control.UnregisterSound(u"Never There"));
    EXPECT_TRUE(platform::registry::KeyHandle::open(platform::registry::CurrentUser,
                                                    "AppEvents\\Schemes\\Apps\\Zelvo")
                    .isOpen());
}

// Names pass unchecked, yet they only ever name keys below the application's own key.
TEST_F(SoundEventTest, OddNamesStayInsideTheApplicationKey) {
    for (const std::u16string name :
         {u"..\\..\\..\\Software", u"a\\b", u"'; DROP TABLE keys; --", u""}) {
        // Results are ignored here: the test judges these names only by the keys that remain
        // afterwards.
        m_control.RegisterDefaultSound(name, u"odd.wav");
        m_control.UnregisterSound(name);
    }
    std::vector<std::string> top;
    ASSERT_EQ(platform::registry::enumerateSubkeys(platform::registry::CurrentUser, &top),
              platform::registry::Success);
    // After all four names the user's tree still has a single top-level key, so none of them
    // created another one beside it.
    EXPECT_EQ(top, std::vector<std::string>{"AppEvents"});
    // The empty name would address the application key itself: nothing is written or removed.
    EXPECT_TRUE(platform::registry::KeyHandle::open(platform::registry::CurrentUser,
                                                    "AppEvents\\Schemes\\Apps\\Zelvo")
                    .isOpen());
    EXPECT_EQ(current(u"'; DROP TABLE keys; --"), u"");
    m_control.RegisterDefaultSound(u"'; DROP TABLE keys; --", u"sql.wav");
    // The lookup uses different letter case from the registration and still finds the file, so
    // event names are matched without regard to case.
    EXPECT_EQ(current(u"'; drop table KEYS; --"), u"sql.wav");
}

// The title goes into the key path unchanged. " Zelvo " and "Zelvo" are therefore two
// applications, and an event registered under one is not seen under the other.
TEST_F(SoundEventTest, TitleWithSpacesNamesItsOwnKey) {
    m_control.setAppTitle(u" Zelvo ");
    m_control.RegisterDefaultSound(u"Reset", u"r.wav");
    EXPECT_TRUE(platform::registry::KeyHandle::open(platform::registry::CurrentUser,
                                                    "AppEvents\\Schemes\\Apps\\ Zelvo \\Reset")
                    .isOpen());
    m_control.setAppTitle(u"Zelvo");
    EXPECT_EQ(current(u"Reset"), u"");
}

TEST_F(SoundEventTest, EveryMemberRaisesTheMissingTitleErrorAndChangesNothing) {
    m_control.RegisterDefaultSound(u"Explosion", u"kept.wav");
    m_control.setAppTitle(u"");
    // A marker value: if a failing lookup wrote to its output argument, even an empty string, the
    // comparison below would notice.
    std::u16string file = u"untouched";
    // Elements of a braced list are evaluated from left to right, so the calls run in the order
    // written, all of them with the title empty.
    const chimebox::Raised raised[] = {
        m_control.RegisterDefaultSound(u"Explosion", u"x.wav"),
        m_control.RegisterCurrentSound(u"Explosion", u"x.wav"),
        m_control.UnregisterSound(u"Explosion"),
        m_control.CurrentSound(u"Explosion", &file),
        m_control.DefaultSound(u"Explosion", &file),
        m_control.PlaySound(u"Explosion", false),
        m_control.LoopSound(u"Explosion"),
    };
    for (const chimebox::Raised& error : raised) {
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number, static_cast<platform::component::HResult>(0x800403E8));
        // The same code as a signed 32-bit number: 0x800403E8 is 2147746792, and subtracting
        // 4294967296 gives -2147220504.
        EXPECT_EQ(error->number, -2147220504);
        EXPECT_EQ(error->source, "SoundControl");
        EXPECT_EQ(error->description, "AppTitle not defined");
    }
    EXPECT_EQ(file, u"untouched");
    EXPECT_TRUE(m_output.calls.empty());
    // The title has to be set again before the stored files can be read; both must still be the
    // ones registered before it was cleared.
    m_control.setAppTitle(u"Zelvo");
    EXPECT_EQ(current(u"Explosion"), u"kept.wav");
    EXPECT_EQ(defaultFile(u"Explosion"), u"kept.wav");
}

TEST_F(SoundEventTest, DamagedRegistryReadsEmptyAndWritesNothing) {
    // The stream below lives in its own block so that it is closed, and its bytes are on disk,
    // before the control opens the file.
    const auto file = platform::registry::databasePath();
    { std::ofstream(file, std::ios::binary) << "not a database"; }
    // A registry that cannot be read is not reported as a raised error. Registration returns
    // normally, lookups give an empty file, and playing therefore makes no platform call.
    EXPECT_FALSE(m_control.RegisterDefaultSound(u"Explosion", u"x.wav"));
    EXPECT_EQ(current(u"Explosion"), u"");
    EXPECT_FALSE(m_control.PlaySound(u"Explosion", true));
    EXPECT_TRUE(m_output.calls.empty());
}

}  // namespace
