// The per-user sound scheme: where an application's events live and how their files are read.
#pragma once

#include <string>
#include <string_view>

#include "platform/registry/Registry.h"

namespace chimebox {

inline constexpr std::string_view SchemeAppsKey = "AppEvents\\Schemes\\Apps";
inline constexpr std::string_view CurrentSubkey = ".current";
inline constexpr std::string_view DefaultSubkey = ".default";

// "AppEvents\Schemes\Apps\" + title, and + "\" + event: plain concatenation, nothing checked.
// The registry takes the whole path as one bound value, so a name can only ever name keys
// below the application's own key.
std::string applicationKey(std::string_view appTitle);
std::string eventKey(std::string_view appTitle, std::string_view soundName);

// Creates the key and sets the named value as REG_SZ (text and one NUL); the status of the
// platform, 0 for success.
platform::registry::Status setRegistryString(platform::registry::Key root, std::string_view path,
                                             std::string_view valueName, std::string_view text);
// The value when it is a REG_SZ of at most 256 bytes, without its trailing NULs; "" otherwise.
std::string getRegistryString(platform::registry::Key root, std::string_view path,
                              std::string_view valueName);

}  // namespace chimebox
