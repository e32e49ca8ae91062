// The sound control's state and members: sound events, playback, properties and lifecycle.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/component/Interfaces.h"
#include "soundcontrol/ControlError.h"
#include "soundcontrol/SoundOutput.h"

namespace chimebox {

// One control instance. Registry data is never kept here: every lookup reads the sound scheme
// afresh. Strings arrive as automation strings (UTF-16) and reach the registry and the sound
// channel as UTF-8.
class SoundControl {
public:
    // The button's size in twips; the control always takes it.
    static constexpr std::int32_t ButtonSize = 555;

    explicit SoundControl(SoundOutput& output = platformSoundOutput());

    // Called with a property's name whenever a persisted property is set.
    void setChangeListener(std::function<void(const char16_t*)> listener);

    // Sound events (the per-user sound scheme).
    Raised RegisterDefaultSound(const std::u16string& soundName, const std::u16string& soundFile);
    Raised RegisterCurrentSound(const std::u16string& soundName, const std::u16string& soundFile);
    Raised UnregisterSound(const std::u16string& soundName);
    Raised CurrentSound(const std::u16string& soundName, std::u16string* file);
    Raised DefaultSound(const std::u16string& soundName, std::u16string* file);

    // Playback.
    Raised PlaySound(const std::u16string& soundName, bool wait);
    Raised LoopSound(const std::u16string& soundName);
    void StopSound(bool wait);
    void PlayTone(std::int32_t frequency, std::int32_t duration);

    // Properties; the switches keep the 16-bit value they were given.
    std::int16_t SoundEnabled() const { return m_soundEnabled; }
    void setSoundEnabled(std::int16_t value);
    std::int16_t Enabled() const { return m_enabled; }
    void setEnabled(std::int16_t value);
    const std::u16string& AppTitle() const { return m_appTitle; }
    void setAppTitle(const std::u16string& value);

    // The system's sound settings and the about box.
    Raised ShowSoundControlPanel();
    Raised ShowAbout();

    // Lifecycle calls of the container.
    void Initialize();
    void Resize(std::int32_t width, std::int32_t height);
    void InitProperties();
    void ReadProperties(platform::component::IPropertyBag& bag);
    void WriteProperties(platform::component::IPropertyBag& bag) const;
    std::int32_t width() const { return m_width; }
    std::int32_t height() const { return m_height; }

private:
    Raised CheckAppTitle() const;
    std::string eventPath(const std::u16string& soundName, std::string_view subkey) const;
    Raised playCurrent(const std::u16string& soundName, unsigned flags, bool gatedByEnabled);
    void changed(const char16_t* name);

    SoundOutput& m_output;
    std::function<void(const char16_t*)> m_changed;
    std::int16_t m_enabled = platform::component::VariantTrue;
    std::u16string m_appTitle;
    std::int16_t m_soundEnabled = platform::component::VariantTrue;
    std::int32_t m_width = ButtonSize;
    std::int32_t m_height = ButtonSize;
};

// The folder that holds the library file, without a trailing separator; shared by all
// instances on one thread and set by each one's creation.
const std::string& LibraryFolder();

}  // namespace chimebox
