// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reports where this process's resident memory lies now, from
// /proc/self/smaps: one "@rss-map <KiB> <mapping>" line for each file that
// is mapped (a shared library, a font) and one each for the heap, the other
// anonymous memory and shared memory, largest first.
void reportMemoryMap();
