// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/WindowsCuePlayer.h"

#include "services/CueFile.h"
#include "services/SystemCuePlayer.h"

// windows.h declares the types that mmsystem.h uses, so it comes first.
#include <windows.h>

#include <mmsystem.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// PlaySoundW returns before the sound starts: opening the file and the device
// and filling the driver's buffers come first, and what is still in those
// buffers sounds after the last of it was handed over. A cue is quiet this
// long after its own length.
constexpr std::chrono::milliseconds soundPathDelay{400};

} // namespace

struct WindowsCuePlayer::Worker
{
    std::mutex mutex;
    std::condition_variable wake;
    // Only the newest request counts: a cue asked for while an older request
    // still waits replaces it, as it would replace the older cue's sound.
    std::optional<std::wstring> pending;
    // When the cue started last has sounded to its end, and who waits for that.
    Clock::time_point quietAt;
    std::function<void()> onQuiet;
    CueTrace *trace = nullptr;
    bool stopping = false;

    void run()
    {
        std::unique_lock lock(mutex);
        while (!stopping) {
            if (pending) {
                const std::wstring path = std::move(*pending);
                pending.reset();
                CueTrace *const told = trace;
                lock.unlock();
                const std::optional<std::chrono::milliseconds> length = cueLength(path);
                // Without SND_NOSTOP the new sound stops the one playing; a
                // cue that cannot play is silent, and quiet at once.
                const Clock::time_point asked = Clock::now();
                if (told)
                    told->stopping(asked);
                const bool started = PlaySoundW(path.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
                if (started && told)
                    told->starting(QString::fromStdWString(path), asked);
                lock.lock();
                quietAt = Clock::now() + (started && length ? *length + soundPathDelay : Clock::duration::zero());
            } else if (onQuiet && Clock::now() >= quietAt) {
                // Called under the lock, so that the player's owner, which
                // takes the lock to stop the thread, never goes while the
                // call is still running.
                onQuiet();
                onQuiet = nullptr;
            } else if (onQuiet) {
                wake.wait_until(lock, quietAt);
            } else {
                wake.wait(lock);
            }
        }
        if (trace)
            trace->closed(Clock::now());
    }
};

WindowsCuePlayer::WindowsCuePlayer() : m_worker(std::make_shared<Worker>())
{
    std::thread([worker = m_worker] { worker->run(); }).detach();
}

// The thread is not waited for: it may be held in a sound driver that does
// not answer, and the program ends at once. It shares the worker with this
// object, so whichever of the two is left last frees it.
WindowsCuePlayer::~WindowsCuePlayer()
{
    {
        std::lock_guard lock(m_worker->mutex);
        m_worker->stopping = true;
    }
    m_worker->wake.notify_one();
}

void WindowsCuePlayer::play(const QString &path)
{
    {
        std::lock_guard lock(m_worker->mutex);
        m_worker->pending = path.toStdWString();
    }
    m_worker->wake.notify_one();
}

void WindowsCuePlayer::whenQuiet(std::function<void()> done)
{
    {
        std::lock_guard lock(m_worker->mutex);
        m_worker->onQuiet = std::move(done);
    }
    m_worker->wake.notify_one();
}

bool WindowsCuePlayer::trace(CueTrace *trace)
{
    std::lock_guard lock(m_worker->mutex);
    m_worker->trace = trace;
    return true;
}

std::unique_ptr<CuePlayer> makeSystemCuePlayer()
{
    return std::make_unique<WindowsCuePlayer>();
}
