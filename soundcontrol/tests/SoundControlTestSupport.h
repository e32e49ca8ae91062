// What the sound control tests share: a fresh registry file per test and a recording output.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/registry/tests/RegistryFileTest.h"
#include "soundcontrol/SoundOutput.h"

namespace chimebox_testing {

using registry_testing::RegistryFileTest;

// The platform calls that the playback members made, in order.
class RecordingOutput final : public chimebox::SoundOutput {
public:
    struct Call {
        std::string what;  // "play" or "beep"
        std::string file;
        unsigned flags = 0;
        std::uint32_t frequency = 0;
        std::uint32_t duration = 0;
        friend bool operator==(const Call&, const Call&) = default;
    };

    void sndPlaySound(const std::string& file, unsigned flags) override {
        calls.push_back({"play", file, flags, 0, 0});
    }
    void beep(std::uint32_t frequency, std::uint32_t durationMs) override {
        calls.push_back({"beep", "", 0, frequency, durationMs});
    }

    std::vector<Call> calls;
};

inline void PrintTo(const RecordingOutput::Call& call, std::ostream* out) {
    *out << call.what << "(" << call.file << ", " << call.flags << ", " << call.frequency << ", "
         << call.duration << ")";
}

}  // namespace chimebox_testing
