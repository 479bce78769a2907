#pragma once

#include "services/Clock.h"

// The real clock: std::chrono::steady_clock.
class SteadyClock final : public Clock
{
public:
    double seconds() const override;
};
