// Tests of the control's member table: what each member of _SoundControl tells a host about
// itself, row by row in interface order, so that an id, a parameter or a help string that moves
// to another member or changes is caught.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/component/Text.h"
#include "soundcontrol/MemberTable.h"

namespace {

using namespace platform::component;

// "Name Type, ..." for the parameters a member declares.
std::string signature(const MemberDescription& member) {
    // Indexed by the numeric value of the parameter's type, so the order must follow that
    // enumeration. A new type needs its name here, or the lookup reads past the array.
    static const char* const typeNames[] = {"String", "Bool", "Int32"};
    std::string text;
    // PlaySound gives "SoundName String, Wait Bool"; a member without parameters gives an empty
    // text. Only the first parameterCount entries are read.
    for (std::uint8_t i = 0; i < member.parameterCount; ++i) {
        text += (i > 0 ? ", " : "") + toUtf8(member.parameterNames[i]) + " " +
                typeNames[static_cast<int>(member.parameters[i])];
    }
    return text;
}

// A row in plain literals, kept apart from the library's own table so that the two can disagree.
// The parameters are written the way signature() puts them.
struct ExpectedMember {
    const char* name;
    DispId id;
    MemberKind kind;
    const char* parameters;
    bool returnsValue;
    const char* helpString;
};

constexpr MemberKind Method = MemberKind::Method;
constexpr MemberKind Property = MemberKind::Property;

// Rows are compared by position, so a member added or moved in the table has to be added or moved
// here at the same place. Spaces at the end of a help string count as part of it. A property takes
// one row for reading and writing: its parameter is the new value, and returnsValue is true
// because it can be read.
const ExpectedMember Interface[] = {
    {"RegisterDefaultSound", 0x60030009, Method, "SoundName String, SoundFile String", false,
     "Register the specified sound into the registry as the default sound. "},
    {"RegisterCurrentSound", 0x6003000A, Method, "SoundName String, SoundFile String", false,
     "Register the specified sound into the registry as the current sound "},
    {"UnregisterSound", 0x6003000B, Method, "SoundName String", false, ""},
    {"CurrentSound", 0x6003000C, Method, "SoundName String", true,
     "Return the current sound file for the specified sound name "},
    {"DefaultSound", 0x6003000D, Method, "SoundName String", true, ""},
    {"PlaySound", 0, Method, "SoundName String, Wait Bool", false,
     "Play the sound only if the sound is enabled "},
    {"StopSound", 0x6003000E, Method, "Wait Bool", false, "Stop the current sound "},
    {"LoopSound", 0x6003000F, Method, "SoundName String", false,
     "Play the sound only if the sound is enabled, but play it without waiting and make it loop "},
    {"PlayTone", 0x60030010, Method, "Frequency Int32, Duration Int32", false,
     "Play a tone for the specified duration "},
    {"SoundEnabled", 0x68030006, Property, "New_SoundEnabled Bool", true,
     "Enable/Disable the sound control "},
    {"AppTitle", 0x68030005, Property, "New_AppTitle String", true,
     "IMPORTANT: Sets/Returns the name of the application the sounds are to be related to. This "
     "name will appear in the Windows sound configuration list and all sounds in this "
     "application will be listed by name under this title. "},
    {"ShowAbout", -552, Method, "", false, "Display the about screen for this control "},
    {"ShowSoundControlPanel", 0x6003001A, Method, "", false, ""},
    {"Enabled", 0x68030011, Property, "mode Bool", true, ""},
};

TEST(MemberTable, EveryMemberDescribesItselfInInterfaceOrder) {
    const auto members = chimebox::soundControlMembers();
    // Has to stop the test, since the loop below uses the same index for both tables and would run
    // past the end of Interface if there were more members.
    ASSERT_EQ(members.size(), std::size(Interface));
    for (std::size_t i = 0; i < members.size(); ++i) {
        const MemberDescription& member = members[i].description;
        const ExpectedMember& expected = Interface[i];
        // Adds the member's name to each failure in this round; the checks alone would not tell
        // which row they belong to.
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(toUtf8(member.name), expected.name);
        EXPECT_EQ(member.id, expected.id);
        EXPECT_EQ(member.kind, expected.kind);
        // Comparing one text covers the number, order, names and types of the parameters at once.
        EXPECT_EQ(signature(member), expected.parameters);
        EXPECT_EQ(member.returnsValue, expected.returnsValue);
        // The string_view makes this a comparison of characters, not of pointers.
        EXPECT_EQ(member.helpString, std::string_view(expected.helpString));
        // The description alone would not show a member that a host can look up but that has no
        // function behind it.
        EXPECT_NE(members[i].handle, nullptr);
    }
}

}  // namespace
