// The container's lifecycle calls: creation, sizing, new, loaded and saved properties.
#include <dlfcn.h>

#include <filesystem>

#include "platform/audio/Audio.h"
#include "platform/component/Variant.h"
#include "platform/folders/GameFiles.h"
#include "soundcontrol/ChimeboxIds.h"
#include "soundcontrol/SoundControl.h"

namespace chimebox {

using platform::component::Variant;

namespace {

std::string& libraryFolderOfThread() {
    thread_local std::string folder;
    return folder;
}

std::string folderOfThisLibrary() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&folderOfThisLibrary), &info) == 0 ||
        info.dli_fname == nullptr) {
        return "";
    }
    std::error_code ignored;
    std::filesystem::path file = std::filesystem::canonical(info.dli_fname, ignored);
    if (file.empty()) {
        file = std::filesystem::absolute(info.dli_fname, ignored);
    }
    return file.parent_path().string();
}

}  // namespace

const std::string& LibraryFolder() { return libraryFolderOfThread(); }

void SoundControl::Initialize() {
    Resize(m_width, m_height);
    libraryFolderOfThread() = folderOfThisLibrary();
    // The default sound lies beside the library in a build folder, in the data folder of an
    // installed prefix.
    if (!LibraryFolder().empty()) {
        platform::audio::setDefaultSound(
            platform::folders::libraryDataFile(LibraryFolder(), DefaultSoundFile));
    }
}

void SoundControl::Resize(std::int32_t, std::int32_t) {
    // The button sits at the top left corner and the control takes the button's size,
    // whatever size the host asked for.
    m_width = ButtonSize;
    m_height = ButtonSize;
}

void SoundControl::InitProperties() {
    m_soundEnabled = platform::component::VariantTrue;
    m_appTitle.clear();
    m_enabled = platform::component::VariantTrue;
}

void SoundControl::ReadProperties(platform::component::IPropertyBag& bag) {
    Variant value;
    bag.read(u"SoundEnabled", Variant::fromBool(true), &value);
    m_soundEnabled = value.toBool().value_or(true) ? platform::component::VariantTrue
                                                   : platform::component::VariantFalse;

    value = Variant();
    bag.read(u"AppTitle", Variant::fromUtf8(""), &value);
    m_appTitle = value.toText();

    // Stored as a 16-bit integer; read back through its text, so that any stored form of a
    // number works and anything else counts as 0.
    value = Variant();
    bag.read(u"Enabled", Variant::fromI2(platform::component::VariantTrue), &value);
    m_enabled = platform::component::numberFromPropertyText(value.toText()) != 0
                    ? platform::component::VariantTrue
                    : platform::component::VariantFalse;
}

void SoundControl::WriteProperties(platform::component::IPropertyBag& bag) const {
    bag.write(u"SoundEnabled", Variant::fromBool(m_soundEnabled != 0), Variant::fromBool(true));
    bag.write(u"AppTitle", Variant::fromString(m_appTitle), Variant::fromUtf8(""));
    bag.write(u"Enabled", Variant::fromI2(m_enabled), Variant::fromUtf8("-1"));
}

}  // namespace chimebox
