// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/SpokenFocus.h"

#include <QEvent>
#include <QLabel>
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

void tell(QWidget *target, QLabel *through, const QString &text)
{
    park(through);
    give(target, text);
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
