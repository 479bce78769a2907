// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Peak resident set size of this process so far, in kibibytes.
long peakRssKiB();
