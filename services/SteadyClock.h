// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Clock.h"

// The real clock: std::chrono::steady_clock.
class SteadyClock final : public Clock
{
public:
    double seconds() const override;
};
