#pragma once

// The labels of the exercise screen are the caption labels every screen is
// built with; they fit themselves whichever way their caption is set.
#include "services/CaptionLabel.h"
