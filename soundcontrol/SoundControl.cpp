// The sound control's construction and its three properties.
#include "soundcontrol/SoundControl.h"

namespace chimebox {

// Each setter stores its value first and then reports the property's name, so a listener that
// reads the property back sees the new value; setting an equal value is reported too.
SoundControl::SoundControl(SoundOutput& output) : m_output(output) {}

void SoundControl::setChangeListener(std::function<void(const char16_t*)> listener) {
    m_changed = std::move(listener);
}

void SoundControl::changed(const char16_t* name) {
    // No listener is set at first, and calling an empty std::function would throw.
    if (m_changed) {
        m_changed(name);
    }
}

void SoundControl::setSoundEnabled(std::int16_t value) {
    m_soundEnabled = value;
    changed(u"SoundEnabled");
}

void SoundControl::setEnabled(std::int16_t value) {
    m_enabled = value;
    changed(u"Enabled");
}

void SoundControl::setAppTitle(const std::u16string& value) {
    m_appTitle = value;
    changed(u"AppTitle");
}

}  // namespace chimebox
