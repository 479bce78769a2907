#pragma once

#include <QString>

// Plays one WAV file asynchronously. play() returns at once; a new file cuts
// short the one still playing; a missing or unplayable file is silent.
class CuePlayer
{
public:
    virtual ~CuePlayer() = default;
    virtual void play(const QString &path) = 0;
};
