// The game's sounds through the chimebox control: where it is created from, and the calls.
#include "shell/ControlSound.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "platform/component/ControlContainer.h"
#include "platform/component/ObjectFactory.h"
#include "platform/component/Registration.h"
#include "platform/folders/GameFiles.h"
#include "soundcontrol/ChimeboxIds.h"

namespace shell {

using platform::component::Variant;

namespace {

// Picks a sound implementation for the game and, when it is the control, passes each request on by
// member name. createGameSound tries the shipped library first and turns to the registered control
// only when that file is absent; a failure on either path gives a SilentSound and a reason on
// standard error. So the caller gets an object either way and needs no check for null.
Variant text(std::string_view value) { return Variant::fromUtf8(value); }

void sayWhy(const std::string& why) {
    std::fprintf(stderr, "zelvo: playing without sounds: %s\n", why.c_str());
}

}  // namespace

// The control must not be null, since the calls below use it unchecked; placed() sees to that.
ControlSound::ControlSound(std::unique_ptr<platform::component::ControlContainer> control)
    : m_control(std::move(control)) {}

// Defined here because the header only declares ControlContainer, and unique_ptr needs the
// complete type to delete it.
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

// An empty string means the panel call succeeded; otherwise the text is meant for the player, with
// "\r" as its line break.
std::string ControlSound::showSoundControlPanel() {
    const platform::component::CallResult result =
        m_control->object().call("ShowSoundControlPanel");
    if (result.ok()) {
        return {};
    }
    return "The sound settings cannot be opened.\r" + result.error.description;
}

void ControlSound::showAbout() {
    const platform::component::CallResult result = m_control->object().call("ShowAbout");
    // The flag is set with the first failure, so later ones stay quiet, even if a call succeeded
    // in between.
    if (!result.ok() && !m_aboutFailureSaid) {
        m_aboutFailureSaid = true;
        std::fprintf(stderr, "zelvo: the sound control's about box cannot be shown: %s\n",
                     result.error.description.c_str());
    }
}

namespace {

// `error` is read only when there is no control. It is a reference to the record that create()
// fills, so the callers may pass both in one expression: the text is read after creation has
// finished.
std::unique_ptr<GameSound> placed(std::unique_ptr<platform::component::ControlContainer> control,
                                  const platform::component::ErrorRecord& error) {
    if (!control) {
        sayWhy("the sound control " + std::string(chimebox::ProgId) + " cannot be created (" +
               error.description + ")");
        return std::make_unique<SilentSound>();
    }
    return std::make_unique<ControlSound>(std::move(control));
}

// A game without a library of its own uses whichever the user has registered.
std::unique_ptr<GameSound> registeredSound(const std::filesystem::path& shipped) {
    const std::string progId(chimebox::ProgId);
    if (!platform::component::classIdFromProgId(progId)) {
        sayWhy("the sound library " + shipped.string() + " is missing");
        return std::make_unique<SilentSound>();
    }
    platform::component::ErrorRecord error;
    return placed(platform::component::ControlContainer::create(progId, nullptr, &error), error);
}

}  // namespace

std::unique_ptr<GameSound> createGameSound(const std::filesystem::path& programsFolder,
                                           const RegistrationDeferral& deferRegistration) {
    const std::filesystem::path library = platform::folders::gameLibraryFile(programsFolder);
    std::error_code missing;
    // The overload with an error code does not throw; a path that cannot be examined counts as no
    // library, as does a folder of that name.
    if (!std::filesystem::is_regular_file(library, missing)) {
        return registeredSound(library);
    }
    // The game's own library, never the one the registry names: that may be another build's
    // (one whose loading ends this process) or a damaged file.
    const std::string progId(chimebox::ProgId);
    platform::component::ErrorRecord error;
    platform::component::AutomationObject object = platform::component::AutomationObject::create(
        library, chimebox::SoundControlClassId, progId, &error);
    // This check comes before the registration, so a library that cannot be loaded is not
    // registered for other programs.
    if (!object.valid()) {
        sayWhy("the sound library " + library.string() + " cannot be loaded (" + error.description +
               ")");
        return std::make_unique<SilentSound>();
    }
    // Other hosts find the library of the game started last.
    auto registration = [progId, library] {
        const platform::component::HResult registered =
            platform::component::registerUnlessNamed(progId, library);
        if (platform::component::failed(registered)) {
            std::fprintf(
                stderr,
                "zelvo: the sound library %s cannot be registered for other programs (%s)\n",
                library.c_str(), platform::component::describe(registered).c_str());
        }
    };
    // An empty std::function tests false, so leaving out the argument registers at once.
    if (deferRegistration) {
        deferRegistration(std::move(registration));
    } else {
        registration();
    }
    // The object already made from the game's own library is moved into the container, so this
    // step does not look the control up by name.
    return placed(platform::component::ControlContainer::create(std::move(object), nullptr, &error),
                  error);
}

}  // namespace shell
