#pragma once

// Peak resident set size of this process so far, in kibibytes.
long peakRssKiB();
