// The library's 32 x 32 picture: the control's button and the about box's window icon.
#pragma once

#include <array>
#include <cstdint>

namespace chimebox {

inline constexpr int PictureSize = 32;

// 0xAARRGGBB pixels, rows from the top: a loudspeaker with two sound waves.
const std::array<std::uint32_t, PictureSize * PictureSize>& controlPicture();

}  // namespace chimebox
