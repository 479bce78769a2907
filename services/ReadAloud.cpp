// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/ReadAloud.h"

#include "services/Speech.h"
#include "services/SpokenWords.h"

// Turns what the screen reports into texts for the voice. The last words and position are kept, so
// that repeat() can build its text again; position 0 leaves the sentence alone. All speech goes
// through say(), whose callers first check that there is a voice.
ReadAloud::ReadAloud(Speech *speech, std::function<bool()> assistiveTechnology)
    : m_speech(speech), m_assistiveTechnology(std::move(assistiveTechnology))
{
}

bool ReadAloud::requested(const QStringList &arguments)
{
    // Skips the first argument, the program's own name.
    return arguments.mid(1).contains(QLatin1String("--leggi"));
}

void ReadAloud::newSentence(const QStringList &words, int position)
{
    if (!m_speech)
        return;
    m_words = words;
    m_position = position;
    say(sentenceAndWord());
}

void ReadAloud::wordMarked(int position)
{
    if (!m_speech)
        return;
    m_position = position;
    say(word());
}

void ReadAloud::sentenceDone()
{
    // The words stay, so repeat() still reads the sentence.
    m_position = 0;
}

void ReadAloud::repeat()
{
    if (m_speech && !m_words.isEmpty())
        say(sentenceAndWord());
}

QString ReadAloud::sentenceAndWord() const
{
    const QString sentence = readableSentence(m_words);
    if (m_position == 0)
        return sentence;
    return sentence + QStringLiteral(" Parola da classificare: ") + word();
}

QString ReadAloud::word() const
{
    // Position 3 is index 2; an index outside the list gives an empty word.
    return bareWord(m_words.value(m_position - 1));
}

void ReadAloud::say(const QString &text)
{
    if (!m_assistiveTechnology())
        m_speech->say(text);
}
