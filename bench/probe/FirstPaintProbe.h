// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <cstdint>
#include <functional>

// Watches, without taking part, for the first paint of any widget in the
// program and calls back once that paint has been flushed: the paint events
// of one frame are delivered inside one update pass, so a zero-time timer
// started from the first of them fires after the whole frame reached the
// window system.
class FirstPaintProbe : public QObject
{
    Q_OBJECT
public:
    explicit FirstPaintProbe(std::function<void(std::int64_t paintedNs)> painted, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(std::int64_t)> m_painted;
    bool m_seen = false;
};
