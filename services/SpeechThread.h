// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Speech.h"

#include <functional>
#include <memory>

class QThread;
class VoiceEngine;

// The read-aloud voice of the program: the window thread only posts the text.
// Opening an engine may start a speech server and wait for it (and listing
// the voices of espeak-ng through speech-dispatcher takes seconds), and an
// engine may block while it takes a text, so the engine lives on a thread of
// its own. Nothing is started before open() or the first text: no thread, no
// engine, no connection.
class SpeechThread final : public Speech
{
public:
    using EngineFactory = std::function<std::unique_ptr<VoiceEngine>()>;
    // openEngine runs once, on the speech thread, at the first text; a null
    // engine leaves the voice silent.
    explicit SpeechThread(EngineFactory openEngine);
    ~SpeechThread() override;

    void say(const QString &text) override;
    // Starts opening the engine now, so that it is ready by the first text.
    // Returns at once.
    void open();

private:
    class Speaker;
    EngineFactory m_openEngine;
    std::unique_ptr<QThread> m_thread;
    Speaker *m_speaker = nullptr; // lives on m_thread
};
