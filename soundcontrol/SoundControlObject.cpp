// The sound control's component object: reference counting, dispatch and lifecycle calls.
#include "soundcontrol/SoundControlObject.h"

#include <new>

#include "platform/component/DispatchTable.h"
#include "platform/component/ServerSupport.h"
#include "platform/component/Text.h"
#include "soundcontrol/ChimeboxIds.h"
#include "soundcontrol/ControlPicture.h"
#include "soundcontrol/MemberTable.h"

namespace chimebox {

using namespace platform::component;

// Puts the control behind reference-counted interfaces that a host can call. A host's call by name
// goes through getIDsOfNames to get an id, then through invoke, which checks the call, runs the
// member's handler on the control and turns a raised error into exception details. The lifecycle
// calls go straight to the control after a null check where a pointer is needed. Property changes
// travel the other way: the control's listener passes the name to the site, if one is set.
SoundControlObject::SoundControlObject() {
    ServerLock::objectCreated();
    m_control.setChangeListener([this](const char16_t* name) {
        if (m_site != nullptr) {
            m_site->propertyChanged(name);
        }
    });
    m_control.Initialize();
}

SoundControlObject::~SoundControlObject() { ServerLock::objectDestroyed(); }

HResult SoundControlObject::create(const Guid& iid, void** object) {
    auto* created = new (std::nothrow) SoundControlObject;
    if (created == nullptr) {
        return E_OutOfMemory;
    }
    // The new object starts with one reference. A granted interface makes it 2 and the release
    // below brings it back to 1, the caller's. A refused one leaves it at 1, so the same release
    // destroys the object.
    const HResult asked = created->queryInterface(iid, object);
    created->release();
    return asked;
}

HResult SoundControlObject::queryInterface(const Guid& iid, void** object) {
    if (object == nullptr) {
        return E_Pointer;
    }
    // The two base interfaces are separate parts of the object, so each id needs its own cast to
    // give the right pointer. IID_IUnknown gets the IDispatch part each time, which keeps the
    // object's identity comparable.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == SoundControlInterfaceId) {
        *object = static_cast<IDispatch*>(this);
    } else if (iid == IID_IControl) {
        *object = static_cast<IControl*>(this);
    } else {
        *object = nullptr;
        return E_NoInterface;
    }
    // The reference belongs to the caller, who must release it.
    addRef();
    return S_Ok;
}

std::uint32_t SoundControlObject::addRef() { return ++m_references; }

std::uint32_t SoundControlObject::release() {
    // The count is kept in a local, because the member is gone once the object has deleted itself.
    const std::uint32_t left = --m_references;
    if (left == 0) {
        delete this;
    }
    return left;
}

HResult SoundControlObject::getIDsOfNames(const char16_t* const* names, std::uint32_t count,
                                          DispId* ids) {
    return findIds(soundControlMembers(), names, count, ids);
}

HResult SoundControlObject::invoke(DispId member, std::uint16_t flags, const DispParams* parameters,
                                   Variant* result, ExceptionInfo* exception,
                                   std::uint32_t* argumentError) {
    // Nothing may escape into the host: a failure inside a member is a result code.
    try {
        PreparedCall prepared;
        const HResult checked =
            prepareCall(soundControlMembers(), member, flags, parameters, &prepared, argumentError);
        if (failed(checked)) {
            return checked;
        }
        const SoundControlMember& row = soundControlMembers()[prepared.position];
        // The handler writes to a local, so the caller's result stays untouched when an error is
        // raised.
        Variant value;
        const Raised raised = row.handle(m_control, {prepared.put, prepared.arguments, &value});
        if (raised) {
            // The caller may pass no exception record; the result code alone then tells of the
            // error. For a missing title the record would get MissingTitleNumber, "SoundControl"
            // and "AppTitle not defined".
            if (exception != nullptr) {
                exception->code = raised->number;
                exception->source = toUtf16(raised->source);
                exception->description = toUtf16(raised->description);
            }
            return Disp_E_Exception;
        }
        if (result != nullptr) {
            *result = std::move(value);
        }
        return S_Ok;
    } catch (const std::bad_alloc&) {
        return E_OutOfMemory;
    } catch (...) {
        return E_Unexpected;
    }
}

HResult SoundControlObject::setSite(IControlSite* site) {
    // No reference is taken, so the host must keep the site alive until it sets another one or
    // null.
    m_site = site;
    return S_Ok;
}

HResult SoundControlObject::initProperties() {
    m_control.InitProperties();
    return S_Ok;
}

HResult SoundControlObject::readProperties(IPropertyBag* bag) {
    if (bag == nullptr) {
        return E_Pointer;
    }
    m_control.ReadProperties(*bag);
    return S_Ok;
}

HResult SoundControlObject::writeProperties(IPropertyBag* bag) {
    if (bag == nullptr) {
        return E_Pointer;
    }
    m_control.WriteProperties(*bag);
    return S_Ok;
}

HResult SoundControlObject::setExtent(std::int32_t width, std::int32_t height) {
    // Resize ignores both numbers: after a request for 1000 by 200, getExtent still answers 555 by
    // 555.
    m_control.Resize(width, height);
    return S_Ok;
}

HResult SoundControlObject::getExtent(std::int32_t* width, std::int32_t* height) {
    if (width == nullptr || height == nullptr) {
        return E_Pointer;
    }
    *width = m_control.width();
    *height = m_control.height();
    return S_Ok;
}

HResult SoundControlObject::getPicture(std::uint32_t* pixels, std::uint32_t count) {
    if (pixels == nullptr) {
        return E_Pointer;
    }
    const auto& picture = controlPicture();
    // The count is in pixels, not bytes: 1023 is refused, 1024 is enough, and anything beyond that
    // is left unwritten.
    if (count < picture.size()) {
        return E_InvalidArgument;
    }
    std::copy(picture.begin(), picture.end(), pixels);
    return S_Ok;
}

}  // namespace chimebox
