// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/WindowSystem.h"

#include <QGuiApplication>

bool isWayland(QStringView platformName)
{
    return platformName.startsWith(u"wayland");
}

bool isWayland()
{
    return isWayland(QGuiApplication::platformName());
}
