// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QObject>

// The desktop's screen reader learns of a window when the window becomes
// active. The program's bridge to the reader comes up on its own after the
// start, and on a busy machine the first window can be active before it:
// that activation is never told, and a blind pupil hears nothing of the
// screen. When the bridge arrives with a window already active, that window
// is activated once more on the next turn of the event loop, when the bridge
// is in place, so that its activation reaches the reader.
class ScreenReaderArrival : public QObject, public QAccessible::ActivationObserver
{
    Q_OBJECT
public:
    explicit ScreenReaderArrival(QObject *parent = nullptr);
    ~ScreenReaderArrival() override;

    void accessibilityActiveChanged(bool active) override;
};
