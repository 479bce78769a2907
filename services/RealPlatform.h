// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Audio.h"
#include "services/ClockSeededRandom.h"
#include "services/Platform.h"
#include "services/Ridimschermo.h"
#include "services/SpeechThread.h"
#include "services/SteadyClock.h"
#include "services/SystemCuePlayer.h"

#include <memory>

// Owns the real clock, generator, sound player, scaling service and voice of a
// run.
class RealPlatform
{
public:
    RealPlatform();
    Platform &platform() { return m_platform; }
    // Gives the platform the system's voice, for read-aloud mode, and starts
    // opening its engine in the background, so that it is ready when the
    // pupil presses VIA.
    void enableSpeech();
    CuePlayer &cuePlayer() { return *m_player; }

private:
    SteadyClock m_clock;
    ClockSeededRandom m_random;
    std::unique_ptr<CuePlayer> m_player;
    Audio m_audio;
    Ridimschermo m_ridimschermo;
    std::unique_ptr<SpeechThread> m_speech;
    Platform m_platform;
};
