// Tests of which switch gates which playback member, and of the platform calls each one makes.
#include <gtest/gtest.h>

#include <functional>

#include "soundcontrol/SoundControl.h"
#include "soundcontrol/tests/SoundControlTestSupport.h"

namespace {

using chimebox::SoundControl;
using chimebox_testing::RecordingOutput;
using Call = RecordingOutput::Call;

// Drives the play, loop, stop and tone members under different switch settings and compares the
// platform calls they make with an expected list. The test body registers a file for one event,
// sets the switches, calls the member that the row names, then checks both the raised error and
// the calls that RecordingOutput collected. No real sound is played, because the control only
// reaches the recording output it was built with. An empty expected list means that the member
// must not touch the platform at all.
enum class Member { PlayWaiting, PlayNotWaiting, Loop, StopWaiting, StopNotWaiting, Tone };

struct GateCase {
    const char* label;
    Member member;
    bool enabled;
    bool soundEnabled;
    bool titled;
    std::u16string currentFile;
    std::vector<Call> expected;
    // Rows that omit this last field expect no error; a row that sets it also expects an empty
    // call list.
    bool raises = false;
};

void PrintTo(const GateCase& value, std::ostream* out) { *out << value.label; }

// Frequency and duration stay 0 for a play call, matching what RecordingOutput records, because
// Call compares all of its fields.
Call play(const char* file, unsigned flags) { return {"play", file, flags, 0, 0}; }
const Call Tone{"beep", "", 0, 440, 250};

// The registry fixture is already a test class, so the row type is added through
// WithParamInterface instead of TestWithParam.
class PlaybackGateTest : public chimebox_testing::RegistryFileTest,
                         public ::testing::WithParamInterface<GateCase> {};

TEST_P(PlaybackGateTest, MemberCallsThePlatformOnlyWhenItsSwitchesAllowIt) {
    const GateCase& c = GetParam();
    RecordingOutput output;
    SoundControl control(output);
    // Registering needs a title, so one is set here even for the untitled rows and is cleared only
    // after the file has been stored.
    control.setAppTitle(u"Zelvo");
    control.RegisterCurrentSound(u"Reset", c.currentFile);
    control.setEnabled(c.enabled ? -1 : 0);
    control.setSoundEnabled(c.soundEnabled ? -1 : 0);
    if (!c.titled) {
        control.setAppTitle(u"");
    }
    // Stays empty for the stop and tone members, which return no error, so those rows must leave
    // raises at false.
    chimebox::Raised raised;
    switch (c.member) {
        case Member::PlayWaiting:
            raised = control.PlaySound(u"Reset", true);
            break;
        case Member::PlayNotWaiting:
            raised = control.PlaySound(u"Reset", false);
            break;
        case Member::Loop:
            raised = control.LoopSound(u"Reset");
            break;
        case Member::StopWaiting:
            control.StopSound(true);
            break;
        case Member::StopNotWaiting:
            control.StopSound(false);
            break;
        case Member::Tone:
            control.PlayTone(440, 250);
            break;
    }
    EXPECT_EQ(raised.has_value(), c.raises);
    EXPECT_EQ(output.calls, c.expected);
}

const std::u16string File = u"/s/reset.wav";

// Paired rows pin the order of the checks in PlaySound. Disabled without a title gives no error,
// so Enabled is tested before the title; sound off without a title raises, so the title is tested
// before SoundEnabled. LoopSound skips Enabled, StopSound skips every switch, and PlayTone looks
// at Enabled alone. The lowest flag bit marks a call that does not wait: 0 against 1, and 0x40
// against 0x41.
INSTANTIATE_TEST_SUITE_P(
    Gates, PlaybackGateTest,
    ::testing::Values(
        GateCase{
            "PlayWaits", Member::PlayWaiting, true, true, true, File, {play("/s/reset.wav", 0)}},
        GateCase{"PlayAtOnce",
                 Member::PlayNotWaiting,
                 true,
                 true,
                 true,
                 File,
                 {play("/s/reset.wav", 1)}},
        GateCase{"PlayDisabled", Member::PlayWaiting, false, true, true, File, {}},
        GateCase{
            "PlayDisabledNoTitleNoError", Member::PlayNotWaiting, false, true, false, File, {}},
        GateCase{"PlaySoundOff", Member::PlayNotWaiting, true, false, true, File, {}},
        GateCase{"PlaySoundOffNoTitleRaises",
                 Member::PlayNotWaiting,
                 true,
                 false,
                 false,
                 File,
                 {},
                 true},
        GateCase{"PlayNoTitleRaises", Member::PlayWaiting, true, true, false, File, {}, true},
        GateCase{"PlayNoFile", Member::PlayWaiting, true, true, true, u"", {}},
        GateCase{"PlayOnlySpaces", Member::PlayWaiting, true, true, true, u"   ", {}},
        GateCase{"PlayTrimsSpaces",
                 Member::PlayNotWaiting,
                 true,
                 true,
                 true,
                 u"  /s/a b.wav  ",
                 {play("/s/a b.wav", 1)}},
        GateCase{
            "LoopIgnoresEnabled", Member::Loop, false, true, true, File, {play("/s/reset.wav", 9)}},
        GateCase{"LoopSoundOff", Member::Loop, true, false, true, File, {}},
        GateCase{"LoopNoTitleRaises", Member::Loop, false, true, false, File, {}, true},
        GateCase{"StopWaits", Member::StopWaiting, false, false, false, File, {play("", 0x40)}},
        GateCase{"StopAtOnce", Member::StopNotWaiting, false, false, false, File, {play("", 0x41)}},
        GateCase{"ToneEnabled", Member::Tone, true, false, false, File, {Tone}},
        GateCase{"ToneDisabled", Member::Tone, false, true, true, File, {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PlayTone, NegativeDurationPlaysNoLongTone) {
    RecordingOutput output;
    SoundControl control(output);
    control.PlayTone(440, -1);
    control.PlayTone(-5, 100);
    // A negative duration is clamped to 0, but a negative frequency is passed on as unsigned: -5
    // becomes 4294967296 - 5 = 4294967291.
    const std::vector<Call> expected{{"beep", "", 0, 440, 0}, {"beep", "", 0, 4294967291u, 100}};
    EXPECT_EQ(output.calls, expected);
}

TEST(PlaySound, NeverRegisteredEventPlaysNothing) {
    chimebox_testing::RecordingOutput output;
    SoundControl control(output);
    control.setAppTitle(u"Zelvo");
    // An unknown event is not an error: the lookup yields no file, so the result is empty and no
    // call is recorded.
    EXPECT_FALSE(control.PlaySound(u"No Such Event", true));
    EXPECT_TRUE(output.calls.empty());
}

}  // namespace
