// Member lookup and argument checking for table-described dispatch interfaces.
#include "platform/component/DispatchTable.h"

#include <algorithm>
#include <optional>

namespace platform::component {

namespace {

// Resolves names to ids and checks calls against a member table, both through the same first-match
// search. A host's names go through findIds, which compares them without regard to ASCII case; the
// id found there later comes back to prepareCall, which tests the kind of call, named arguments
// and count before converting the arguments one by one. The result points into the caller's table,
// so that table must outlive the PreparedCall.
char16_t lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool sameName(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

// The position of the first member that `matches`; nothing when none does.
template <typename Match>
std::optional<std::size_t> findMember(const MemberList& members, Match matches) {
    for (std::size_t position = 0; position < members.size(); ++position) {
        if (matches(members[position])) {
            return position;
        }
    }
    return std::nullopt;
}

// Numbers and Booleans convert through integer(): an I4 of 5 becomes true for a Bool parameter.
// Strings pass only to String parameters, so the text "5" is refused for an Int32.
std::optional<Variant> convert(const Variant& argument, ParameterType type) {
    const VarType given = argument.type();
    const bool numeric = given == VarType::I2 || given == VarType::I4 || given == VarType::Bool;
    switch (type) {
        case ParameterType::String:
            if (given == VarType::String) {
                return argument;
            }
            return std::nullopt;
        case ParameterType::Bool:
            if (numeric) {
                return Variant::fromBool(argument.integer() != 0);
            }
            return std::nullopt;
        case ParameterType::Int32:
            if (numeric) {
                return Variant::fromI4(argument.integer());
            }
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

HResult findIds(MemberList members, const char16_t* const* names, std::uint32_t count,
                DispId* ids) {
    if (names == nullptr || ids == nullptr || count == 0) {
        return E_Pointer;
    }
    // Filled before any lookup, so the early returns below leave every id defined as unknown.
    std::fill(ids, ids + count, DispIdUnknown);
    if (names[0] == nullptr) {
        return Disp_E_UnknownName;
    }
    const auto position = findMember(members, [&](const MemberDescription& candidate) {
        return sameName(candidate.name, names[0]);
    });
    if (!position) {
        return Disp_E_UnknownName;
    }
    const MemberDescription* member = &members[*position];
    ids[0] = member->id;
    HResult result = S_Ok;
    // An unknown parameter name does not end the loop; later names still get their positions. For
    // a known member followed by its second parameter's name and an unknown one, the ids are the
    // member's id, 1 and -1, and the result is Disp_E_UnknownName.
    for (std::uint32_t i = 1; i < count; ++i) {
        ids[i] = DispIdUnknown;
        for (std::uint8_t p = 0; names[i] != nullptr && p < member->parameterCount; ++p) {
            if (sameName(member->parameterNames[p], names[i])) {
                ids[i] = p;
            }
        }
        if (ids[i] == DispIdUnknown) {
            result = Disp_E_UnknownName;
        }
    }
    return result;
}

// The output in `call` is complete only when this returns S_Ok: checks up to the argument count
// leave it untouched, but a type mismatch leaves it with the member set and only the arguments
// before the bad one.
HResult prepareCall(MemberList members, DispId id, std::uint16_t flags,
                    const DispParams* parameters, PreparedCall* call,
                    std::uint32_t* argumentError) {
    if (parameters == nullptr || call == nullptr) {
        return E_Pointer;
    }
    if (parameters->count > 0 && parameters->arguments == nullptr) {
        return E_Pointer;
    }
    const auto position =
        findMember(members, [&](const MemberDescription& candidate) { return candidate.id == id; });
    if (!position) {
        return Disp_E_MemberNotFound;
    }
    const MemberDescription* member = &members[*position];
    // The put flag decides alone, even when other flags are set with it.
    const bool put = (flags & DispatchPropertyPut) != 0;
    if (put && member->kind != MemberKind::Property) {
        return Disp_E_MemberNotFound;
    }
    // Method and get flags are interchangeable here, so a property may be read with a method call
    // and a method called with the get flag.
    if (!put && (flags & (DispatchMethod | DispatchPropertyGet)) == 0) {
        return Disp_E_MemberNotFound;
    }
    // The single named argument accepted is the put marker; it labels the value and is not counted
    // as an argument of its own.
    if (parameters->namedCount > 0) {
        if (!put || parameters->namedCount != 1 || parameters->namedArguments == nullptr ||
            parameters->namedArguments[0] != DispIdPropertyPut) {
            return Disp_E_NoNamedArgs;
        }
    }
    std::uint32_t expected = member->parameterCount;
    // A property's described parameter is its put value, so a put needs exactly one argument and a
    // get none, whatever parameterCount says.
    if (member->kind == MemberKind::Property) {
        expected = put ? 1 : 0;
    }
    if (parameters->count != expected) {
        return Disp_E_BadParamCount;
    }
    call->member = member;
    call->position = *position;
    call->put = put;
    call->arguments.clear();
    for (std::uint32_t i = 0; i < parameters->count; ++i) {
        auto converted = convert(parameters->arguments[i], member->parameters[i]);
        if (!converted) {
            // The index counts from the first argument, in the order DispParams holds them.
            if (argumentError != nullptr) {
                *argumentError = i;
            }
            return Disp_E_TypeMismatch;
        }
        call->arguments.push_back(std::move(*converted));
    }
    return S_Ok;
}

}  // namespace platform::component
