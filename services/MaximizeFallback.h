// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

class QWidget;

// Where nothing honours a request to maximize (no window manager, as on a bare
// X server), makes the window fill the available area of its screen anyway,
// shortly after it is first shown, and keeps it marked maximized. Does nothing
// on a window system that forbids it.
void fillScreenWhereMaximizeIsIgnored(QWidget *window);

// Whether the window system of the Qt platform so named lets the program
// resize a window that it has been asked to maximize.
bool windowSystemLetsClientSizeMaximized(QStringView platformName);
