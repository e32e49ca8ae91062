// The process's one sound channel: requests, the worker thread and the SDL device.
#include "platform/audio/Player.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <new>

namespace platform::audio {

namespace {

using Clock = std::chrono::steady_clock;

// Loops and tones are kept this far ahead of the device, so that a purge or a new sound cuts
// them quickly while the worker never lets the device run dry.
constexpr std::chrono::milliseconds LeadTime{120};
constexpr std::chrono::milliseconds ServiceInterval{5};
constexpr int DeviceBufferFrames = 512;
// An idle device is closed this long after its last sound ended: long enough that the sounds
// of a game in play keep it open, short enough that the start-up sound's device is gone soon.
constexpr std::chrono::milliseconds IdleRelease{500};

const char* const DefaultSoundName = "chimebox-default.wav";

std::filesystem::path moduleFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&moduleFolder), &info) == 0 ||
        info.dli_fname == nullptr) {
        return {};
    }
    std::error_code ignored;
    const auto file = std::filesystem::canonical(info.dli_fname, ignored);
    return file.empty() ? std::filesystem::path() : file.parent_path();
}

}  // namespace

Player& Player::instance() {
    static Player player;
    return player;
}

Player::~Player() { close(); }

void Player::setDefaultSound(const std::filesystem::path& file) {
    std::lock_guard guard(m_lock);
    m_defaultOverride = file;
}

std::filesystem::path Player::defaultSound() {
    std::lock_guard guard(m_lock);
    if (!m_defaultOverride.empty()) {
        return m_defaultOverride;
    }
    return moduleFolder() / DefaultSoundName;
}

std::uint64_t Player::bytesTakenByDevice() const {
    std::lock_guard guard(m_deviceLock);
    const SDL_AudioDeviceID device = m_device.load();
    const std::uint64_t waiting = device == 0 ? 0 : SDL_GetQueuedAudioSize(device);
    return m_bytesQueued.load() - m_bytesCleared.load() - waiting;
}

bool Player::play(const std::filesystem::path& file, bool loop, bool useDefault, bool wait) {
    Request request;
    request.kind = Request::Kind::Play;
    request.file = file;
    request.loop = loop;
    request.useDefault = useDefault;
    return submit(std::move(request), wait && !loop);
}

bool Player::tone(std::uint32_t frequency, std::uint32_t durationMs) {
    Request request;
    request.kind = Request::Kind::Tone;
    request.frequency = frequency;
    request.toneFrames = static_cast<std::uint64_t>(durationMs) *
                         static_cast<std::uint64_t>(m_format.sampleRate) / 1000;
    return submit(std::move(request), true);
}

void Player::purge(bool wait) {
    Request request;
    request.kind = Request::Kind::Purge;
    submit(std::move(request), wait);
}

bool Player::submit(Request request, bool wait) {
    std::unique_lock guard(m_lock);
    if (m_deviceFailed) {
        return false;
    }
    ensureWorker();
    if (m_worker == nullptr) {
        return false;
    }
    std::shared_ptr<Completion> completion;
    if (wait) {
        completion = std::make_shared<Completion>();
        request.completion = completion;
    }
    m_pending.push_back(std::move(request));
    m_changed.notify_all();
    if (!completion) {
        return true;
    }
    m_changed.wait(guard, [&] { return completion->done; });
    return completion->played;
}

void Player::ensureWorker() {
    if (m_worker == nullptr) {
        m_stop = false;
        m_worker = SDL_CreateThread(
            [](void* player) {
                static_cast<Player*>(player)->run();
                return 0;
            },
            "chimebox-audio", this);
    }
}

void Player::close() {
    std::unique_lock guard(m_lock);
    if (m_worker != nullptr) {
        m_stop = true;
        m_changed.notify_all();
        guard.unlock();
        SDL_WaitThread(m_worker, nullptr);
        guard.lock();
        m_worker = nullptr;
    }
    m_stop = false;
    m_deviceFailed = false;
}

void Player::complete(const std::shared_ptr<Completion>& completion, bool played) {
    if (!completion) {
        return;
    }
    std::lock_guard guard(m_lock);
    completion->done = true;
    completion->played = played;
    m_changed.notify_all();
}

void Player::run() {
    std::optional<Clock::time_point> idleSince;
    for (;;) {
        std::deque<Request> requests;
        {
            std::unique_lock guard(m_lock);
            const auto ready = [this] { return m_stop || !m_pending.empty(); };
            if (m_source) {
                m_changed.wait_for(guard, ServiceInterval, ready);
            } else if (idleSince) {
                m_changed.wait_until(guard, *idleSince + IdleRelease, ready);
            } else {
                m_changed.wait(guard, ready);
            }
            if (m_stop) {
                requests.swap(m_pending);
                guard.unlock();
                for (Request& left : requests) {
                    complete(left.completion, false);
                }
                finishSource(false);
                closeDeviceNow();
                return;
            }
            requests.swap(m_pending);
        }
        for (Request& request : requests) {
            handle(request);
        }
        service();
        releaseWhenIdle(idleSince);
    }
}

