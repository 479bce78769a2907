// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/ScreenReader.h"

#include "services/SpokenFocus.h"
#include "services/SpokenSentence.h"

#include <QAccessible>
#include <QLabel>

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void describe(QWidget *widget, const QString &description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

} // namespace

namespace ScreenReader {

void markWordToClassify(QWidget *word, bool toClassify)
{
    describe(word, toClassify ? QStringLiteral("parola da classificare") : QString());
}

void describeConfirmation(QLabel *summary, const ExerciseModel::News &news)
{
    describe(summary, news.topic + QStringLiteral(": ") + news.confirmed);
}

void announce(QLabel *label)
{
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QString question(const ExerciseModel::AnswerGroup &group)
{
    return fromView(group.question);
}

QString announcement(const ExerciseModel::News &news, const QString &asked)
{
    QStringList parti;
    QStringList parole;
    for (const QString &word : news.sentence) {
        if (const QString w = word.trimmed(); !w.isEmpty())
            parole << w;
    }
    if (!parole.isEmpty())
        parti << spokenSentence(QStringLiteral("Frase: ") + parole.join(QLatin1Char(' ')));
    if (!news.confirmed.isEmpty())
        parti << spokenSentence(news.confirmed);
    if (news.word > 0)
        parti << QStringLiteral("Parola da classificare: «%1».").arg(news.wordText);
    parti << spokenSentence(asked);
    parti.removeAll(QString());
    return parti.join(QLatin1Char(' '));
}

void giveFocus(QWidget *button, const ExerciseModel::News &news, const QString &asked)
{
    SpokenFocus::give(button, announcement(news, asked));
}

} // namespace ScreenReader
