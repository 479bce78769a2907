// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/SpokenFocus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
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

// While its label holds the focus for a control, the label is named with the
// news, and the pupil's next key goes to the control, which takes the focus
// back: the key she meant for it acts on it.
class HoldForTarget final : public QObject
{
public:
    explicit HoldForTarget(QLabel *label) : QObject(label), m_label(label) { label->installEventFilter(this); }

    // Told again while it holds, it keeps holding for the same control.
    void hold(QWidget *target, const QString &text)
    {
        if (target != m_label)
            m_target = target;
        m_label->setAccessibleName(text);
        m_label->setFocus(Qt::OtherFocusReason);
    }

    void forget(const QString &text)
    {
        if (m_label->accessibleName() == text)
            m_label->setAccessibleName(QString());
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!m_target)
            return false;
        if (event->type() == QEvent::KeyPress) {
            QPointer<QWidget> target = m_target;
            target->setFocus(Qt::OtherFocusReason);
            if (target)
                QCoreApplication::sendEvent(target, event);
            return true;
        }
        if (event->type() == QEvent::FocusOut) {
            m_target = nullptr;
            m_label->setAccessibleName(QString());
        }
        return false;
    }

private:
    QLabel *m_label;
    QPointer<QWidget> m_target;
};

HoldForTarget *holderOf(const QLabel *label)
{
    for (QObject *child : label->children()) {
        if (auto *found = dynamic_cast<HoldForTarget *>(child))
            return found;
    }
    return nullptr;
}

} // namespace

namespace SpokenFocus {

void park(QLabel *place)
{
    place->setFocus(Qt::OtherFocusReason);
}

void tell(QWidget *target, QLabel *through, const QString &text)
{
    HoldForTarget *holding = holderOf(through);
    if (!holding)
        holding = new HoldForTarget(through);
    holding->hold(target, text);
}

void untell(QLabel *through, const QString &text)
{
    if (HoldForTarget *holding = holderOf(through))
        holding->forget(text);
}

void describeAhead(QWidget *target, const QString &text)
{
    // The same text again would only tell the screen reader of a change.
    if (target->accessibleDescription() != text)
        target->setAccessibleDescription(text);
    const QObjectList &children = target->children();
    if (std::none_of(children.begin(), children.end(),
                     [](QObject *child) { return dynamic_cast<ForgetOnFocusOut *>(child); }))
        new ForgetOnFocusOut(target);
}

void give(QWidget *target, const QString &text)
{
    describeAhead(target, text);
    target->setFocus(Qt::OtherFocusReason);
}

} // namespace SpokenFocus
