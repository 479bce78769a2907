#include "services/RealPlatform.h"

RealPlatform::RealPlatform()
    : m_player(makeSystemCuePlayer())
    , m_audio(*m_player, m_random)
    , m_platform{m_clock, m_random, m_audio, m_ridimschermo}
{
}
