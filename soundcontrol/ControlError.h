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

}  // namespace chimebox
