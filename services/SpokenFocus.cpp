// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/SpokenFocus.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// Clears its widget's description whenever the widget loses the focus.
class ForgetOnFocusOut final : public QObject
{
public:
    explicit ForgetOnFocusOut(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            static_cast<QWidget *>(watched)->setAccessibleDescription(QString());
        return false;
    }
};

// Gives its widget back the name of its caption once the focus has gone on:
// later, so that the screen reader hears of the change after the focus has
// arrived elsewhere, and says nothing of it.
class NameBackOnFocusOut final : public QObject
{
public:
    explicit NameBackOnFocusOut(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            auto *widget = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, widget, [widget] { widget->setAccessibleName(QString()); });
        }
        return false;
    }
};

} // namespace

namespace SpokenFocus {

void park(QLabel *place)
{
    place->setFocus(Qt::OtherFocusReason);
}

void release(QWidget *widget)
{
    widget->clearFocus();
}

void tell(QWidget *target, const QString &text)
{
    // The same news twice must still be a change of the name.
    target->setAccessibleName(target->accessibleName() == text ? text + QLatin1Char(' ') : text);
    const QObjectList &children = target->children();
    if (std::none_of(children.begin(), children.end(),
                     [](QObject *child) { return dynamic_cast<NameBackOnFocusOut *>(child); }))
        new NameBackOnFocusOut(target);
}

void give(QWidget *target, const QString &text)
{
    target->setAccessibleDescription(text);
    const QObjectList &children = target->children();
    if (std::none_of(children.begin(), children.end(),
                     [](QObject *child) { return dynamic_cast<ForgetOnFocusOut *>(child); }))
        new ForgetOnFocusOut(target);
    target->setFocus(Qt::OtherFocusReason);
}

} // namespace SpokenFocus
