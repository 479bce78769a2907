// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Wrong answers at every kind of step: what they charge, what they show, and
// that the same question stays open.

#include "ExerciseFixture.h"

namespace {

const QColor pink(0xFFC0C0);
const QColor paleGreen(0xC0FFC0);

// The names of the buttons shown on the screen, in a fixed order.
QStringList shownButtons(const Exercise &ex)
{
    QStringList names;
    const auto buttons = ex.form->findChildren<QAbstractButton *>();
    for (const QAbstractButton *b : buttons) {
        if (!b->isHidden() && b->isEnabled())
            names << b->objectName();
    }
    names.sort();
    return names;
}

QStringList shownSummary(const Exercise &ex)
{
    QStringList texts;
    for (int k = 1; k <= 6; ++k) {
        const QString name = QStringLiteral("display%1").arg(k);
        texts << (ex.shown(name) ? ex.text(name) : QString());
    }
    return texts;
}

// Another button of the same group as `right` ("Com3" gives "Com1",
// "Masfem2" gives "Masfem1"), one that is on screen.
QString wrongTwin(const Exercise &ex, const QString &right)
{
    if (right == QLatin1String("Com10"))
        return QStringLiteral("Com11");
    if (right == QLatin1String("Com11"))
        return QStringLiteral("Com10");
    QString group = right;
    group.remove(QRegularExpression(QStringLiteral("\\d+$")));
    for (int i = 1; i <= 9; ++i) {
        const QString name = group + QString::number(i);
        if (name != right && ex.form->findChild<QAbstractButton *>(name) && ex.shown(name))
            return name;
    }
    qFatal("no twin for %s", qPrintable(right));
}

} // namespace

class WrongAnswerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void wrongAnswerChargesItsSlotAndKeepsTheQuestion_data()
    {
        QTest::addColumn<int>("category"); // of the word asked
        QTest::addColumn<int>("step");     // index into the word's right presses
        QTest::addColumn<int>("slot");     // errorivoce slot charged
        // The words of sentence 0 before the one asked are answered right
        // first: the wrong answer is the 9th, 17th, 4th ... of the series,
        // and one wrong in 9 shows "11".
        QTest::addColumn<QString>("percentuale");
        QTest::newRow("PARTE VARIABILE on an invariable word") << int(Categoria::Preposizione) << 0 << 10 << "11";
        QTest::newRow("PARTE  INVARIABILE on a variable word") << int(Categoria::Verbo) << 0 << 11 << "5";
        QTest::newRow("part of speech of a noun") << int(Categoria::Nome) << 1 << 2 << "25";
        QTest::newRow("part of speech of an article") << int(Categoria::Articolo) << 1 << 1 << "50";
        QTest::newRow("part of speech of a preposition") << int(Categoria::Preposizione) << 1 << 7 << "10";
        QTest::newRow("kind of a noun") << int(Categoria::Nome) << 2 << 2 << "20";
        QTest::newRow("animacy of a noun") << int(Categoria::Nome) << 3 << 2 << "16";
        QTest::newRow("gender of a noun") << int(Categoria::Nome) << 4 << 2 << "14";
        QTest::newRow("number of a noun") << int(Categoria::Nome) << 5 << 2 << "12";
    }

    void wrongAnswerChargesItsSlotAndKeepsTheQuestion()
    {
        QFETCH(int, category);
        QFETCH(int, step);
        QFETCH(int, slot);
        QFETCH(QString, percentuale);
        Exercise ex;
        const auto [f, p] = ex.findWord(category);
        ex.startSentence(f);
        ex.answerUpTo(p);
        const QStringList presses = ex.rightPresses();
        for (int k = 0; k < step; ++k)
            ex.click(presses[k]);
        const int before = ex.state.risposte.value();
        const QStringList buttons = shownButtons(ex);
        const QStringList summary = shownSummary(ex);
        const int soluzione = ex.state.soluzione;
        ex.tp.player.clear();

        ex.click(wrongTwin(ex, presses[step]));

        QCOMPARE(ex.state.errori.value(), 1);
        for (int k = 0; k <= 20; ++k)
            QCOMPARE(ex.state.errorivoce[k].value(), k == slot ? 1 : 0);
        QCOMPARE(ex.state.risposte.value(), before + 1);
        QCOMPARE(ex.text(QStringLiteral("Lerrori")), QStringLiteral("1"));
        QCOMPARE(ex.text(QStringLiteral("Lrisposte")), QString::number(before + 1));
        QCOMPARE(ex.text(QStringLiteral("Lpercentuale")), percentuale);
        QCOMPARE(ex.tp.player.cues(), QStringList{QStringLiteral("sbagliato1")});
        QCOMPARE(ex.background(), paleGreen);
        QCOMPARE(ex.text(QStringLiteral("gratifica")), QString());
        // The same question: same buttons, same expected code, same summary
        // (a wrong first step hides the previous word's row, as any press of
        // Com10 or Com11 does).
        QCOMPARE(shownButtons(ex), buttons);
        QCOMPARE(ex.state.soluzione, soluzione);
        QCOMPARE(ex.state.posizione, p);
        if (step > 0)
            QCOMPARE(shownSummary(ex), summary);
        // ... and the right answer is still taken.
        ex.click(presses[step]);
        QCOMPARE(ex.state.errori.value(), 1);
        QCOMPARE(ex.state.risposte.value(), before + 2);
    }

    // One wrong answer in three shows "33", two in three "66"; the first
    // answer of a series wrong shows "100".
    void percentageRoundsDown()
    {
        Exercise ex;
        ex.startSentence(0);
        const QStringList presses = ex.rightPresses();
        ex.click(wrongTwin(ex, presses[0]));
        QCOMPARE(ex.text(QStringLiteral("Lpercentuale")), QStringLiteral("100"));
        ex.click(presses[0]);
        ex.click(presses[1]);
        QCOMPARE(ex.text(QStringLiteral("Lpercentuale")), QStringLiteral("33"));
        ex.click(wrongTwin(ex, ex.rightPresses()[0]));
        ex.click(wrongTwin(ex, ex.rightPresses()[0]));
        ex.click(wrongTwin(ex, ex.rightPresses()[0]));
        QCOMPARE(ex.state.risposte.value(), 6);
        QCOMPARE(ex.text(QStringLiteral("Lpercentuale")), QStringLiteral("66"));
    }

    // During the feedback second the window is pink and says "No riprova",
    // and the first step's buttons look disabled; afterwards it stays pale
    // green, not the design colour, and the buttons look enabled again.
    void backgroundIsPinkDuringFeedbackThenPaleGreen()
    {
        Exercise ex(0, std::chrono::milliseconds(40));
        ex.startSentence(0);
        const QStringList firstStep{QStringLiteral("Com10"), QStringLiteral("Com11")};
        // Whether each button looks as it would disabled, told apart at one
        // moment by the look it has and the look it takes when disabled.
        const auto looksDisabled = [&] {
            QList<bool> looks;
            for (const QString &name : firstStep) {
                QAbstractButton *button = ex.button(name);
                const QImage now = button->grab().toImage();
                const bool enabled = button->isEnabled();
                button->setEnabled(false);
                looks << (button->grab().toImage() == now);
                button->setEnabled(enabled);
            }
            return looks;
        };
        QColor during;
        QString said;
        QList<bool> greyed;
        QTimer::singleShot(0, ex.form.get(), [&] {
            during = ex.background();
            said = ex.text(QStringLiteral("gratifica"));
            greyed = looksDisabled();
        });
        ex.click(wrongTwin(ex, ex.rightPresses()[0]));
        QCOMPARE(during, pink);
        QCOMPARE(said, QStringLiteral("No riprova"));
        QCOMPARE(greyed, (QList<bool>{true, true}));
        QCOMPARE(ex.background(), paleGreen);
        QVERIFY(ex.button(QStringLiteral("Com10"))->isEnabled());
        QVERIFY(ex.button(QStringLiteral("Com11"))->isEnabled());
        QCOMPARE(looksDisabled(), (QList<bool>{false, false}));
    }
};

QTEST_MAIN(WrongAnswerTest)
#include "WrongAnswerTest.moc"
