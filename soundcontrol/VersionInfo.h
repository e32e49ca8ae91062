// The library's own version information, which its about box shows.
#pragma once

#include <string_view>

namespace chimebox {

inline constexpr std::string_view ProductTitle = "Chimebox Sound Control";
inline constexpr std::string_view CompanyName = "Vantreo Software";
inline constexpr std::string_view InternalName = "chimebox";
inline constexpr int VersionMajor = 1;
inline constexpr int VersionMinor = 0;
inline constexpr int VersionRevision = 13;
inline constexpr std::string_view VersionText = "1.00.0013";
inline constexpr std::string_view Comments =
    "This control is designed to make it very easy for developers to add user configurable "
    "sound to any project!";
inline constexpr std::string_view LegalCopyright = "";
// The maker's home page, which the about box's WWW button opens.
inline constexpr std::string_view HomePage = "https://www.example.com";

}  // namespace chimebox
