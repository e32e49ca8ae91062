// The host's property store: reads with defaults, writes that leave defaults out.
#include "platform/component/PropertyStore.h"

#include <algorithm>

namespace platform::component {

// Keeps named values in a vector with at most one entry per name: write and set both erase the old
// entry before appending, so a rewritten name moves to the end. equalsDefault decides whether
// write appends anything, and read answers with the caller's default for an absent name, which is
// how a value left out comes back.
bool equalsDefault(const Variant& value, const Variant& defaultValue) {
    if (value.type() == defaultValue.type()) {
        return value == defaultValue;
    }
    const auto number = value.toInteger();
    const auto defaultNumber = defaultValue.toInteger();
    if (value.type() != VarType::String || defaultValue.type() != VarType::String) {
        // I2 -1 and the text "-1" meet here as -1. The Boolean true and the text "True" do not, as
        // the text holds no number; their texts decide below.
        if (number && defaultNumber) {
            return *number == *defaultNumber;
        }
    }
    return value.toText() == defaultValue.toText();
}

HResult PropertyStore::read(const char16_t* name, const Variant& defaultValue, Variant* value) {
    if (name == nullptr || value == nullptr) {
        return E_Pointer;
    }
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry& entry) { return entry.first == name; });
    *value = found == m_entries.end() ? defaultValue : found->second;
    return S_Ok;
}

HResult PropertyStore::write(const char16_t* name, const Variant& value,
                             const Variant& defaultValue) {
    if (name == nullptr) {
        return E_Pointer;
    }
    // Erased before the comparison, so writing the default also drops an earlier value.
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.first == name; });
    if (!equalsDefault(value, defaultValue)) {
        m_entries.emplace_back(name, value);
    }
    return S_Ok;
}

void PropertyStore::set(std::u16string name, Variant value) {
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.first == name; });
    // The name is moved from only now, because the search above still reads it.
    m_entries.emplace_back(std::move(name), std::move(value));
}

bool PropertyStore::contains(std::u16string_view name) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& entry) { return entry.first == name; });
}

}  // namespace platform::component
