// The host's container for one control: creation, lifecycle calls, saving, change notices.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component/Automation.h"
#include "platform/component/ComPtr.h"
#include "platform/component/Interfaces.h"
#include "platform/component/PropertyStore.h"

namespace platform::component {

// Owns one control for the life of a host window. On creation the control gets either new
// properties (nothing saved) or the saved ones; whenever one of its persisted properties
// changes the container notes it, so that the host knows its window needs saving.
//
// A host registers the library once (registerLibrary with its absolute path), then:
//   auto sound = ControlContainer::create("Chimebox.SoundControl", nullptr, &error);
//   sound->object().put("AppTitle", Variant::fromUtf8("Zelvo"));
//   sound->object().call("PlaySound", {Variant::fromUtf8("Start Up"), Variant::fromBool(false)});
// and every call answers with an error record instead of throwing.
class ControlContainer {
public:
    // Places a control that the caller created (from a library of the host's own, say). Null
    // and the error when the object is not valid or does not offer the lifecycle calls.
    static std::unique_ptr<ControlContainer> create(AutomationObject object,
                                                    const PropertyStore* saved, ErrorRecord* error);
    // Creates the control by ProgID and places it.
    static std::unique_ptr<ControlContainer> create(std::string_view progId,
                                                    const PropertyStore* saved, ErrorRecord* error);
    ~ControlContainer();
    ControlContainer(const ControlContainer&) = delete;
    ControlContainer& operator=(const ControlContainer&) = delete;

    AutomationObject& object() { return m_object; }

    // Asks for a size in twips; the control decides the size it takes.
    void resize(std::int32_t width, std::int32_t height);
    std::int32_t width() const { return m_width; }
    std::int32_t height() const { return m_height; }

    // The control's properties as the host saves them with its window; clears the changes.
    PropertyStore save();
    const std::vector<std::u16string>& changedProperties() const { return m_site.changed; }

    std::vector<std::uint32_t> picture();

private:
    struct Site final : IControlSite {
        void propertyChanged(const char16_t* name) override;
        std::vector<std::u16string> changed;
    };

    ControlContainer() = default;
    void updateExtent();

    AutomationObject m_object;
    ComPtr<IControl> m_control;
    Site m_site;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
};

}  // namespace platform::component
