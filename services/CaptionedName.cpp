// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/CaptionedName.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

constexpr char patternProperty[] = "frasolino_accessibleNamePattern";

class CaptionedLabel final : public QAccessibleWidget
{
public:
    explicit CaptionedLabel(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto *label = static_cast<const QLabel *>(widget());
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

} // namespace CaptionedName
