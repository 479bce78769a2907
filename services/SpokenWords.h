// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The words of a sentence as a voice should read them. The sentence bank
// keeps each word with the blanks and punctuation of its place on screen, and
// an elided word ("dell'") apart from the word it runs into.

// The words joined as one sentence: blanks tidied, an elided word run into
// the next ("dell'" "arbitro" -> "dell'arbitro"), punctuation kept for the
// voice's pauses. Empty words are left out.
QString readableSentence(const QStringList &words);

// One word said on its own, without the punctuation its place in the
// sentence gave it: "Pietro,  " -> "Pietro", "luce." -> "luce". An elision
// keeps its apostrophe: "dell'" stays "dell'".
QString bareWord(const QString &word);
