// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a series: the twentieth answer grades it from inside the answer
// handler, and the pupil goes on with the same word.

#include "ExerciseFixture.h"

namespace {

// Kind, animacy or gender: a step after which the same noun is asked again.
bool isMiddleNounStep(const QString &press)
{
    return press.startsWith(QLatin1String("art")) || press.startsWith(QLatin1String("Masfem"))
           || press.startsWith(QLatin1String("Singplu"));
}

// The right presses of sentences 0, 1, ... in order, until at least n.
QStringList plannedPresses(const Exercise &ex, int n)
{
    QStringList plan;
    for (int f = 0; plan.size() < n && f < numeroFrasiBanca; ++f) {
        for (int p = 1; p <= ex.bank.categoria[f][0].value_or(0); ++p)
            plan << ex.rightPresses(f, p);
        plan << QStringLiteral("VIA");
    }
    return plan;
}

} // namespace

class SeriesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    // A few wrong first answers shift the twentieth answer onto a noun step;
    // each of them also lowers the grade by one, down to the lowest.
    void twentiethAnswerInsideANounGradesAndTheWordGoesOn()
    {
        Exercise ex;
        QStringList plan = plannedPresses(ex, 30);
        const QStringList answers = plan.filter(QRegularExpression(QStringLiteral("^(?!VIA$)")));
        int pads = 0;
        while (!isMiddleNounStep(answers[19 - pads]))
            ++pads;
        QVERIFY(pads < 19);
        int f = 0;
        ex.startSentence(f);
        for (int k = 0; k < pads; ++k)
            ex.click(ex.rightPresses()[0] == QLatin1String("Com10") ? QStringLiteral("Com11")
                                                                    : QStringLiteral("Com10"));
        while (ex.state.risposte.value() < 19) {
            const QString press = plan.takeFirst();
            if (press == QLatin1String("VIA"))
                ex.startSentence(++f);
            else
                ex.click(press);
        }
        QCOMPARE(ex.state.risposte.value(), 19);
        QVERIFY(ex.closer.risultati.isEmpty());
        const int posizione = ex.state.posizione;

        const QString last = plan.takeFirst();
        QVERIFY(isMiddleNounStep(last));
        ex.click(last);

        static const QStringList results{QStringLiteral("occorre esercitarsi"), QStringLiteral("sufficiente"),
                                         QStringLiteral("buono!"), QStringLiteral("distinto!! "),
                                         QStringLiteral("ottimo!!!")};
        const int voto = std::max(1, 5 - pads);
        QCOMPARE(ex.closer.voto, voto);
        QCOMPARE(ex.closer.risultati, QStringList{results[voto - 1]});
        // PROSEGUI started a new series; the labels keep the old one.
        QCOMPARE(ex.state.risposte.value(), 0);
        QCOMPARE(ex.state.errori.value(), 0);
        QCOMPARE(ex.text(QStringLiteral("Lrisposte")), QStringLiteral("20"));
        // The handler finished its step after the grade screen closed.
        QVERIFY(!ex.shown(last));
        QCOMPARE(ex.state.posizione, posizione);
        const QString next = plan.takeFirst();
        QVERIFY2(ex.shown(next), qPrintable(next));
        QCOMPARE(ex.state.soluzione, next.right(1).toInt());
        QCOMPARE(ex.redWords(), QList<int>{posizione});
        ex.click(next);
        QCOMPARE(ex.text(QStringLiteral("Lrisposte")), QStringLiteral("1"));
    }

    // A grade screen closed without PROSEGUI leaves the count at 20: every
    // further answer ends the series again.
    void everyAnswerPastTheLimitGradesAgain()
    {
        Exercise ex;
        ex.startSentence(0);
        ex.state.risposte = 25;
        ex.click(ex.rightPresses()[0]);
        QCOMPARE(ex.closer.risultati.size(), 1);
        QCOMPARE(ex.closer.voto, 5);
    }
};

QTEST_MAIN(SeriesTest)
#include "SeriesTest.moc"
