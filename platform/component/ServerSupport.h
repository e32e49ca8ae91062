// What a component library needs to serve objects: object counting and a class factory.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/component/Interfaces.h"

namespace platform::component {

// Live objects and factory locks of the library that links this: DllCanUnloadNow answers
// S_Ok only when both are zero.
class ServerLock {
public:
    static void objectCreated() { ++count(); }
    static void objectDestroyed() { --count(); }
    static bool canUnload() { return count().load() == 0; }

private:
    static std::atomic<std::int64_t>& count() {
        static std::atomic<std::int64_t> live{0};
        return live;
    }
};

// A class factory for Object, which offers `static HResult create(const Guid& iid, void**)`.
// The factory itself is a static object: its reference count only keeps the library busy.
template <typename Object>
class ClassFactory final : public IClassFactory {
public:
    HResult queryInterface(const Guid& iid, void** object) override {
        if (object == nullptr) {
            return E_Pointer;
        }
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *object = static_cast<IClassFactory*>(this);
            addRef();
            return S_Ok;
        }
        *object = nullptr;
        return E_NoInterface;
    }
    std::uint32_t addRef() override {
        ServerLock::objectCreated();
        return static_cast<std::uint32_t>(++m_references);
    }
    std::uint32_t release() override {
        ServerLock::objectDestroyed();
        return static_cast<std::uint32_t>(--m_references);
    }
    HResult createInstance(IUnknown* outer, const Guid& iid, void** object) override {
        if (object == nullptr) {
            return E_Pointer;
        }
        *object = nullptr;
        if (outer != nullptr) {
            return Class_E_NoAggregation;
        }
        return Object::create(iid, object);
    }
    HResult lockServer(bool lock) override {
        if (lock) {
            ServerLock::objectCreated();
        } else {
            ServerLock::objectDestroyed();
        }
        return S_Ok;
    }

private:
    std::atomic<std::int64_t> m_references{0};
};

}  // namespace platform::component
