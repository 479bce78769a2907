// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sentences and words of the bank as a voice reads them.

#include "services/SpokenWords.h"

#include <QTest>

// Checks two text helpers from tables, without an application object: readableSentence joins the
// pieces of a sentence with single blanks, and bareWord strips one piece down to the word itself.
// Both treat a final apostrophe as part of the word, not as punctuation.
class SpokenWordsTest : public QObject
{
    Q_OBJECT
private slots:
    void sentence_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("blanks tidied") << QStringList{"Le  ", "nubi ", "sul ", "mare"} << "Le nubi sul mare";
        // The blanks stored after the apostrophe go and none is put back, while "arbitro" and
        // "fischiò." still get one between them.
        QTest::newRow("elision runs on") << QStringList{"dell'  ", "arbitro", "fischiò."} << "dell'arbitro fischiò.";
        QTest::newRow("typographic apostrophe") << QStringList{"d’", "argento"} << "d’argento";
        QTest::newRow("punctuation kept") << QStringList{"Pietro,  ", "il quale", "luce."} << "Pietro, il quale luce.";
        // Empty and blank-only entries add neither text nor a second blank.
        QTest::newRow("filler left out") << QStringList{"", "Il", "  ", "quadro"} << "Il quadro";
        QTest::newRow("elision at the end") << QStringList{"l' "} << "l'";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void sentence()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, spoken);
        QCOMPARE(readableSentence(words), spoken);
    }

    void word_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("bare");
        QTest::newRow("comma") << "Pietro,  "
                               << "Pietro";
        QTest::newRow("full stop") << "luce."
                                   << "luce";
        // Marks are nested here, so stripping has to go on past the quote to reach the exclamation
        // mark.
        QTest::newRow("quotes and marks") << "«Basta!»"
                                          << "Basta";
        QTest::newRow("elision kept") << "dell'  "
                                      << "dell'";
        // Only the ends are trimmed: a piece may hold several words, and the blank between them
        // stays.
        QTest::newRow("inner blank kept") << " il quale "
                                          << "il quale";
        QTest::newRow("inner accent kept") << "è stato controllato"
                                           << "è stato controllato";
        // Nothing is left once the comma and blanks are gone, and the result is an empty string.
        QTest::newRow("only punctuation") << " , "
                                          << "";
    }
    void word()
    {
        QFETCH(QString, word);
        QFETCH(QString, bare);
        QCOMPARE(bareWord(word), bare);
    }
};

QTEST_APPLESS_MAIN(SpokenWordsTest)
#include "SpokenWordsTest.moc"
