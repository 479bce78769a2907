// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

// The arrow keys of a screen move the focus among the buttons the pupil can
// answer with now, in their order, round from the last to the first, and
// never out of them: on any other control they do nothing. A button's own
// arrows would walk the whole tab chain, onto the commands of the status bar.
class ArrowFocus final : public QObject
{
public:
    // offered() lists the answer buttons in their order, shown or not; the
    // shown and enabled ones take part. Watches every button of screen.
    ArrowFocus(QWidget *screen, std::function<std::vector<QWidget *>()> offered);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<std::vector<QWidget *>()> m_offered;
};
