// The host's container for one control.
#include "platform/component/ControlContainer.h"

#include <algorithm>

namespace platform::component {

// Builds a container around one control in a fixed order: obtain the lifecycle interface, attach
// the site, load or initialise the properties, clear the change list, read the extent. From then
// on the control reports changed property names to the site, which keeps each name once and
// ignores null, and saving empties that list. When creation fails the caller gets null.
void ControlContainer::Site::propertyChanged(const char16_t* name) {
    if (name == nullptr) {
        return;
    }
    if (std::find(changed.begin(), changed.end(), name) == changed.end()) {
        changed.emplace_back(name);
    }
}

std::unique_ptr<ControlContainer> ControlContainer::create(std::string_view progId,
                                                           const PropertyStore* saved,
                                                           ErrorRecord* error) {
    ErrorRecord created;
    AutomationObject object = AutomationObject::create(progId, &created);
    if (!object.valid()) {
        if (error != nullptr) {
            *error = created;
        }
        return nullptr;
    }
    return create(std::move(object), saved, error);
}

std::unique_ptr<ControlContainer> ControlContainer::create(AutomationObject object,
                                                           const PropertyStore* saved,
                                                           ErrorRecord* error) {
    if (!object.valid()) {
        if (error != nullptr) {
            *error = {E_Pointer, object.source(), describe(E_Pointer)};
        }
        return nullptr;
    }
    std::unique_ptr<ControlContainer> container(new ControlContainer);
    const HResult asked =
        object.dispatch()->queryInterface(IID_IControl, container->m_control.receive());
    if (failed(asked) || !container->m_control) {
        if (error != nullptr) {
            *error = {asked, object.source(), describe(failed(asked) ? asked : E_NoInterface)};
        }
        return nullptr;
    }
    container->m_object = std::move(object);
    // Attached before the properties load, so a control that reports changes while loading already
    // has its site.
    container->m_control->setSite(&container->m_site);
    if (saved == nullptr) {
        container->m_control->initProperties();
    } else {
        // The saved store is const but the control takes a mutable bag, so it reads from a copy
        // that lasts only for this branch.
        PropertyStore copy = *saved;
        container->m_control->readProperties(&copy);
    }
    // Loading is not a change that needs saving.
    container->m_site.changed.clear();
    container->updateExtent();
    if (error != nullptr) {
        *error = {};
    }
    return container;
}

// Detaching has to happen in the body: members are destroyed in reverse order, so m_site is gone
// before m_control gives up its reference, and a control that others keep alive would still point
// to it.
ControlContainer::~ControlContainer() {
    if (m_control) {
        m_control->setSite(nullptr);
    }
}

void ControlContainer::updateExtent() { m_control->getExtent(&m_width, &m_height); }

void ControlContainer::resize(std::int32_t width, std::int32_t height) {
    m_control->setExtent(width, height);
    updateExtent();
}

PropertyStore ControlContainer::save() {
    PropertyStore store;
    m_control->writeProperties(&store);
    m_site.changed.clear();
    return store;
}

std::vector<std::uint32_t> ControlContainer::picture() {
    std::vector<std::uint32_t> pixels(32 * 32);
    // On failure the 1024 zeroed pixels are dropped, so an empty vector means no picture.
    if (failed(m_control->getPicture(pixels.data(), static_cast<std::uint32_t>(pixels.size())))) {
        pixels.clear();
    }
    return pixels;
}

}  // namespace platform::component
