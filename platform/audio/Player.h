// The process's one sound channel: a worker thread that owns the SDL device and its queue.
#pragma once

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/audio/Samples.h"

namespace platform::audio {

// Requests are handed to the worker, so that an asynchronous play returns without loading or
// converting anything; a waiting request blocks its caller until the worker reports the end.
// The worker opens the device when a request needs it and closes it again, with SDL's audio
// subsystem, once nothing has played for a short while: an open device keeps SDL's audio
// thread waking the process many times a second. A failed open means silence for every later
// request until closeDevice.
class Player {
public:
    static Player& instance();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    bool play(const std::filesystem::path& file, bool loop, bool useDefault, bool wait);
    bool tone(std::uint32_t frequency, std::uint32_t durationMs);
    void purge(bool wait);
    void close();

    void setDefaultSound(const std::filesystem::path& file);
    std::filesystem::path defaultSound();

    // For measurements: whether the device is open, and how many bytes of sound the device has
    // taken from the queue so far.
    bool deviceOpen() const { return m_device.load() != 0; }
    std::uint64_t bytesTakenByDevice() const;

private:
    struct Completion {
        bool done = false;
        bool played = false;
    };
    struct Request {
        enum class Kind { Play, Tone, Purge } kind = Kind::Play;
        std::filesystem::path file;
        bool loop = false;
        bool useDefault = true;
        std::uint32_t frequency = 0;
        std::uint64_t toneFrames = 0;
        std::shared_ptr<Completion> completion;
    };
    // What is playing now; only the worker touches it.
    struct Source {
        std::shared_ptr<const Samples> loopData;
        std::uint32_t frequency = 0;
        std::uint64_t toneFramesLeft = 0;
        std::uint64_t toneFramesDone = 0;
        std::shared_ptr<Completion> completion;
        std::optional<std::chrono::steady_clock::time_point> drainedAt;
    };

    Player() = default;
    bool submit(Request request, bool wait);
    void ensureWorker();
    void run();
    bool openDevice();
    void reportNoDevice();
    void closeDeviceNow();
    void releaseWhenIdle(std::optional<std::chrono::steady_clock::time_point>& idleSince);
    void handle(Request& request);
    void service();
    void finishSource(bool played);
    bool queue(const std::uint8_t* data, std::size_t size);
    void clearQueue();
    void complete(const std::shared_ptr<Completion>& completion, bool played);

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<Request> m_pending;
    // An SDL thread rather than std::thread: SDL frees its per-thread error text only for
    // threads it created itself.
    SDL_Thread* m_worker = nullptr;
    bool m_stop = false;
    bool m_deviceFailed = false;
    std::filesystem::path m_defaultOverride;

    // Held while the device opens or closes, so that a measurement never asks a closing device.
    mutable std::mutex m_deviceLock;
    std::atomic<SDL_AudioDeviceID> m_device{0};
    DeviceFormat m_format;
    std::optional<Source> m_source;
    std::atomic<std::uint64_t> m_bytesQueued{0};
    std::atomic<std::uint64_t> m_bytesCleared{0};
};

}  // namespace platform::audio
