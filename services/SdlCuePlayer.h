#pragma once

#include "services/CuePlayer.h"

#include <memory>

// Plays cues through SDL2_mixer on one channel, so that a new cue cuts the old
// one short. The audio device is opened and driven from a worker thread: a
// frozen or missing sound server never stalls the window. One per program:
// SDL's audio is process-wide.
class SdlCuePlayer final : public CuePlayer
{
public:
    SdlCuePlayer();
    ~SdlCuePlayer() override;
    void play(const QString &path) override;

private:
    struct Worker;
    std::unique_ptr<Worker> m_worker;
};
