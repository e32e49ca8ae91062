// The values that cross a dispatch call: empty, 16-bit and 32-bit integers, Booleans, strings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::component {

// Type tags with the numbers automation uses for them.
enum class VarType : std::uint16_t {
    Empty = 0,
    I2 = 2,
    I4 = 3,
    String = 8,
    Error = 10,
    Bool = 11,
};

inline constexpr std::int16_t VariantTrue = -1;
inline constexpr std::int16_t VariantFalse = 0;

// A value by copy: both sides of a call keep their own.
class Variant {
public:
    Variant() = default;
    static Variant fromI2(std::int16_t value);
    static Variant fromI4(std::int32_t value);
    static Variant fromBool(bool value);
    static Variant fromString(std::u16string value);
    static Variant fromUtf8(std::string_view value);

    VarType type() const { return m_type; }
    bool isEmpty() const { return m_type == VarType::Empty; }

    // The raw content for its own type.
    std::int32_t integer() const { return m_integer; }
    const std::u16string& string() const { return m_string; }

    // Conversions in the way automation converts: a Boolean is -1 or 0 as a number and
    // "True" or "False" as text; a string becomes a number only when it holds one.
    std::u16string toText() const;
    std::string toUtf8() const;
    std::optional<std::int32_t> toInteger() const;
    std::optional<bool> toBool() const;

    friend bool operator==(const Variant&, const Variant&) = default;

private:
    VarType m_type = VarType::Empty;
    std::int32_t m_integer = 0;
    std::u16string m_string;
};

// The value of the leading number of a text, 0 when it starts with none (spaces skipped,
// "&H" for hexadecimal), as the property loading of controls converts stored text. Settings
// follow a rule of their own without hexadecimal (game::leadingNumber).
double numberFromPropertyText(std::u16string_view text);

}  // namespace platform::component
