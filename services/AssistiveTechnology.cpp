// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/Platform.h"

#include <QAccessible>

bool assistiveTechnologyListening()
{
    return QAccessible::isActive();
}
