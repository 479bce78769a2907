// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

class CuePlayer;

// How the program ends: its windows go at once, the process once the player
// says that the closing cue has sounded to its end, or after bound if the
// player never says so (a sound driver that hangs). Returns at once.
void endAfterCue(CuePlayer &player, std::chrono::milliseconds bound);
