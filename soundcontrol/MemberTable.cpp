// The members of _SoundControl: ids, parameters, help strings and what each one does.
#include "soundcontrol/MemberTable.h"

#include <array>

#include "soundcontrol/SoundControl.h"

namespace chimebox {

namespace {

using platform::component::DispIdAboutBox;
using platform::component::DispIdValue;
using platform::component::MemberKind;
using platform::component::ParameterType;
using platform::component::Variant;
using platform::component::VariantFalse;
using platform::component::VariantTrue;

// Ties each member's description to the function that carries it out, in one constant table.
// SoundControlObject::invoke has the call checked against the descriptions, takes the row at the
// position found and runs its handler with the converted arguments. The handler passes them to
// SoundControl, writes an answer through call.result where the member has one, and returns the
// error raised, if any. The handlers capture nothing, because a row holds a plain function
// pointer.
constexpr ParameterType Text = ParameterType::String;
constexpr ParameterType Flag = ParameterType::Bool;
constexpr ParameterType Number = ParameterType::Int32;
constexpr MemberKind Method = MemberKind::Method;
constexpr MemberKind Property = MemberKind::Property;

// A switch property: put keeps the Boolean as the 16-bit value, get answers it as a Boolean.
template <std::int16_t (SoundControl::*Get)() const, void (SoundControl::*Set)(std::int16_t)>
Raised switchProperty(SoundControl& control, const MemberCall& call) {
    // On a put the first argument is the new value, and any nonzero flag is stored as VariantTrue.
    // A get touches only the result. The accessors are template arguments, so each property gets a
    // plain function that fits MemberHandler.
    if (call.put) {
        (control.*Set)(call.flag(0) ? VariantTrue : VariantFalse);
    } else {
        *call.result = Variant::fromBool((control.*Get)() != 0);
    }
    return std::nullopt;
}

// The count must match the rows: one too small does not compile, and one too large would leave a
// row without a handler. A row holds name, id, kind, parameter count, two types, two names,
// whether the member answers a value, and the help string. The type and name lists have two places
// in each row, and the parameter count says how many are real: UnregisterSound has 1, so its
// second Text and its empty name are only fillers. Hosts call by id, so a changed id breaks those
// that stored the old one.
constexpr std::array<SoundControlMember, 14> Members{{
    {{u"RegisterDefaultSound",
      0x60030009,
      Method,
      2,
      {Text, Text},
      {u"SoundName", u"SoundFile"},
      false,
      "Register the specified sound into the registry as the default sound. "},
     [](SoundControl& control, const MemberCall& call) {
         // Arguments are read by position, in the order of the row's parameter names: 0 is
         // SoundName, 1 is SoundFile.
         return control.RegisterDefaultSound(call.text(0), call.text(1));
     }},
    {{u"RegisterCurrentSound",
      0x6003000A,
      Method,
      2,
      {Text, Text},
      {u"SoundName", u"SoundFile"},
      false,
      "Register the specified sound into the registry as the current sound "},
     [](SoundControl& control, const MemberCall& call) {
         return control.RegisterCurrentSound(call.text(0), call.text(1));
     }},
    {{u"UnregisterSound", 0x6003000B, Method, 1, {Text, Text}, {u"SoundName", u""}, false, ""},
     [](SoundControl& control, const MemberCall& call) {
         return control.UnregisterSound(call.text(0));
     }},
    {{u"CurrentSound",
      0x6003000C,
      Method,
      1,
      {Text, Text},
      {u"SoundName", u""},
      true,
      "Return the current sound file for the specified sound name "},
     [](SoundControl& control, const MemberCall& call) {
         std::u16string file;
         // The result is set even when an error was raised; invoke then returns before it hands
         // the value to the caller, so the host never sees it.
         const Raised raised = control.CurrentSound(call.text(0), &file);
         *call.result = Variant::fromString(file);
         return raised;
     }},
    {{u"DefaultSound", 0x6003000D, Method, 1, {Text, Text}, {u"SoundName", u""}, true, ""},
     [](SoundControl& control, const MemberCall& call) {
         std::u16string file;
         const Raised raised = control.DefaultSound(call.text(0), &file);
         *call.result = Variant::fromString(file);
         return raised;
     }},
    {{u"PlaySound",
      DispIdValue,
      Method,
      2,
      {Text, Flag},
      {u"SoundName", u"Wait"},
      false,
      "Play the sound only if the sound is enabled "},
     [](SoundControl& control, const MemberCall& call) {
         // Index 1 is the Wait flag, which any nonzero value turns on.
         return control.PlaySound(call.text(0), call.flag(1));
     }},
    {{u"StopSound",
      0x6003000E,
      Method,
      1,
      {Flag, Flag},
      {u"Wait", u""},
      false,
      "Stop the current sound "},
     [](SoundControl& control, const MemberCall& call) -> Raised {
         // StopSound cannot raise an error, so the handler reports none. The return type is
         // spelled out because a bare nullopt would give the lambda a type that does not convert
         // to MemberHandler.
         control.StopSound(call.flag(0));
         return std::nullopt;
     }},
    {{u"LoopSound",
      0x6003000F,
      Method,
      1,
      {Text, Text},
      {u"SoundName", u""},
      false,
      "Play the sound only if the sound is enabled, but play it without waiting and make it "
      "loop "},
     [](SoundControl& control, const MemberCall& call) { return control.LoopSound(call.text(0)); }},
    {{u"PlayTone",
      0x60030010,
      Method,
      2,
      {Number, Number},
      {u"Frequency", u"Duration"},
      false,
      "Play a tone for the specified duration "},
     [](SoundControl& control, const MemberCall& call) -> Raised {
         // Both numbers go on as signed 32-bit values, without a range check in this handler.
         control.PlayTone(call.number(0), call.number(1));
         return std::nullopt;
     }},
    {{u"SoundEnabled",
      0x68030006,
      Property,
      1,
      {Flag, Flag},
      {u"New_SoundEnabled", u""},
      true,
      "Enable/Disable the sound control "},
     switchProperty<&SoundControl::SoundEnabled, &SoundControl::setSoundEnabled>},
    {{u"AppTitle",
      0x68030005,
      Property,
      1,
      {Text, Text},
      {u"New_AppTitle", u""},
      true,
      "IMPORTANT: Sets/Returns the name of the application the sounds are to be related to. This "
      "name will appear in the Windows sound configuration list and all sounds in this "
      "application will be listed by name under this title. "},
     [](SoundControl& control, const MemberCall& call) -> Raised {
         // One handler serves both directions. The argument is read only on a put, since a get
         // need not bring one and the index is not checked. The setter also notifies the change
         // listener.
         if (call.put) {
             control.setAppTitle(call.text(0));
         } else {
             *call.result = Variant::fromString(control.AppTitle());
         }
         return std::nullopt;
     }},
    // The standard about-box id, so that development environments offer it as the About entry.
    {{u"ShowAbout",
      DispIdAboutBox,
      Method,
      0,
      {Text, Text},
      {u"", u""},
      false,
      "Display the about screen for this control "},
     [](SoundControl& control, const MemberCall&) { return control.ShowAbout(); }},
    {{u"ShowSoundControlPanel", 0x6003001A, Method, 0, {Text, Text}, {u"", u""}, false, ""},
     [](SoundControl& control, const MemberCall&) { return control.ShowSoundControlPanel(); }},
    {{u"Enabled", 0x68030011, Property, 1, {Flag, Flag}, {u"mode", u""}, true, ""},
     switchProperty<&SoundControl::Enabled, &SoundControl::setEnabled>},
}};

}  // namespace

// The table has static storage, so the span and references to its rows stay valid while the
// library is loaded. A position found in one call's span fits the next, as the rows never change.
std::span<const SoundControlMember> soundControlMembers() { return Members; }

}  // namespace chimebox
