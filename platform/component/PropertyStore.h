// The host's store of a control's persisted properties: named values in the order written.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/component/Interfaces.h"

namespace platform::component {

// A value equal to its default is not stored; a number and the text of that number count as
// equal, so -1 matches the default "-1" as a host's store compares them.
class PropertyStore final : public IPropertyBag {
public:
    using Entry = std::pair<std::u16string, Variant>;

    HResult read(const char16_t* name, const Variant& defaultValue, Variant* value) override;
    HResult write(const char16_t* name, const Variant& value, const Variant& defaultValue) override;

    const std::vector<Entry>& entries() const { return m_entries; }
    // For a host that loads saved properties: sets a stored value directly.
    void set(std::u16string name, Variant value);
    bool contains(std::u16string_view name) const;

private:
    std::vector<Entry> m_entries;
};

// Whether a store leaves the value out as equal to its default.
bool equalsDefault(const Variant& value, const Variant& defaultValue);

}  // namespace platform::component
