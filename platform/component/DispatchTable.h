// A dispatch interface described as a table of members, and the checks of a call against it.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <string_view>
#include <type_traits>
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

// A row of a member table: a description, or a row that carries its own as `description`
// beside what the interface does with the member.
template <typename Row>
concept DescribedMember = std::same_as<Row, MemberDescription> || requires(const Row& row) {
    { row.description } -> std::same_as<const MemberDescription&>;
};

// The members of an interface as the lookup and the checks read them, in interface order: the
// rows of one table, so that no second list of descriptions is kept beside the rows to drift
// from them. A view: the table must outlive it.
class MemberList {
public:
    // Not explicit: a caller hands its table itself to the lookup and the checks.
    template <std::ranges::contiguous_range Table>
    requires DescribedMember<std::ranges::range_value_t<Table>> MemberList(const Table& table)
        : m_rows(std::ranges::data(table)),
          m_size(std::ranges::size(table)),
          m_describe(&describe<std::ranges::range_value_t<Table>>) {}

    std::size_t size() const { return m_size; }
    const MemberDescription& operator[](std::size_t position) const {
        return m_describe(m_rows, position);
    }

private:
    template <typename Row>
    static const MemberDescription& describe(const void* rows, std::size_t position) {
        const Row& row = static_cast<const Row*>(rows)[position];
        if constexpr (std::is_same_v<Row, MemberDescription>) {
            return row;
        } else {
            return row.description;
        }
    }

    const void* m_rows;
    std::size_t m_size;
    const MemberDescription& (*m_describe)(const void* rows, std::size_t position);
};

// names[0] is a member, the others its parameter names (ids are their positions).
// Disp_E_UnknownName (ids of the unknown names DispIdUnknown) when any is not known;
// member names compare without regard to case.
HResult findIds(MemberList members, const char16_t* const* names, std::uint32_t count, DispId* ids);

struct PreparedCall {
    const MemberDescription* member = nullptr;
    std::size_t position = 0;  // the member's row in the table the call was checked against
    bool put = false;
    std::vector<Variant> arguments;  // converted to the parameter types
};

// Checks a call: the member exists for this kind of call, the argument count matches, named
// arguments are only the put argument, every argument converts to its parameter's type
// (numbers and Booleans into each other; strings only from strings).
HResult prepareCall(MemberList members, DispId id, std::uint16_t flags,
                    const DispParams* parameters, PreparedCall* call, std::uint32_t* argumentError);

}  // namespace platform::component
