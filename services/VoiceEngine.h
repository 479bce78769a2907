// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

// The system's speech engine with an Italian voice, used from the one thread
// that created it. speak() may take as long as the engine likes, so only the
// speech thread (SpeechThread) calls it.
class VoiceEngine
{
public:
    virtual ~VoiceEngine() = default;
    // Starts reading text, cutting short what is being read.
    virtual void speak(const QString &text) = 0;
};

// The engine of the system the program runs on, or none when there is no
// engine or it has no Italian voice. Each platform's engine source defines
// it; the build picks the source.
std::unique_ptr<VoiceEngine> makeSystemVoiceEngine();
