// An error that a member of the control raises to its caller: number, source, description.
#pragma once

#include <optional>
#include <string>

#include "platform/component/HResult.h"

namespace chimebox {

struct ControlError {
    platform::component::HResult number = platform::component::S_Ok;
    std::string source;
    std::string description;
};

// What a member that can raise an error returns: nothing, or the error it raised.
using Raised = std::optional<ControlError>;

// The error of a missing title: FACILITY_ITF with code 1000.
inline constexpr platform::component::HResult MissingTitleNumber =
    platform::component::interfaceError(1000);
inline ControlError missingTitle() {
    return {MissingTitleNumber, "SoundControl", "AppTitle not defined"};
}

// A file the member needs that cannot be found or started: the library's run-time error
// "File not found", with the file's path.
inline constexpr platform::component::HResult FileNotFoundNumber =
    platform::component::hresult(0x800A0035);
inline ControlError fileNotFound(const std::string& file) {
    return {FileNotFoundNumber, "Chimebox", "File not found: " + file};
}

}  // namespace chimebox