// Starts the idle time when the last sound has ended and closes the device once it is over.
void Player::releaseWhenIdle(std::optional<Clock::time_point>& idleSince) {
    if (m_source || m_device.load() == 0) {
        idleSince.reset();
        return;
    }
    const auto now = Clock::now();
    if (!idleSince) {
        idleSince = now;
    } else if (now - *idleSince >= IdleRelease) {
        closeDeviceNow();
        idleSince.reset();
    }
}

bool Player::openDevice() {
    if (m_device.load() != 0) {
        return true;
    }
    // The host keeps its own signal handling (Ctrl+C must still end a terminal program).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reportNoDevice();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = m_format.sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(m_format.channels);
    wanted.samples = DeviceBufferFrames;
    // No changes allowed: SDL converts to whatever the hardware wants behind the device.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        reportNoDevice();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    std::lock_guard guard(m_deviceLock);
    m_device.store(device);
    return true;
}

// Sounds stay silent from now on; one line tells why, and nothing else changes for the host.
void Player::reportNoDevice() {
    std::fprintf(stderr, "audio: no sound device (%s); sounds are silent\n", SDL_GetError());
    std::lock_guard guard(m_lock);
    m_deviceFailed = true;
}

void Player::closeDeviceNow() {
    std::lock_guard guard(m_deviceLock);
    const SDL_AudioDeviceID device = m_device.exchange(0);
    if (device != 0) {
        // What is still queued is dropped, as a purge drops it.
        m_bytesCleared += SDL_GetQueuedAudioSize(device);
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Player::queue(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return true;
    }
    if (SDL_QueueAudio(m_device.load(), data, static_cast<Uint32>(size)) != 0) {
        return false;
    }
    m_bytesQueued += size;
    return true;
}

void Player::clearQueue() {
    const SDL_AudioDeviceID device = m_device.load();
    m_bytesCleared += SDL_GetQueuedAudioSize(device);
    SDL_ClearQueuedAudio(device);
}

void Player::finishSource(bool played) {
    if (m_source) {
        complete(m_source->completion, played);
        m_source.reset();
    }
}

void Player::handle(Request& request) {
    if (request.kind == Request::Kind::Purge && m_device.load() == 0) {
        complete(request.completion, true);
        return;
    }
    if (!openDevice()) {
        complete(request.completion, false);
        return;
    }
    clearQueue();
    finishSource(true);
    switch (request.kind) {
        case Request::Kind::Purge:
            complete(request.completion, true);
            return;
        case Request::Kind::Tone: {
            Source source;
            source.frequency = request.frequency;
            source.toneFramesLeft = request.toneFrames;
            source.completion = request.completion;
            m_source = std::move(source);
            return;
        }
        case Request::Kind::Play:
            break;
    }
    std::optional<Samples> samples;
    // A sound that does not fit in memory is unplayable like any other.
    const auto load = [this](const std::filesystem::path& file) -> std::optional<Samples> {
        try {
            return loadWaveFile(file, m_format);
        } catch (const std::bad_alloc&) {
            return std::nullopt;
        }
    };
    if (!request.file.empty()) {
        samples = load(request.file);
    }
    if (!samples && request.useDefault) {
        samples = load(defaultSound());
    }
    if (!samples) {
        complete(request.completion, false);
        return;
    }
    Source source;
    source.completion = request.completion;
    if (request.loop && !samples->empty()) {
        source.loopData = std::make_shared<const Samples>(std::move(*samples));
    } else {
        queue(samples->data(), samples->size());
    }
    m_source = std::move(source);
}

// Tops up a loop or a tone, and reports a sound as ended once the device has played it all.
void Player::service() {
    if (!m_source) {
        return;
    }
    Source& source = *m_source;
    const SDL_AudioDeviceID device = m_device.load();
    const std::size_t lead = static_cast<std::size_t>(m_format.sampleRate) *
                             static_cast<std::size_t>(m_format.bytesPerFrame()) *
                             static_cast<std::size_t>(LeadTime.count()) / 1000;
    if (source.loopData) {
        while (SDL_GetQueuedAudioSize(device) < lead) {
            if (!queue(source.loopData->data(), source.loopData->size())) {
                // The queue takes no more: the loop ends rather than spinning.
                finishSource(false);
                break;
            }
        }
        return;
    }
    if (source.toneFramesLeft > 0) {
        const std::uint64_t wanted =
            static_cast<std::uint64_t>(
                lead - std::min<std::size_t>(lead, SDL_GetQueuedAudioSize(device))) /
            static_cast<std::uint64_t>(m_format.bytesPerFrame());
        const auto frames = static_cast<std::uint32_t>(std::min(wanted, source.toneFramesLeft));
        if (frames > 0) {
            const Samples chunk =
                toneSamples(m_format, source.frequency, source.toneFramesDone, frames);
            queue(chunk.data(), chunk.size());
            source.toneFramesLeft -= frames;
            source.toneFramesDone += frames;
        }
        return;
    }
    if (SDL_GetQueuedAudioSize(device) > 0) {
        return;
    }
    // The queue is empty, but the device still holds up to two buffers it has taken.
    const auto now = Clock::now();
    if (!source.drainedAt) {
        source.drainedAt = now;
    }
    const auto drain =
        std::chrono::microseconds(2LL * DeviceBufferFrames * 1000000 / m_format.sampleRate);
    if (now - *source.drainedAt >= drain) {
        finishSource(true);
    }
}

}  // namespace platform::audio
