// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/RunningMark.h"

#include <windows.h>

void markRunning()
{
    // Held until the process ends, which frees it; a second copy of the
    // program opens the same mutex, and that is fine. Without it (a
    // system that refuses the name) the program runs unmarked.
    CreateMutexW(nullptr, FALSE, L"Global\\Frasolino");
}
