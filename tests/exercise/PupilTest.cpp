// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pupil who knows every answer works through whole sentences of the bank.

#include "ExerciseFixture.h"

namespace {

// The confirmation texts of the summary row by step (1 to 6) and code.
QString confirmation(int step, int code)
{
    static const QStringList nounTexts[] = {
        {QStringLiteral("Comune"), QStringLiteral("Proprio"), QStringLiteral("Collettivo")},
        {QStringLiteral("Inanimato (cosa)"), QStringLiteral("Animato (persona)")},
        {QStringLiteral("Maschile"), QStringLiteral("Femminile")},
        {QStringLiteral("Singolare"), QStringLiteral("Plurale")},
    };
    if (step == 1)
        return isVariabile(code) ? QStringLiteral("Parte variabile") : QStringLiteral("Parte invariabile");
    // Row 0 of nounTexts belongs to step 3 and codes count from 1, so step 4 with code 2 reads
    // nounTexts[1].at(1), "Animato (persona)". Step 2 has no row and must not be passed in;
    // walkSentence compares display2 with a button's caption instead.
    return nounTexts[step - 3].at(code - 1);
}

// Entry 0 of a sentence's row holds its word count and so doubles as the index of its last word:
// with 22 there, entry 22 is read. The count must be set, since it is dereferenced unchecked,
// while an empty last entry yields 0.
int lastWordCategory(const Bank &bank, int f)
{
    return bank.categoria[f][*bank.categoria[f][0]].value_or(0);
}

} // namespace

// One Exercise runs through the whole bank in each mode, so the answer count and the grades carry
// over from sentence to sentence. walkSentence adds its presses to the caller's running total,
// against which both are checked.
class PupilTest : public QObject
{
    Q_OBJECT

private:
    // Walks sentence f answering every step right and checks, after each
    // word, the red mark, the summary row and the answer count.
    void walkSentence(Exercise &ex, int f, int &given)
    {
        ex.startSentence(f);
        QCOMPARE(ex.state.numfrase, f);
        QCOMPARE(ex.text(QStringLiteral("Label1")), QStringLiteral("domanda n° %1").arg(f));
        // The labels past the sentence's end are compared too, so a word left over from a longer
        // sentence before it would be caught.
        for (int i = 1; i <= 22; ++i)
            QCOMPARE(ex.text(QStringLiteral("Lbmostra%1").arg(i)), ex.bank.parola[f][i].value_or(QString()));
        const int n = *ex.bank.categoria[f][0];
        QList<int> expected;
        for (int p = 1; p <= n; ++p) {
            if (ex.state.modo == 0 || ex.bank.categoria[f][p] == Categoria::Nome)
                expected << p;
        }
        for (int k = 0; k < expected.size(); ++k) {
            const int p = expected[k];
            QCOMPARE(ex.state.posizione, p);
            QCOMPARE(ex.redWords(), QList<int>{p});
            QCOMPARE(ex.label(QStringLiteral("Lbmostra%1").arg(p))->accessibleDescription(),
                     QStringLiteral("parola da classificare"));
            QVERIFY(ex.shown(QStringLiteral("Com10")) && ex.shown(QStringLiteral("Com11")));
            // The presses, the category and the codes are read before the first click, because the
            // word's last press moves posizione on to the next word asked.
            const QStringList presses = ex.rightPresses();
            const int cat = ex.categoria();
            // Slot step - 1 holds the code of a step, with the category filling the first two:
            // step 5 reads codes[4], the gender. The last four matter only when the word is a
            // noun.
            const QList<int> codes{cat,
                                   cat,
                                   ex.code(ex.bank.tiponome),
                                   ex.code(ex.bank.animato),
                                   ex.code(ex.bank.genere),
                                   ex.code(ex.bank.numero)};
            for (const QString &press : presses) {
                QVERIFY2(ex.shown(press), qPrintable(press));
                ex.click(press);
                ++given;
                // The count restarts with each series of twenty: the 19th press leaves 19, the
                // 20th leaves 0 and the 23rd leaves 3.
                QCOMPARE(ex.state.risposte.value(), given % 20);
            }
            QCOMPARE(presses.size(), cat == Categoria::Nome ? 6 : 2);
            // Each summary label wears the colour of the button that answered.
            for (int step = 1; step <= presses.size(); ++step) {
                const QColor face = ex.button(presses[step - 1])->palette().color(QPalette::Button);
                QCOMPARE(ex.label(QStringLiteral("display%1").arg(step))->palette().color(QPalette::Window), face);
            }
            QCOMPARE(ex.text(QStringLiteral("display1")), confirmation(1, cat));
            // The category code is also the number of its button, so code 4 must show the caption
            // of Com4.
            QCOMPARE(ex.text(QStringLiteral("display2")), ex.button(QStringLiteral("Com%1").arg(cat))->text());
            for (int step = 3; step <= 6; ++step) {
                const QString name = QStringLiteral("display%1").arg(step);
                QCOMPARE(ex.shown(name), cat == Categoria::Nome);
                if (cat == Categoria::Nome)
                    QCOMPARE(ex.text(name), confirmation(step, codes[step - 1]));
            }
            QCOMPARE(ex.state.errori.value(), 0);
        }
        QCOMPARE(ex.text(QStringLiteral("gratifica")), QStringLiteral("COMPLETATA"));
        QCOMPARE(ex.text(QStringLiteral("AVVISO")),
                 QStringLiteral("Bene, hai completato questa frase; ora premi il VIA per proseguire."));
        QVERIFY(ex.shown(QStringLiteral("VIA")));
        QCOMPARE(ex.tp.player.cues().last(), QStringLiteral("premivia"));
        for (int i = 1; i <= 9; ++i)
            QVERIFY(!ex.shown(QStringLiteral("Com%1").arg(i)));
        // A complete analysis leaves the last word red; nouns only recolours
        // every word after each noun.
        QCOMPARE(ex.redWords(), ex.state.modo == 0 ? QList<int>{n} : QList<int>{});
        QCOMPARE(ex.form->focusWidget(), ex.get(QStringLiteral("VIA")));
    }

