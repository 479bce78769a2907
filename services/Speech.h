// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A voice that reads a text aloud. say() hands the text over and returns at
// once; a new text cuts short the one still being read. A voice that cannot
// speak stays silent and reports nothing.
class Speech
{
public:
    virtual ~Speech() = default;
    virtual void say(const QString &text) = 0;
};
