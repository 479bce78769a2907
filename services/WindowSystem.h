// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

// Whether the Qt platform so named is Wayland's, which Qt names after the
// graphics integration it picks ("wayland", "wayland-egl", ...). There the
// compositor alone decides where a window goes and how large a maximized one
// is; a client that sizes a maximized window otherwise may be ended.
bool isWayland(QStringView platformName);

// The same for the running application's platform.
bool isWayland();
