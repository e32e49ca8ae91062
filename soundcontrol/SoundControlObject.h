// The sound control as a component object: its dispatch interface and its lifecycle calls.
#pragma once

#include <atomic>

#include "platform/component/Interfaces.h"
#include "soundcontrol/SoundControl.h"

namespace chimebox {

class SoundControlObject final : public component::IDispatch, public component::IControl {
public:
    // The class factory's creation: a new control, initialised, with the interface iid.
    static component::HResult create(const component::Guid& iid, void** object);

    component::HResult queryInterface(const component::Guid& iid, void** object) override;
    std::uint32_t addRef() override;
    std::uint32_t release() override;

    component::HResult getIDsOfNames(const char16_t* const* names, std::uint32_t count,
                                     component::DispId* ids) override;
    component::HResult invoke(component::DispId member, std::uint16_t flags,
                              const component::DispParams* parameters, component::Variant* result,
                              component::ExceptionInfo* exception,
                              std::uint32_t* argumentError) override;

    component::HResult setSite(component::IControlSite* site) override;
    component::HResult initProperties() override;
    component::HResult readProperties(component::IPropertyBag* bag) override;
    component::HResult writeProperties(component::IPropertyBag* bag) override;
    component::HResult setExtent(std::int32_t width, std::int32_t height) override;
    component::HResult getExtent(std::int32_t* width, std::int32_t* height) override;
    component::HResult getPicture(std::uint32_t* pixels, std::uint32_t count) override;

private:
    SoundControlObject();
    ~SoundControlObject();

    component::HResult call(component::DispId member, bool put,
                            const std::vector<component::Variant>& arguments,
                            component::Variant* result, Raised* raised);

    std::atomic<std::uint32_t> m_references{1};
    SoundControl m_control;
    component::IControlSite* m_site = nullptr;
};

}  // namespace chimebox
