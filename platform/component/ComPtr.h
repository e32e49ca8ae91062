// Holds one reference to a component object and releases it.
#pragma once

#include <utility>

namespace platform::component {

template <typename Interface>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() { reset(); }
    ComPtr(const ComPtr& other) : m_object(other.m_object) {
        if (m_object != nullptr) {
            m_object->addRef();
        }
    }
    ComPtr(ComPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    void reset() {
        if (m_object != nullptr) {
            std::exchange(m_object, nullptr)->release();
        }
    }
    Interface* get() const { return m_object; }
    Interface* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    // For an out-parameter: the old reference is released first.
    void** receive() {
        reset();
        return reinterpret_cast<void**>(&m_object);
    }

private:
    Interface* m_object = nullptr;
};

}  // namespace platform::component
