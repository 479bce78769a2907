// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise's arithmetic and bank look-ups, apart from any widget.

#include "model/ExerciseRules.h"
#include "content/Bank.h"
#include "content/Codes.h"

#include <QTest>

using namespace ExerciseRules;

class ExerciseRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void percentageIsRoundedDown_data()
    {
        QTest::addColumn<int>("errori");
        QTest::addColumn<int>("risposte");
        QTest::addColumn<int>("percentuale");
        QTest::newRow("first answer wrong") << 1 << 1 << 100;
        QTest::newRow("one in three") << 1 << 3 << 33;
        QTest::newRow("two in three") << 2 << 3 << 66;
        QTest::newRow("seven in twenty") << 7 << 20 << 35;
        QTest::newRow("none") << 0 << 20 << 0;
    }
    void percentageIsRoundedDown()
    {
        QFETCH(int, errori);
        QFETCH(int, risposte);
        QFETCH(int, percentuale);
        QCOMPARE(errorPercentage(errori, risposte), percentuale);
    }

    void elapsedSecondsAreWholeAndNeverNegative()
    {
        QCOMPARE(elapsedSeconds(100.0, 100.999), 0);
        QCOMPARE(elapsedSeconds(100.0, 101.0), 1);
        QCOMPARE(elapsedSeconds(86399.5, 86461.0), 61);
        QCOMPARE(elapsedSeconds(100.0, 99.0), 0);
    }

    // The next-noun search stops at the sentence's word count: it finds a
    // noun in the last of 22 positions and nothing past the last noun.
    void nextNounStaysInsideTheSentence()
    {
        Bank bank;
        bank.categoria[3][0] = 22;
        for (int p = 1; p <= 22; ++p)
            bank.categoria[3][p] = Categoria::Verbo;
        bank.categoria[3][4] = Categoria::Nome;
        bank.categoria[3][22] = Categoria::Nome;
        bank.categoria[5][0] = 2;
        bank.categoria[5][1] = Categoria::Nome;
        bank.categoria[5][2] = Categoria::Articolo;
        bank.categoria[5][3] = Categoria::Nome; // past the word count: never read
        QCOMPARE(nextNoun(bank, 3, 0), std::optional<int>(4));
        QCOMPARE(nextNoun(bank, 3, 4), std::optional<int>(22));
        QCOMPARE(nextNoun(bank, 3, 22), std::nullopt);
        QCOMPARE(nextNoun(bank, 5, 1), std::nullopt);
        QCOMPARE(wordCount(bank, 5), 2);
        QCOMPARE(categoryAt(bank, 7, 1), 0);
    }
};

QTEST_GUILESS_MAIN(ExerciseRulesTest)
#include "ExerciseRulesTest.moc"
