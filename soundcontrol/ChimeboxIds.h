// The identifiers of the chimebox library, shared by the library and every host that creates it.
#pragma once

#include <string_view>

#include "platform/component/Guid.h"

namespace chimebox {

inline constexpr std::string_view ProgId = "Chimebox.SoundControl";

// Generated once for the product; never change them.
inline constexpr platform::component::Guid TypeLibraryId{
    0x0E41F42F, 0x4679, 0x4A92, {0xA0, 0x9F, 0x77, 0x55, 0xC3, 0xC6, 0x30, 0x38}};
inline constexpr platform::component::Guid SoundControlClassId{
    0x1809BF99, 0xC8E5, 0x4410, {0x9D, 0x96, 0x50, 0x53, 0xFC, 0xA3, 0x02, 0x87}};
inline constexpr platform::component::Guid SoundControlInterfaceId{
    // _SoundControl
    0x71427EF6,
    0x9BAF,
    0x4E9E,
    {0xAC, 0x81, 0xA7, 0xCC, 0xFC, 0x8C, 0x51, 0xB4}};
inline constexpr platform::component::Guid SoundControlEventsId{
    // __SoundControl
    0x9814471A,
    0x09A3,
    0x489C,
    {0xB4, 0x4B, 0x42, 0xA5, 0xDE, 0x33, 0x27, 0x05}};

inline constexpr std::string_view TypeLibraryName = "Chimebox";
inline constexpr std::string_view TypeLibraryVersion = "6.1";
inline constexpr unsigned TypeLibraryLocale = 1033;
inline constexpr std::string_view TypeLibraryHelp = "Vantreo Software - Sound Control";
inline constexpr std::string_view TypeLibraryHelpFile = "Chimebox.chm";

// The library's file name, and the file names of what lies beside it.
inline constexpr std::string_view LibraryFileName = "libchimebox.so";
inline constexpr std::string_view SoundSettingsProgram = "chimebox-soundsettings";
inline constexpr std::string_view AboutBoxLibrary = "libchimebox-about.so";
inline constexpr std::string_view DefaultSoundFile = "chimebox-default.wav";

}  // namespace chimebox
