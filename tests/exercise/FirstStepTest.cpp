// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The first question about a word, variable or invariable, for a word of each
// part of speech in the bank. The right button of each row is written here
// from the grammar, not worked out by the program's own rule.

#include "ExerciseFixture.h"

#include <QStyleFactory>

class FirstStepTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void eachPartOfSpeechIsVariableOrNot_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QStringList>("offered"); // part-of-speech buttons shown next
        const QStringList variable{QStringLiteral("Com1"), QStringLiteral("Com2"), QStringLiteral("Com3"),
                                   QStringLiteral("Com4"), QStringLiteral("Com5")};
        const QStringList invariable{QStringLiteral("Com6"), QStringLiteral("Com7"), QStringLiteral("Com8"),
                                     QStringLiteral("Com9")};
        const struct
        {
            const char *name;
            int category;
            bool variable;
        } rows[] = {
            {"article", 1, true}, {"noun", 2, true},    {"adjective", 3, true},    {"pronoun", 4, true},
            {"verb", 5, true},    {"adverb", 6, false}, {"preposition", 7, false}, {"conjunction", 8, false},
        };
        for (const auto &row : rows) {
            QTest::newRow(row.name) << row.category
                                    << (row.variable ? QStringLiteral("Com10") : QStringLiteral("Com11"))
                                    << (row.variable ? QStringLiteral("Com11") : QStringLiteral("Com10"))
                                    << (row.variable ? QStringLiteral("Parte variabile")
                                                     : QStringLiteral("Parte invariabile"))
                                    << (row.variable ? variable : invariable);
        }
    }

    // The wrong button is charged and keeps the question; the right one is
    // taken and offers its own part-of-speech buttons.
    void eachPartOfSpeechIsVariableOrNot()
    {
        QFETCH(int, category);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(QString, confirmation);
        QFETCH(QStringList, offered);
        Exercise ex;
        const auto [f, p] = ex.findWord(category);
        ex.startSentence(f);
        ex.answerUpTo(p);
        QCOMPARE(ex.state.posizione, p);
        // The run's count, since the words before may end a series.
        const Tally &charged = ex.state.errorivoce[wrong == QLatin1String("Com10") ? 10 : 11];
        QCOMPARE(charged.value(), 0);

        ex.click(wrong);
        QCOMPARE(charged.value(), 1);
        QVERIFY(ex.shown(QStringLiteral("Com10")) && ex.shown(QStringLiteral("Com11")));

        ex.click(right);
        QCOMPARE(charged.value(), 1);
        QCOMPARE(ex.text(QStringLiteral("display1")), confirmation);
        QStringList shown;
        for (int i = 1; i <= 11; ++i) {
            const QString name = QStringLiteral("Com%1").arg(i);
            if (ex.shown(name))
                shown << name;
        }
        QCOMPARE(shown, offered);
    }
};

QTEST_MAIN(FirstStepTest)
#include "FirstStepTest.moc"
