// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The question cycle as the pupil sees it: a sentence already shown is drawn
// again until a fresh one comes, and the staircase's colours tell which words
// are done, which one is asked and which lie ahead.

#include "ExerciseFixture.h"

#include <QStyleFactory>

namespace {

// The colours of words 1 .. pattern's length, one letter a word: R red (the
// word asked), G dark green (not reached yet), T the system's text colour
// (already classified, or passed over in nouns-only mode).
QString staircase(const Exercise &ex, int words)
{
    const QColor systemText = QApplication::palette().color(QPalette::ButtonText);
    QString letters;
    for (int i = 1; i <= words; ++i) {
        const QColor c = ex.label(QStringLiteral("Lbmostra%1").arg(i))->palette().color(QPalette::WindowText);
        if (c == QColor(0xFF0000))
            letters += QLatin1Char('R');
        else if (c == QColor(0x004000))
            letters += QLatin1Char('G');
        else if (c == systemText)
            letters += QLatin1Char('T');
        else
            letters += QLatin1Char('?');
    }
    return letters;
}

} // namespace

class QuestionCycleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(QApplication::palette().color(QPalette::ButtonText) != QColor(0x004000));
    }

    // The draw meets sentence 20, already presented, and draws again: the
    // fresh sentence 5 is shown, not the old one and not the "all done"
    // notice.
    void drawSkipsASentenceAlreadyShown()
    {
        Exercise ex;
        ex.startSentence(20);
        ex.answerUpTo(9); // sentence 20 has eight words
        QVERIFY(ex.shown(QStringLiteral("VIA")));
        ex.tp.random.script = {20.5 / 26, 5.5 / 26};
        ex.click(QStringLiteral("VIA"));
        QCOMPARE(ex.state.numfrase, 5);
        QVERIFY(ex.tp.random.script.empty());
        QCOMPARE(ex.text(QStringLiteral("Label1")), QStringLiteral("domanda n° 5"));
        QCOMPARE(ex.text(QStringLiteral("Lbmostra1")), ex.bank.parola[5][1].value_or(QString()));
        QCOMPARE(ex.text(QStringLiteral("AVVISO")),
                 QStringLiteral("Classifica la parte in rosso prima VARIABILE o INVARIABILE poi..."));
        QVERIFY(!ex.tp.player.cues().contains(QStringLiteral("conga")));
        QCOMPARE(ex.state.frasiusate[5], 1);
    }

    void staircaseColours_data()
    {
        // Sentence 0: "Le nubi sul mare sembrano delle isolette divise dalla
        // luce.", nouns at 2, 4, 7 and 10.
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("wordsDone"); // words answered right, in the order asked
        QTest::addColumn<QString>("colours");
        QTest::newRow("complete, first word") << 0 << 0 << "RGGGGGGGGG";
        QTest::newRow("complete, after an article") << 0 << 1 << "TRGGGGGGGG";
        QTest::newRow("complete, after a noun") << 0 << 2 << "TTRGGGGGGG";
        QTest::newRow("nouns only, first noun") << 1 << 0 << "GRGGGGGGGG";
        QTest::newRow("nouns only, second noun") << 1 << 1 << "TTTRTTTTTT";
        QTest::newRow("nouns only, last noun") << 1 << 3 << "TTTTTTTTTR";
        QTest::newRow("nouns only, sentence done") << 1 << 4 << "TTTTTTTTTT";
    }

    void staircaseColours()
    {
        QFETCH(int, modo);
        QFETCH(int, wordsDone);
        QFETCH(QString, colours);
        Exercise ex(modo);
        ex.startSentence(0);
        for (int w = 0; w < wordsDone; ++w) {
            for (const QString &press : ex.rightPresses())
                ex.click(press);
        }
        QCOMPARE(staircase(ex, 10), colours);
    }
};

QTEST_MAIN(QuestionCycleTest)
#include "QuestionCycleTest.moc"
