// A dispatch interface described as a table of members, and the checks of a call against it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/component/Interfaces.h"

namespace platform::component {

enum class ParameterType : std::uint8_t { String, Bool, Int32 };
enum class MemberKind : std::uint8_t { Method, Property };

// One member in interface order. A property has one parameter: its put argument; it always
// has a value to get.
struct MemberDescription {
    std::u16string_view name;
    DispId id;
    MemberKind kind;
    std::uint8_t parameterCount;
    std::array<ParameterType, 2> parameters;
    std::array<std::u16string_view, 2> parameterNames;
    bool returnsValue;
    std::string_view helpString;  // empty when the member has none
};

// names[0] is a member, the others its parameter names (ids are their positions).
// Disp_E_UnknownName (ids of the unknown names DispIdUnknown) when any is not known;
// member names compare without regard to case.
HResult findIds(std::span<const MemberDescription> members, const char16_t* const* names,
                std::uint32_t count, DispId* ids);

struct PreparedCall {
    const MemberDescription* member = nullptr;
    bool put = false;
    std::vector<Variant> arguments;  // converted to the parameter types
};

// Checks a call: the member exists for this kind of call, the argument count matches, named
// arguments are only the put argument, every argument converts to its parameter's type
// (numbers and Booleans into each other; strings only from strings).
HResult prepareCall(std::span<const MemberDescription> members, DispId id, std::uint16_t flags,
                    const DispParams* parameters, PreparedCall* call, std::uint32_t* argumentError);

}  // namespace platform::component
