// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/MaximizeFallback.h"

#include "services/WindowSystem.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace {

// A window manager maximizes the window as it maps it; if the window is not
// filling the screen after this long, nobody is going to.
constexpr auto windowManagerGrace = std::chrono::milliseconds(250);

void fillIfStillSmall(QWidget *window)
{
    if (!window->isVisible() || window->isMinimized() || !(window->windowState() & Qt::WindowMaximized))
        return;
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect outer = window->frameGeometry();
    if (outer.width() >= area.width() && outer.height() >= area.height())
        return;
    const QRect inner = window->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    window->setGeometry(area - frame);
    // Setting the geometry clears the state; the window is maximized in all
    // but the window manager's eyes.
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

// Waits for the window's first show, then looks once.
class FirstShowWatch final : public QObject
{
public:
    explicit FirstShowWatch(QWidget *window) : QObject(window), m_window(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            m_window->removeEventFilter(this);
            QWidget *window = m_window;
            QTimer::singleShot(windowManagerGrace, window, [window] { fillIfStillSmall(window); });
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

void fillScreenWhereMaximizeIsIgnored(QWidget *window)
{
    // The screen's available area there is the whole output, panels and all.
    if (isWayland())
        return;
    if (window->isVisible())
        QTimer::singleShot(windowManagerGrace, window, [window] { fillIfStillSmall(window); });
    else
        new FirstShowWatch(window);
}
