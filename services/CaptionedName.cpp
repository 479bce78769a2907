// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/CaptionedName.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>

namespace {

constexpr char patternProperty[] = "frasolino_accessibleNamePattern";
constexpr char heldProperty[] = "frasolino_accessibleNameHeld";

class CaptionedLabel final : public QAccessibleWidget
{
public:
    explicit CaptionedLabel(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto *label = static_cast<const QLabel *>(widget());
        const QVariant held = label->property(heldProperty);
        if (held.isValid())
            return held.toString();
        return label->property(patternProperty).toString().arg(label->text());
    }
};

QAccessibleInterface *captionedLabels(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    if (label && label->property(patternProperty).isValid())
        return new CaptionedLabel(label);
    return nullptr;
}

// Lets go of the held name when the label loses the focus.
class ReleaseOnFocusOut final : public QObject
{
public:
    explicit ReleaseOnFocusOut(QLabel *label) : QObject(label) { label->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            watched->setProperty(heldProperty, QVariant());
        return false;
    }
};

} // namespace

namespace CaptionedName {

void nameAs(QLabel *label, const QString &pattern)
{
    static const bool installed = [] {
        QAccessible::installFactory(captionedLabels);
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(patternProperty, pattern);
    // An interface made before the pattern was set (while the label was
    // built and accessibility was on) would keep the plain caption.
    QAccessibleInterface *current = QAccessible::queryAccessibleInterface(label);
    if (current && !dynamic_cast<CaptionedLabel *>(current))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
}

void holdWhileFocused(QLabel *label)
{
    if (!label->property(patternProperty).isValid()) {
        nameAs(label, QStringLiteral("%1"));
        new ReleaseOnFocusOut(label);
    }
    label->setProperty(heldProperty, label->text());
}

} // namespace CaptionedName
