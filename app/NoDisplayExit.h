// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Call before the QApplication is built. If no windowing system can be reached
// (no display, one that cannot be opened, no usable platform plugin), the
// program then says in one plain line that it needs a graphical desktop and
// exits with status 1, in place of Qt's abort with its technical report.
// Messages of a start that succeeds are printed as before.
void exitPlainlyWithoutDisplay();
