// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/FocusMark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

bool keyboardUsed = false;

class FirstKeyPress final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            keyboardUsed = true;
            if (QWidget *focused = QApplication::focusWidget())
                focused->update();
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void FocusMark::watchKeyboard()
{
    static bool watching = false;
    if (watching || keyboardUsed || !qApp)
        return;
    watching = true;
    // Owned by the application, so that a run without a key press ends
    // without leaving it behind.
    qApp->installEventFilter(new FirstKeyPress(qApp));
}

bool FocusMark::shown()
{
    return keyboardUsed;
}

namespace {

// Inside a button's border and its light inner line; a little thicker on a larger
// control.
int thickness(const QRect &area)
{
    return std::clamp(std::min(area.width(), area.height()) / 20, 3, 5);
}

} // namespace

QRect FocusMark::room(const QRect &area)
{
    const int inside = 2 + thickness(area) + 1;
    return area.adjusted(inside, inside, -inside, -inside);
}

void FocusMark::paint(QPainter &painter, const QRect &area, const QColor &face)
{
    // Dark on every face but the darkest, where it turns light.
    const bool darkFace = face.lightness() < 80;
    const QColor line = darkFace ? Qt::white : Qt::black;
    const QColor edge = darkFace ? Qt::black : Qt::white;
    const int t = thickness(area);
    const QRect outer = area.adjusted(2, 2, -2, -2);
    const auto frame = [&painter](const QRect &r, int t, const QColor &colour) {
        painter.fillRect(r.left(), r.top(), r.width(), t, colour);
        painter.fillRect(r.left(), r.bottom() - t + 1, r.width(), t, colour);
        painter.fillRect(r.left(), r.top() + t, t, r.height() - 2 * t, colour);
        painter.fillRect(r.right() - t + 1, r.top() + t, t, r.height() - 2 * t, colour);
    };
    frame(outer, t, line);
    frame(outer.adjusted(t, t, -t, -t), 1, edge);
}
