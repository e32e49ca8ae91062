// The members of the dispatch interface _SoundControl, in interface order: one row each.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/component/DispatchTable.h"
#include "soundcontrol/ControlError.h"

namespace chimebox {

class SoundControl;

// A checked call as a member's handler sees it: the arguments already converted to the
// member's parameter types, and the place for its result.
struct MemberCall {
    bool put = false;
    const std::vector<platform::component::Variant>& arguments;
    platform::component::Variant* result;

    const std::u16string& text(std::size_t i) const { return arguments[i].string(); }
    bool flag(std::size_t i) const { return arguments[i].integer() != 0; }
    std::int32_t number(std::size_t i) const { return arguments[i].integer(); }
};

// What a member does with the control; the control's own error when it raises one.
using MemberHandler = Raised (*)(SoundControl& control, const MemberCall& call);

// One member: its id, name, kind, parameters, result and help string, and its handler.
struct SoundControlMember {
    platform::component::MemberDescription description;
    MemberHandler handle;
};

// Every member, the one list that the dispatch lookup, the argument checks, the calls and the
// tests use: each row carries its own description. PlaySound is the default member.
std::span<const SoundControlMember> soundControlMembers();

}  // namespace chimebox
