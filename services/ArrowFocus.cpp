// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/ArrowFocus.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <algorithm>

// Filters the key presses of the buttons that exist under the screen at construction; one added
// later keeps its own arrow handling. Each arrow press calls m_offered afresh, and no list is kept
// between presses.
ArrowFocus::ArrowFocus(QWidget *screen, std::function<std::vector<QWidget *>()> offered)
    : QObject(screen), m_offered(std::move(offered))
{
    for (QAbstractButton *button : screen->findChildren<QAbstractButton *>())
        button->installEventFilter(this);
}

bool ArrowFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    int step = 0;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        return false;
    }
    std::vector<QWidget *> around = m_offered();
    std::erase_if(around, [](const QWidget *w) { return w->isHidden() || !w->isEnabled(); });
    const auto here = std::ranges::find(around, watched);
    if (here != around.end()) {
        const auto size = static_cast<std::ptrdiff_t>(around.size());
        // Adding size keeps the sum from going negative: among 4 buttons, Up from index 0 gives (0
        // - 1 + 4) % 4 = 3, and Down from 3 gives 8 % 4 = 0.
        const std::ptrdiff_t next = ((here - around.begin()) + step + size) % size;
        around[static_cast<std::size_t>(next)]->setFocus(Qt::TabFocusReason);
    }
    return true;
}
