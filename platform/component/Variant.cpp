// Construction and conversion of dispatch values.
#include "platform/component/Variant.h"

#include <cmath>
#include <limits>

#include "platform/component/Text.h"

namespace platform::component {

namespace {

// Builds dispatch values and converts them to text, integers and Booleans according to their type
// tag. The factory functions fill the one field their type uses and leave the other at its initial
// value, which the defaulted comparison of the class relies on. toBool tries two words and then
// falls back on toInteger, and toUtf8 goes through toText. numberFromPropertyText stands apart: it
// takes the number a text starts with, where toInteger wants the whole text to be one.
// equalsIgnoringCase folds A to Z in its first argument alone, so the word must be given in lower
// case.
bool equalsIgnoringCase(std::u16string_view text, std::u16string_view word) {
    if (text.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
        if (c != word[i]) {
            return false;
        }
    }
    return true;
}

// The result is a view into the caller's text and must not outlive it.
std::u16string_view trimmed(std::u16string_view text) {
    while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

Variant Variant::fromI2(std::int16_t value) {
    Variant variant;
    // The tag takes part in comparison, so I2 5 and I4 5 are not equal under operator==.
    variant.m_type = VarType::I2;
    variant.m_integer = value;
    return variant;
}

Variant Variant::fromI4(std::int32_t value) {
    Variant variant;
    variant.m_type = VarType::I4;
    variant.m_integer = value;
    return variant;
}

Variant Variant::fromBool(bool value) {
    Variant variant;
    variant.m_type = VarType::Bool;
    variant.m_integer = value ? VariantTrue : VariantFalse;
    return variant;
}

Variant Variant::fromString(std::u16string value) {
    Variant variant;
    variant.m_type = VarType::String;
    variant.m_string = std::move(value);
    return variant;
}

Variant Variant::fromUtf8(std::string_view value) { return fromString(toUtf16(value)); }

std::u16string Variant::toText() const {
    switch (m_type) {
        case VarType::String:
            return m_string;
        case VarType::Bool:
            return m_integer != 0 ? u"True" : u"False";
        case VarType::I2:
        case VarType::I4:
            return toUtf16(std::to_string(m_integer));
        // Both give empty text, but toInteger tells them apart: 0 for Empty, no number for Error.
        case VarType::Empty:
        case VarType::Error:
            break;
    }
    return u"";
}

// Qualified because the plain name would find this member function, which takes no argument.
std::string Variant::toUtf8() const { return platform::component::toUtf8(toText()); }

std::optional<std::int32_t> Variant::toInteger() const {
    switch (m_type) {
        case VarType::I2:
        case VarType::I4:
        case VarType::Bool:
            return m_integer;
        case VarType::Empty:
            return 0;
        case VarType::String: {
            const std::u16string_view text = trimmed(m_string);
            if (text.empty()) {
                return std::nullopt;
            }
            std::size_t at = 0;
            bool negative = false;
            if (text[0] == u'-' || text[0] == u'+') {
                negative = text[0] == u'-';
                at = 1;
            }
            if (at == text.size()) {
                return std::nullopt;
            }
            std::int64_t value = 0;
            for (; at < text.size(); ++at) {
                if (text[at] < u'0' || text[at] > u'9') {
                    return std::nullopt;
                }
                value = value * 10 + (text[at] - u'0');
                // The limit is one above the largest value, 2147483648, so that "-2147483648" gets
                // through. Testing after each digit also keeps the 64-bit sum from overflowing,
                // however long the text is.
                if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
                    return std::nullopt;
                }
            }
            value = negative ? -value : value;
            // Catches 2147483648 without a minus sign, which the loop let pass.
            if (value > std::numeric_limits<std::int32_t>::max()) {
                return std::nullopt;
            }
            return static_cast<std::int32_t>(value);
        }
        case VarType::Error:
            break;
    }
    return std::nullopt;
}

std::optional<bool> Variant::toBool() const {
    if (m_type == VarType::String) {
        const std::u16string_view text = trimmed(m_string);
        if (equalsIgnoringCase(text, u"true")) {
            return true;
        }
        if (equalsIgnoringCase(text, u"false")) {
            return false;
        }
    }
    // Text that is neither word still counts as a number: "0" is false, "2" is true and "maybe"
    // gives nullopt.
    const auto number = toInteger();
    if (!number) {
        return std::nullopt;
    }
    return *number != 0;
}

double numberFromPropertyText(std::u16string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t')) {
        ++at;
    }
    if (at + 1 < text.size() && text[at] == u'&' &&
        (text[at + 1] == u'H' || text[at + 1] == u'h')) {
        std::int64_t value = 0;
        for (at += 2; at < text.size(); ++at) {
            const char16_t c = text[at];
            int digit = -1;
            if (c >= u'0' && c <= u'9') {
                digit = c - u'0';
            } else if (c >= u'a' && c <= u'f') {
                digit = c - u'a' + 10;
            } else if (c >= u'A' && c <= u'F') {
                digit = c - u'A' + 10;
            }
            // The size is tested before the digit is added, so the value can grow to nine
            // hexadecimal digits and still fits 64 bits. "&HFF" runs 15, then 15 * 16 + 15 = 255.
            // The result is never negative: "&HFFFFFFFF" gives 4294967295.
            if (digit < 0 || value > 0xFFFFFFFFLL) {
                break;
            }
            value = value * 16 + digit;
        }
        return static_cast<double>(value);
    }
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
        negative = text[at] == u'-';
        ++at;
    }
    double value = 0;
    // Stops at the first character that is no digit and keeps what it has: "12abc" gives 12, "abc"
    // gives 0.
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
        value = value * 10 + (text[at] - u'0');
    }
    if (at < text.size() && text[at] == u'.') {
        double scale = 0.1;
        for (++at; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
            // For "2.5" this adds 0.1 * 5 to 2. A point with no digits after it adds nothing.
            value += scale * (text[at] - u'0');
            scale /= 10;
        }
    }
    return negative ? -value : value;
}

}  // namespace platform::component
