// 128-bit identifiers of classes, interfaces and type libraries, with their text form.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::component {

struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    friend bool operator==(const Guid&, const Guid&) = default;
};

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case, the form the registry holds.
std::string toString(const Guid& guid);
// Accepts that form in either case, braces required; nullopt for anything else.
std::optional<Guid> parseGuid(std::string_view text);

}  // namespace platform::component
