// The interfaces that cross between a host and a component library, with their identifiers.
#pragma once

#include <cstdint>
#include <string>

#include "platform/component/Guid.h"
#include "platform/component/HResult.h"
#include "platform/component/Variant.h"

namespace platform::component {

// Every interface is an abstract class whose virtual functions are the calls; objects are
// reference counted and released through their own library. No exception leaves any of these
// calls: failures are result codes, and a member's own error travels in ExceptionInfo.

inline constexpr Guid IID_IUnknown{
    0x5376D4AE, 0xC0A1, 0x48B2, {0x88, 0xA7, 0x3D, 0x41, 0x07, 0x4F, 0xBD, 0x9E}};
inline constexpr Guid IID_IClassFactory{
    0xA705E493, 0xE1B5, 0x4CEF, {0xAC, 0x83, 0x94, 0xD0, 0xA9, 0xDC, 0xDB, 0x0E}};
inline constexpr Guid IID_IDispatch{
    0xCE674ED7, 0x109B, 0x41EB, {0xA4, 0xAA, 0x1B, 0x07, 0xE5, 0xB9, 0xCC, 0xF6}};
inline constexpr Guid IID_IControl{
    0xD218C388, 0xB0B2, 0x470C, {0xB6, 0xBA, 0x47, 0xEF, 0x3D, 0x0E, 0xF4, 0x0D}};

class IUnknown {
public:
    virtual HResult queryInterface(const Guid& iid, void** object) = 0;
    virtual std::uint32_t addRef() = 0;
    virtual std::uint32_t release() = 0;

protected:
    ~IUnknown() = default;
};

class IClassFactory : public IUnknown {
public:
    // outer must be null: aggregation is not offered.
    virtual HResult createInstance(IUnknown* outer, const Guid& iid, void** object) = 0;
    virtual HResult lockServer(bool lock) = 0;

protected:
    ~IClassFactory() = default;
};

using DispId = std::int32_t;
inline constexpr DispId DispIdUnknown = -1;
inline constexpr DispId DispIdValue = 0;         // the default member
inline constexpr DispId DispIdPropertyPut = -3;  // the named argument of a property put
inline constexpr DispId DispIdAboutBox = -552;

// Kinds of call; a method call that wants its result may add PropertyGet, as hosts do.
inline constexpr std::uint16_t DispatchMethod = 0x1;
inline constexpr std::uint16_t DispatchPropertyGet = 0x2;
inline constexpr std::uint16_t DispatchPropertyPut = 0x4;

// The arguments of one call, first argument first.
struct DispParams {
    const Variant* arguments = nullptr;
    std::uint32_t count = 0;
    const DispId* namedArguments = nullptr;
    std::uint32_t namedCount = 0;
};

// A member's own error: its number (scode), source and description.
struct ExceptionInfo {
    HResult code = S_Ok;
    std::u16string source;
    std::u16string description;
};

class IDispatch : public IUnknown {
public:
    virtual HResult getIDsOfNames(const char16_t* const* names, std::uint32_t count,
                                  DispId* ids) = 0;
    // Answers Disp_E_Exception with exception filled when the member raised its own error;
    // argumentError receives the index of an argument that has the wrong type.
    virtual HResult invoke(DispId member, std::uint16_t flags, const DispParams* parameters,
                           Variant* result, ExceptionInfo* exception,
                           std::uint32_t* argumentError) = 0;

protected:
    ~IDispatch() = default;
};

// The host's property store as a control sees it while loading or saving its properties.
class IPropertyBag {
public:
    // The stored value, or the default when nothing is stored under the name.
    virtual HResult read(const char16_t* name, const Variant& defaultValue, Variant* value) = 0;
    // Stores the value; a value equal to its default is left out.
    virtual HResult write(const char16_t* name, const Variant& value,
                          const Variant& defaultValue) = 0;

protected:
    ~IPropertyBag() = default;
};

// The host's side of a placed control: told when a persisted property changes.
class IControlSite {
public:
    virtual void propertyChanged(const char16_t* name) = 0;

protected:
    ~IControlSite() = default;
};

// The lifecycle calls that a control container makes, sizes in twips.
class IControl : public IUnknown {
public:
    virtual HResult setSite(IControlSite* site) = 0;  // null detaches
    virtual HResult initProperties() = 0;
    virtual HResult readProperties(IPropertyBag* bag) = 0;
    virtual HResult writeProperties(IPropertyBag* bag) = 0;
    // The control may take another size than asked; getExtent tells which.
    virtual HResult setExtent(std::int32_t width, std::int32_t height) = 0;
    virtual HResult getExtent(std::int32_t* width, std::int32_t* height) = 0;
    // The control's picture: 32 x 32 pixels, 0xAARRGGBB, rows from the top.
    virtual HResult getPicture(std::uint32_t* pixels, std::uint32_t count) = 0;

protected:
    ~IControl() = default;
};

// Entry points that a component library exports with C linkage.
using DllGetClassObjectFunction = HResult (*)(const Guid* clsid, const Guid* iid, void** object);
using DllCanUnloadNowFunction = HResult (*)();
using DllRegisterServerFunction = HResult (*)();

}  // namespace platform::component
