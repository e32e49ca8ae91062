// Synthesis of short, distinct sounds from sines, sweeps and filtered noise.
#include "tools/sounds/SoundSynthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {

namespace {

// Computes each sound frame by frame at SampleRate: a generator fills a vector of doubles and
// passes it to finish, which scales, fades and rounds it to 16 bits. Since finish divides by the
// largest value, only the balance between the parts of one sound matters, not their absolute
// level. The generators share no state, and allSounds hands them out as functions, so nothing is
// computed until a caller invokes make.
constexpr double Tau = 2 * std::numbers::pi;

// Repeatable noise, so that every build writes the same files.
class Noise {
public:
    double next() {
        // Unsigned arithmetic wraps at 32 bits by definition. Every Noise starts from the same
        // state, so the sequence is the same in each sound that uses it.
        m_state = m_state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat soonest, so they are dropped. The remaining 24
        // bits are mapped to the range from -1 up to, but not including, 1.
        return static_cast<double>(m_state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }

private:
    std::uint32_t m_state = 12345;
};

// Fractions of a frame are cut off: 0.005 s is 110.25 frames and gives 110.
int frames(double seconds) { return static_cast<int>(seconds * SampleRate); }

// Short fades at both ends keep the sound from clicking.
std::vector<std::int16_t> finish(const std::vector<double>& wave, double peak) {
    const int fade = frames(0.005);
    const int count = static_cast<int>(wave.size());
    // The tiny starting value keeps the division below defined for a wave of zeros.
    double largest = 1e-9;
    for (const double value : wave) {
        largest = std::max(largest, std::abs(value));
    }
    std::vector<std::int16_t> samples(wave.size());
    for (int i = 0; i < count; ++i) {
        double gain = 1.0;
        if (i < fade) {
            gain = static_cast<double>(i) / fade;
        } else if (i >= count - fade) {
            // The last frame gets gain 0, and with a fade of 110 the first fading frame gets
            // 109/110.
            gain = static_cast<double>(count - 1 - i) / fade;
        }
        // A peak of at most 1 keeps the result within 16 bits; 0.8 allows no more than 26214.
        samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(
            std::lround(wave[static_cast<std::size_t>(i)] / largest * peak * gain * 32767.0));
    }
    return samples;
}

// A bomb: a low thump under a burst of darkening noise.
std::vector<std::int16_t> explode() {
    std::vector<double> wave(static_cast<std::size_t>(frames(0.7)));
    Noise noise;
    double low = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double cutoff = 0.25 * std::exp(-t * 4.0) + 0.02;
        // A one-pole low-pass filter: low moves towards the new noise by the cutoff fraction,
        // which falls from 0.27 towards 0.02 and so dulls the noise.
        low += cutoff * (noise.next() - low);
        // The heard pitch is the slope of the phase, 70 - 60t, so it drops from 70 Hz to 28 Hz at
        // 0.7 s.
        const double thump = std::sin(Tau * (70.0 - 30.0 * t) * t) * std::exp(-t * 6.0);
        wave[i] = 0.8 * low * 6.0 * std::exp(-t * 5.0) + 0.7 * thump;
    }
    return finish(wave, 0.8);
}

// A new deal: two quick bright blips.
std::vector<std::int16_t> blink() {
    std::vector<double> wave(static_cast<std::size_t>(frames(0.22)));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const bool second = t >= 0.11;
        // Restarting the time lets the second blip begin at phase 0 with its full envelope.
        const double local = second ? t - 0.11 : t;
        const double pitch = second ? 1760.0 : 1318.5;
        wave[i] = std::sin(Tau * pitch * local) * std::exp(-local * 30.0);
    }
    return finish(wave, 0.6);
}

// Game over: a falling sweep that slows down.
std::vector<std::int16_t> zoom() {
    std::vector<double> wave(static_cast<std::size_t>(frames(0.6)));
    double phase = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double pitch = 220.0 + 660.0 * std::exp(-t * 5.0);
        // The phase is summed because the pitch changes; multiplying pitch by t would give a
        // different sweep. It runs from 880 Hz to about 253 Hz.
        phase += Tau * pitch / SampleRate;
        wave[i] = (std::sin(phase) + 0.3 * std::sin(2 * phase)) * (1.0 - t / 0.6);
    }
    return finish(wave, 0.6);
}

// Closing: a door's creak, a low buzzing tone whose pitch wavers.
std::vector<std::int16_t> creak() {
    std::vector<double> wave(static_cast<std::size_t>(frames(0.55)));
    double phase = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double pitch = 110.0 + 40.0 * std::sin(Tau * 3.0 * t) + 60.0 * t;
        // This phase counts whole cycles, not radians, so its fractional part gives the sawtooth
        // directly.
        phase += pitch / SampleRate;
        const double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
        const double grain = 0.6 + 0.4 * std::sin(Tau * 23.0 * t);
        wave[i] = saw * grain * std::sin(std::numbers::pi * t / 0.55);
    }
    return finish(wave, 0.5);
}

// Start-up: a rising whoosh of noise and tone.
std::vector<std::int16_t> jetcar() {
    std::vector<double> wave(static_cast<std::size_t>(frames(0.9)));
    Noise noise;
    double low = 0;
    double phase = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // The growing fraction lets more high noise through, from 0.05 at the start to about 0.32
        // at the end.
        low += (0.05 + 0.3 * t) * (noise.next() - low);
        phase += Tau * (180.0 + 700.0 * t * t) / SampleRate;
        const double envelope = std::sin(std::numbers::pi * t / 0.9);
        wave[i] = (2.5 * low + 0.5 * std::sin(phase)) * envelope;
    }
    return finish(wave, 0.7);
}

// The library's default: a soft two-note chime.
std::vector<std::int16_t> chime() {
    std::vector<double> wave(static_cast<std::size_t>(frames(0.6)));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double value = 0;
        for (const auto& [start, pitch] : {std::pair{0.0, 987.77}, std::pair{0.12, 1318.51}}) {
            if (t >= start) {
                const double local = t - start;
                // The overtone at 2.76 times the pitch is not a whole multiple, which makes the
                // note bell-like. The first note still rings when the second joins it.
                value +=
                    (std::sin(Tau * pitch * local) + 0.3 * std::sin(Tau * 2.76 * pitch * local)) *
                    std::exp(-local * 7.0);
            }
        }
        wave[i] = value;
    }
    return finish(wave, 0.6);
}

}  // namespace

const std::vector<SynthesisedSound>& allSounds() {
    // Built once on the first call, so the returned reference stays valid.
    static const std::vector<SynthesisedSound> all{
        {"Explode.wav", explode}, {"Blink.wav", blink},   {"Zoom.wav", zoom},
        {"creak.wav", creak},     {"jetcar.wav", jetcar}, {"chimebox-default.wav", chime},
    };
    return all;
}

}  // namespace sounds
