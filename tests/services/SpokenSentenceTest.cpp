// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The word to classify as the pupil hears it.

#include "services/SpokenSentence.h"

#include <QTest>

// Feeds word lists and positions counted from 1 to wordToClassify and compares the whole phrase: a
// word found once is simply named, a repeated one is told apart by its place.
class SpokenSentenceTest : public QObject
{
    Q_OBJECT
private slots:
    void wordToClassify_data()
    {
        // "dal" is both word 4 and word 6 of these eight, so only the position can tell the two
        // rows apart.
        const QStringList dal{"Il ", "treno ", "partì ", "dal ", "binario ", "dal ", "quale ", "arrivò."};
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("said");
        QTest::newRow("once, punctuation outside the quotes")
            << QStringList{"Luca,  ", "vieni", "qui."} << 1 << "Parola da classificare: «Luca».";
        QTest::newRow("twice: its place among the words") << dal << 6 << "Parola 6 di 8: «dal».";
        QTest::newRow("twice, the first") << dal << 4 << "Parola 4 di 8: «dal».";
        // The two empty entries at the end are not counted, so the total is 3 and not 5.
        QTest::newRow("twice, capital and punctuation aside")
            << QStringList{"Mare, ", "mare ", "mare!", "", ""} << 3 << "Parola 3 di 3: «mare».";
        QTest::newRow("elision keeps its apostrophe")
            << QStringList{"dell' ", "arbitro"} << 1 << "Parola da classificare: «dell'».";
        QTest::newRow("several words in one place") << QStringList{"Il ", "pacco ", "è stato controllato"} << 3
                                                    << "Parola da classificare: «è stato controllato».";
    }
    void wordToClassify()
    {
        QFETCH(QStringList, words);
        QFETCH(int, position);
        QFETCH(QString, said);
        // The slot has the same name as the free function and hides it inside the class, so the
        // call needs the leading ::.
        QCOMPARE(::wordToClassify(words, position), said);
    }
};

QTEST_APPLESS_MAIN(SpokenSentenceTest)
#include "SpokenSentenceTest.moc"
