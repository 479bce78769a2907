// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/ScreenReader.h"

#include "services/SpokenFocus.h"
#include "services/SpokenSentence.h"
#include "services/SpokenWords.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>

namespace {

// The length is passed along because a string_view need not end in a null character.
QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Writes only a description that differs, so marking the whole row of word labels again touches
// just those whose state changes.
void describe(QWidget *widget, const QString &description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

// Describes its button with what it asks when the focus arrives and nothing
// else is said, and forgets it when the focus leaves, since the word moves on.
class AskOnArrival final : public QObject
{
public:
    // The button is the QObject parent, so the filter is deleted with it; whatever standing
    // captures must last as long.
    AskOnArrival(QWidget *button, std::function<QString()> standing) : QObject(button), m_standing(std::move(standing))
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *button = static_cast<QWidget *>(watched);
        // News already described on the button is kept, since only an empty description is filled.
        // Leaving clears either kind, so the next arrival calls m_standing again and gets the
        // current word.
        if (event->type() == QEvent::FocusIn && button->accessibleDescription().isEmpty())
            describe(button, m_standing());
        else if (event->type() == QEvent::FocusOut)
            describe(button, QString());
        // False lets the button handle the focus event itself.
        return false;
    }

private:
    std::function<QString()> m_standing;
};

} // namespace

namespace ScreenReader {

void markWordToClassify(QWidget *word, bool toClassify)
{
    describe(word, toClassify ? QStringLiteral("parola da classificare") : QString());
}

void describeConfirmation(QLabel *summary, const ExerciseModel::News &news)
{
    // Expects the news of a right answer: with topic and confirmedSaid both empty the label would
    // say only ": ".
    describe(summary, news.topic + QStringLiteral(": ") + news.confirmedSaid);
}

void announce(QLabel *label)
{
    // The event carries no text of its own, so the label's text must be set before this call, as
    // FormB::flash does.
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QString question(const ExerciseModel::AnswerGroup &group)
{
    return fromView(group.question);
}

QString announcement(const ExerciseModel::News &news, const QString &word, const QString &asked)
{
    QStringList parti;
    if (const QString frase = readableSentence(news.sentence); !frase.isEmpty())
        parti << spokenSentence(QStringLiteral("Frase: ") + frase);
    if (!news.confirmedSaid.isEmpty())
        parti << spokenSentence(news.confirmedSaid);
    parti << word << spokenSentence(asked);
    // Empty parts go before the join: with "Femminile" confirmed and no word, one space rather
    // than two separates the answer from the question.
    parti.removeAll(QString());
    return parti.join(QLatin1Char(' '));
}

void giveFocus(QWidget *button, const ExerciseModel::News &news, const QString &word, const QString &asked)
{
    SpokenFocus::give(button, announcement(news, word, asked));
}

void describeAhead(QWidget *button, const ExerciseModel::News &news, const QString &word, const QString &asked)
{
    SpokenFocus::describeAhead(button, announcement(news, word, asked));
}

void askOnArrival(QWidget *button, std::function<QString()> standing)
{
    new AskOnArrival(button, std::move(standing));
}

} // namespace ScreenReader
