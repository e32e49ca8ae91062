// Conversion between the UTF-16 text of automation strings and the UTF-8 text of the system.
#pragma once

#include <string>
#include <string_view>

namespace platform::component {

// Invalid sequences become U+FFFD; nothing is refused.
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

}  // namespace platform::component
