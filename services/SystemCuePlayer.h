// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/CuePlayer.h"

#include <memory>

// The cue player of the system the program runs on: one per program. Each
// platform's player source defines it; the build picks the source.
std::unique_ptr<CuePlayer> makeSystemCuePlayer();
