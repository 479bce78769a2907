#include "services/SdlCuePlayer.h"

// Placeholder until the SDL2_mixer worker lands: plays nothing.
struct SdlCuePlayer::Worker
{
};

SdlCuePlayer::SdlCuePlayer() = default;
SdlCuePlayer::~SdlCuePlayer() = default;

void SdlCuePlayer::play(const QString &)
{
}
