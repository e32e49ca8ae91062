// The members of _SoundControl with their ids, parameters and help strings.
#include "soundcontrol/MemberTable.h"

#include <array>

namespace chimebox {

namespace {

using platform::component::MemberDescription;
using platform::component::MemberKind;
using platform::component::ParameterType;

constexpr ParameterType Text = ParameterType::String;
constexpr ParameterType Flag = ParameterType::Bool;
constexpr ParameterType Number = ParameterType::Int32;

constexpr std::array<MemberDescription, 14> Members{{
    {u"RegisterDefaultSound",
     RegisterDefaultSoundId,
     MemberKind::Method,
     2,
     {Text, Text},
     {u"SoundName", u"SoundFile"},
     false,
     "Register the specified sound into the registry as the default sound. "},
    {u"RegisterCurrentSound",
     RegisterCurrentSoundId,
     MemberKind::Method,
     2,
     {Text, Text},
     {u"SoundName", u"SoundFile"},
     false,
     "Register the specified sound into the registry as the current sound "},
    {u"UnregisterSound",
     UnregisterSoundId,
     MemberKind::Method,
     1,
     {Text, Text},
     {u"SoundName", u""},
     false,
     ""},
    {u"CurrentSound",
     CurrentSoundId,
     MemberKind::Method,
     1,
     {Text, Text},
     {u"SoundName", u""},
     true,
     "Return the current sound file for the specified sound name "},
    {u"DefaultSound",
     DefaultSoundId,
     MemberKind::Method,
     1,
     {Text, Text},
     {u"SoundName", u""},
     true,
     ""},
    {u"PlaySound",
     PlaySoundId,
     MemberKind::Method,
     2,
     {Text, Flag},
     {u"SoundName", u"Wait"},
     false,
     "Play the sound only if the sound is enabled "},
    {u"StopSound",
     StopSoundId,
     MemberKind::Method,
     1,
     {Flag, Flag},
     {u"Wait", u""},
     false,
     "Stop the current sound "},
    {u"LoopSound",
     LoopSoundId,
     MemberKind::Method,
     1,
     {Text, Text},
     {u"SoundName", u""},
     false,
     "Play the sound only if the sound is enabled, but play it without waiting and make it loop "},
    {u"PlayTone",
     PlayToneId,
     MemberKind::Method,
     2,
     {Number, Number},
     {u"Frequency", u"Duration"},
     false,
     "Play a tone for the specified duration "},
    {u"SoundEnabled",
     SoundEnabledId,
     MemberKind::Property,
     1,
     {Flag, Flag},
     {u"New_SoundEnabled", u""},
     true,
     "Enable/Disable the sound control "},
    {u"AppTitle",
     AppTitleId,
     MemberKind::Property,
     1,
     {Text, Text},
     {u"New_AppTitle", u""},
     true,
     "IMPORTANT: Sets/Returns the name of the application the sounds are to be related to. This "
     "name will appear in the Windows sound configuration list and all sounds in this application "
     "will be listed by name under this title. "},
    {u"ShowAbout",
     ShowAboutId,
     MemberKind::Method,
     0,
     {Text, Text},
     {u"", u""},
     false,
     "Display the about screen for this control "},
    {u"ShowSoundControlPanel",
     ShowSoundControlPanelId,
     MemberKind::Method,
     0,
     {Text, Text},
     {u"", u""},
     false,
     ""},
    {u"Enabled", EnabledId, MemberKind::Property, 1, {Flag, Flag}, {u"mode", u""}, true, ""},
}};

}  // namespace

std::span<const platform::component::MemberDescription> soundControlMembers() { return Members; }

}  // namespace chimebox
