// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Audio.h"
#include "services/ClockSeededRandom.h"
#include "services/Platform.h"
#include "services/Ridimschermo.h"
#include "services/SteadyClock.h"
#include "services/SystemCuePlayer.h"

#include <memory>

// Owns the real clock, generator, sound player and scaling service of a run.
class RealPlatform
{
public:
    RealPlatform();
    Platform &platform() { return m_platform; }
    CuePlayer &cuePlayer() { return *m_player; }

private:
    SteadyClock m_clock;
    ClockSeededRandom m_random;
    std::unique_ptr<CuePlayer> m_player;
    Audio m_audio;
    Ridimschermo m_ridimschermo;
    Platform m_platform;
};
