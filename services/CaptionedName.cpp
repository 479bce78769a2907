// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/CaptionedName.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

constexpr char patternProperty[] = "frasolino_accessibleNamePattern";

// Written signs of the captions that a voice would read as something else:
// "n°" is not "enne gradi", and a counter's "_" (no answer yet) is nothing
// underlined.
struct SpokenSign
{
    const char *written;
    const char *said;
};
constexpr SpokenSign spokenSigns[] = {
    {"n°", "numero"},
};
constexpr char noValueYet[] = "_";

QString spoken(const QString &text)
{
    if (text.trimmed() == QLatin1String(noValueYet))
        return QStringLiteral("0");
    QString said = text;
    for (const SpokenSign &sign : spokenSigns)
        said.replace(QString::fromUtf8(sign.written), QString::fromUtf8(sign.said));
    return said;
}

class CaptionedLabel final : public QAccessibleWidget
{
public:
    explicit CaptionedLabel(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto *label = static_cast<const QLabel *>(widget());
        const QString pattern = label->property(patternProperty).toString();
        return pattern.contains(QLatin1String("%1")) ? pattern.arg(spoken(label->text())) : pattern;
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
