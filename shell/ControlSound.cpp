// The game's sounds through the chimebox control: creation by ProgID and the dispatch calls.
#include "shell/ControlSound.h"

#include <cstdio>
#include <system_error>

#include "platform/component/ControlContainer.h"
#include "platform/component/ObjectFactory.h"
#include "platform/folders/GameFiles.h"
#include "soundcontrol/ChimeboxIds.h"

namespace shell {

using platform::component::Variant;

namespace {

Variant text(std::string_view value) { return Variant::fromUtf8(value); }

void sayWhy(const std::string& why) {
    std::fprintf(stderr, "zelvo: playing without sounds: %s\n", why.c_str());
}

}  // namespace

ControlSound::ControlSound(std::unique_ptr<platform::component::ControlContainer> control)
    : m_control(std::move(control)) {}

ControlSound::~ControlSound() = default;

void ControlSound::setEnabled(bool enabled) {
    m_control->object().put("Enabled", Variant::fromBool(enabled));
}

void ControlSound::setAppTitle(const std::string& title) {
    m_control->object().put("AppTitle", text(title));
}

void ControlSound::registerDefaultSound(std::string_view event, const std::string& file) {
    m_control->object().call("RegisterDefaultSound", {text(event), text(file)});
}

void ControlSound::playSound(std::string_view event, bool wait) {
    m_control->object().call("PlaySound", {text(event), Variant::fromBool(wait)});
}

void ControlSound::showSoundControlPanel() { m_control->object().call("ShowSoundControlPanel"); }

void ControlSound::showAbout() { m_control->object().call("ShowAbout"); }

std::unique_ptr<GameSound> createGameSound(const std::filesystem::path& programsFolder) {
    const std::filesystem::path library = platform::folders::gameLibraryFile(programsFolder);
    const std::string progId(chimebox::ProgId);
    const platform::component::HResult registered =
        platform::component::registerUnlessPresent(progId, library);
    if (platform::component::failed(registered)) {
        std::error_code error;
        sayWhy(std::filesystem::exists(library, error)
                   ? "the sound library " + library.string() + " cannot be registered (" +
                         platform::component::describe(registered) + ")"
                   : "the sound library " + library.string() + " is missing");
        return std::make_unique<SilentSound>();
    }
    platform::component::ErrorRecord error;
    auto control = platform::component::ControlContainer::create(progId, nullptr, &error);
    if (!control) {
        sayWhy("the sound control " + progId + " cannot be created (" + error.description + ")");
        return std::make_unique<SilentSound>();
    }
    return std::make_unique<ControlSound>(std::move(control));
}

}  // namespace shell
