// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Where nothing honours a request to maximize (no window manager, as on a bare
// X server), makes the window fill the available area of its screen anyway,
// shortly after it is first shown, and keeps it marked maximized. Not on
// Wayland, where the compositor alone sizes a maximized window.
void fillScreenWhereMaximizeIsIgnored(QWidget *window);
