// The sound control as a component object: its dispatch interface and its lifecycle calls.
#pragma once

#include <atomic>

#include "platform/component/Interfaces.h"
#include "soundcontrol/SoundControl.h"

namespace chimebox {

// Joins one SoundControl to the two interfaces a host uses: IDispatch for calls by name or id,
// IControl for site, properties, size and picture. The object lives on the heap and owns itself:
// create hands out the first reference, and the release that brings the count to 0 deletes it. The
// site has to be set before property changes can reach the host.
class SoundControlObject final : public platform::component::IDispatch,
                                 public platform::component::IControl {
public:
    // The class factory's creation: a new control, initialised, with the interface iid.
    static platform::component::HResult create(const platform::component::Guid& iid, void** object);

    platform::component::HResult queryInterface(const platform::component::Guid& iid,
                                                void** object) override;
    std::uint32_t addRef() override;
    std::uint32_t release() override;

    platform::component::HResult getIDsOfNames(const char16_t* const* names, std::uint32_t count,
                                               platform::component::DispId* ids) override;
    platform::component::HResult invoke(platform::component::DispId member, std::uint16_t flags,
                                        const platform::component::DispParams* parameters,
                                        platform::component::Variant* result,
                                        platform::component::ExceptionInfo* exception,
                                        std::uint32_t* argumentError) override;

    platform::component::HResult setSite(platform::component::IControlSite* site) override;
    platform::component::HResult initProperties() override;
    platform::component::HResult readProperties(platform::component::IPropertyBag* bag) override;
    platform::component::HResult writeProperties(platform::component::IPropertyBag* bag) override;
    platform::component::HResult setExtent(std::int32_t width, std::int32_t height) override;
    platform::component::HResult getExtent(std::int32_t* width, std::int32_t* height) override;
    platform::component::HResult getPicture(std::uint32_t* pixels, std::uint32_t count) override;

private:
    // Private, together with the destructor, so that objects come only from create and go only
    // through release; one on the stack would break the count.
    SoundControlObject();
    ~SoundControlObject();

    // Starts at 1 for the creator, not 0, so that create can release its own reference after the
    // interface query.
    std::atomic<std::uint32_t> m_references{1};
    SoundControl m_control;
    // Borrowed, not owned; null until setSite is called, and changes made while it is null are not
    // reported.
    platform::component::IControlSite* m_site = nullptr;
};

}  // namespace chimebox
