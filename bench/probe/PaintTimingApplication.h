// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

// The application object of a driver, which also adds up the window thread's
// CPU spent delivering paint events. A widget's children are painted after
// its own paint event has returned, not inside it, so the sum counts no time
// twice.
class PaintTimingApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;

    double paintCpuUs() const { return m_paintCpuUs; }

private:
    double m_paintCpuUs = 0;
};
