// The members of the dispatch interface _SoundControl, in interface order.
#pragma once

#include <span>

#include "platform/component/DispatchTable.h"

namespace chimebox {

// Member ids as the interface assigns them; PlaySound is the default member.
enum MemberId : platform::component::DispId {
    RegisterDefaultSoundId = 0x60030009,
    RegisterCurrentSoundId = 0x6003000A,
    UnregisterSoundId = 0x6003000B,
    CurrentSoundId = 0x6003000C,
    DefaultSoundId = 0x6003000D,
    PlaySoundId = platform::component::DispIdValue,
    StopSoundId = 0x6003000E,
    LoopSoundId = 0x6003000F,
    PlayToneId = 0x60030010,
    SoundEnabledId = 0x68030006,
    AppTitleId = 0x68030005,
    ShowAboutId = platform::component::DispIdAboutBox,
    ShowSoundControlPanelId = 0x6003001A,
    EnabledId = 0x68030011,
};

// Names, ids, parameters, results and help strings: the one list that the dispatch lookup,
// the argument checks and the tests use.
std::span<const platform::component::MemberDescription> soundControlMembers();

}  // namespace chimebox
