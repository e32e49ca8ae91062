// The game's six sound events, in the order they are registered, with their default wave files.
#pragma once

#include <array>
#include <string_view>

namespace game {

struct SoundEvent {
    std::string_view name;
    std::string_view defaultFile;  // in the program folder; "" = no default sound
    bool waits;                    // the game waits for the end of this one
};

namespace sounds {
inline constexpr std::string_view MoveShapes = "Move Shapes";
inline constexpr std::string_view Explosion = "Explosion";
inline constexpr std::string_view Reset = "Reset";
inline constexpr std::string_view GameOver = "Game Over";
inline constexpr std::string_view Exit = "Exit";
inline constexpr std::string_view StartUp = "Start Up";
}  // namespace sounds

inline constexpr std::array<SoundEvent, 6> SoundEvents{{
    {sounds::MoveShapes, "", false},
    {sounds::Explosion, "Explode.wav", false},
    {sounds::Reset, "Blink.wav", false},
    {sounds::GameOver, "Zoom.wav", false},
    {sounds::Exit, "creak.wav", true},
    {sounds::StartUp, "jetcar.wav", false},
}};

}  // namespace game
