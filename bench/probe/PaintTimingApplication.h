// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

// The application object of a driver, which also adds up the window thread's
// CPU spent painting: each repaint of a window (its update request: the
// background, the paint events of its widgets, the flush to the backing
// store) and any paint event sent outside one. A paint inside another is
// counted once, with the outer one.
class PaintTimingApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;

    double paintCpuUs() const { return m_paintCpuUs; }

private:
    double m_paintCpuUs = 0;
    bool m_painting = false;
};
