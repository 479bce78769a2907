// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/WindowsCuePlayer.h"

#include "services/SystemCuePlayer.h"

// windows.h declares the types that mmsystem.h uses, so it comes first.
#include <windows.h>

#include <mmsystem.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct WindowsCuePlayer::Worker
{
    std::mutex mutex;
    std::condition_variable wake;
    // Only the newest request counts: a cue asked for while an older request
    // still waits replaces it, as it would replace the older cue's sound.
    std::optional<std::wstring> pending;
    bool stopping = false;

    void run()
    {
        for (;;) {
            std::wstring path;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || pending; });
                if (stopping)
                    return;
                path = std::move(*pending);
                pending.reset();
            }
            // Without SND_NOSTOP the new sound stops the one playing; the
            // result is not looked at: a cue that cannot play is silent.
            PlaySoundW(path.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
        }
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

std::unique_ptr<CuePlayer> makeSystemCuePlayer()
{
    return std::make_unique<WindowsCuePlayer>();
}
