// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/RealPlatform.h"

#include "services/VoiceEngine.h"

// Wires the real services into one Platform. Members are built in declaration order, so the player
// and generator exist before the audio that uses them.
RealPlatform::RealPlatform()
    : m_player(makeSystemCuePlayer()),
      m_audio(*m_player, m_random), m_platform{m_clock, m_random, m_audio, m_ridimschermo}
{
}

void RealPlatform::enableSpeech()
{
    m_speech = std::make_unique<SpeechThread>(&makeSystemVoiceEngine);
    m_speech->open();
    m_platform.speech = m_speech.get();
}
