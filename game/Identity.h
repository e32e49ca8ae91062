// The program's identity values: title, company and version.
#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view AppTitle = "Zelvo";
inline constexpr std::string_view CompanyName = "Vantreo Software";
inline constexpr int VersionMajor = 1;
inline constexpr int VersionMinor = 3;
inline constexpr int VersionRevision = 0;
inline constexpr std::string_view VersionText = "1.3";  // major "." minor

}  // namespace game