    // Returns sentence 0, the last 22-entry sentence ending on a noun, and one ending on another
    // part of speech; -1 stands for none found. For the third, the first non-noun ending is kept
    // until an adjective replaces it: with a verb ending at 3, an adverb at 5 and an adjective at
    // 9, the result is 3, still 3, then 9.
    QList<int> chosenSentences(const Bank &bank) const
    {
        int full = -1;
        int nonNounEnd = -1;
        for (int f = 0; f < numeroFrasiBanca; ++f) {
            const int n = bank.categoria[f][0].value_or(0);
            if (n == 22 && lastWordCategory(bank, f) == Categoria::Nome)
                full = f;
            const int last = lastWordCategory(bank, f);
            if (last == Categoria::Aggettivo || (nonNounEnd < 0 && last != Categoria::Nome))
                nonNounEnd = f;
        }
        return {0, full, nonNounEnd};
    }

private slots:
    void initTestCase()
    {
        setUpApplication();
        fakeScreenReader = true;
    }

    void pupilWalksSentencesRight_data()
    {
        QTest::addColumn<int>("modo");
        QTest::newRow("complete analysis") << 0;
        QTest::newRow("nouns only") << 1;
    }

    // Sentence 0, the 22-entry sentence that ends on a noun and a sentence
    // that ends on another part of speech (an adjective in the full bank),
    // then every other sentence of the bank.
    void pupilWalksSentencesRight()
    {
        QFETCH(int, modo);
        Exercise ex(modo);
        const QList<int> chosen = chosenSentences(ex.bank);
        int given = 0;
        QList<int> order;
        // Drops the -1 of a sentence not found and any repeat, so that the loop after it completes
        // an order with each sentence once: {0, 7, -1} becomes 0, 7, 1, 2 and so on.
        for (int f : chosen) {
            if (f >= 0 && !order.contains(f))
                order << f;
        }
        for (int f = 0; f < numeroFrasiBanca; ++f) {
            if (!order.contains(f))
                order << f;
        }
        for (int f : order) {
            walkSentence(ex, f, given);
            // A failed QCOMPARE inside walkSentence returns from that method only, so the failure
            // has to be looked up here to stop the walk.
            if (QTest::currentTestFailed())
                return;
        }
        // The twenty-seventh VIA finds every sentence presented, says so and
        // presents an old one again.
        ex.tp.player.clear();
        ex.click(QStringLiteral("VIA"));
        QCOMPARE(ex.text(QStringLiteral("AVVISO")), QStringLiteral("TUTTE LA FRASI SONO COMPLETATE"));
        QCOMPARE(ex.tp.player.cues(), (QStringList{QStringLiteral("rumorevia"), QStringLiteral("conga")}));
        QVERIFY(!ex.shown(QStringLiteral("VIA")));
        QVERIFY(ex.button(QStringLiteral("Com10"))->isEnabled());
        QCOMPARE(ex.redWords().size(), 1);
        for (const char *never : {"comaiuto", "Frame4", "MOSTRATEMPO", "FRASE_INTERA_B"})
            QVERIFY2(!ex.shown(QString::fromLatin1(never)), never);
        // Each full twenty answers yield one grade and the remainder yields none: 47 answers would
        // give 2.
        QCOMPARE(ex.closer.risultati.size(), given / 20);
        QVERIFY(ex.closer.risultati.size() > 0);
        QCOMPARE(ex.closer.risultati.first(), QStringLiteral("ottimo!!!"));
        QVERIFY2(chosen[1] >= 0, "the bank holds a 22-entry sentence ending on a noun");
        QVERIFY2(chosen[2] >= 0, "the bank holds a sentence ending on a non-noun");
    }
};

QTEST_MAIN(PupilTest)
#include "PupilTest.moc"
