// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <functional>

class Speech;

// What the read-aloud voice says on the exercise screen, for a pupil who
// follows the sentence better heard than read. The screen tells it what it
// shows; it decides what to say. A new sentence is read whole, then the word
// to classify; a newly marked word is read alone; the pupil can ask for the
// sentence and the word again. Feedback is left to the cues. Without a voice
// (the mode is off), or while assistive technology is active, nothing is said:
// a screen reader already speaks, and two voices at once help nobody.
class ReadAloud
{
public:
    // speech may be null: the mode is off. assistiveTechnology says whether a
    // screen reader listens; it is asked at every text.
    ReadAloud(Speech *speech, std::function<bool()> assistiveTechnology);

    // The read-aloud mode is asked for on the command line: "--leggi".
    static bool requested(const QStringList &arguments);

    // words are the sentence's positions 1, 2, ...; the word at position
    // (counting from 1) is the one to classify.
    void newSentence(const QStringList &words, int position);
    void wordMarked(int position);
    // The sentence is done: no word is left to classify.
    void sentenceDone();
    // The sentence again, and the word to classify if there is one.
    void repeat();

private:
    QString sentenceAndWord() const;
    QString word() const;
    void say(const QString &text);

    Speech *m_speech;
    std::function<bool()> m_assistiveTechnology;
    QStringList m_words;
    int m_position = 0; // 0: no word to classify
};
