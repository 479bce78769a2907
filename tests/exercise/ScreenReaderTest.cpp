// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears on the exercise screen: the news of each step is
// the description of the button that takes the focus next, every answer moves
// the focus through the feedback label and back, and the counters read as
// what they count.

#include "ExerciseFixture.h"
#include "services/SpokenSentence.h"

#include <QAccessible>
#include <QStyleFactory>

namespace {

const QString domandaPrimoPasso = QStringLiteral("Parte variabile o parte invariabile?");

QString accessibleName(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

} // namespace

class ScreenReaderTest : public QObject
{
    Q_OBJECT

private:
    QWidget *focused(const Exercise &ex) const { return ex.form->focusWidget(); }

    // Presses the named button from the keyboard and returns the names of
    // the widgets that took the focus meanwhile, in order.
    QStringList press(Exercise &ex, const QString &name)
    {
        QStringList path;
        const auto log = connect(qApp, &QApplication::focusChanged, this, [&path](QWidget *, QWidget *now) {
            path << (now ? now->objectName() : QStringLiteral("(none)"));
        });
        ex.button(name)->setFocus();
        path.clear();
        QTest::keyClick(ex.button(name), Qt::Key_Space);
        ex.settle();
        disconnect(log);
        return path;
    }

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        fakeScreenReader = true;
    }

    // VIA hands the focus straight to the first question (not through no
    // focus, which a screen reader hears as VIA once more), which says the
    // sentence once, the word to classify and the question.
    void viaSaysTheSentenceTheWordAndTheQuestion()
    {
        Exercise ex;
        ex.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ex.form.get()));
        QCOMPARE(focused(ex)->accessibleDescription(), QStringLiteral("Clicca sul tasto VIA per partire."));
        ex.tp.random.script.push_back(0.5 / numeroFrasiBanca);
        QCOMPARE(press(ex, QStringLiteral("VIA")), QStringList{QStringLiteral("Com10")});
        QVERIFY(!ex.shown(QStringLiteral("VIA")));
        QStringList words;
        for (int i = 1; i <= 22; ++i) {
            if (const QString w = ex.bank.parola[0][i].value_or(QString()).trimmed(); !w.isEmpty())
                words << w;
        }
        const QString said = focused(ex)->accessibleDescription();
        QVERIFY2(said.startsWith(QStringLiteral("Frase: ") + words.join(QLatin1Char(' '))), qPrintable(said));
        QVERIFY2(
            said.endsWith(QStringLiteral(" Parola da classificare: «%1». ").arg(words.first()) + domandaPrimoPasso),
            qPrintable(said));
        // Said once: coming back by Tab does not repeat it.
        QTest::keyClick(focused(ex), Qt::Key_Tab);
        QCOMPARE(ex.button(QStringLiteral("Com10"))->accessibleDescription(), QString());
    }

    // Every answer of a noun, wrong ones at the same button included: the
    // focus goes to the feedback label and on to the group offered, never
    // through another button, and the group says what was confirmed and
    // what it asks.
    void everyAnswerIsSaidThroughTheFeedback()
    {
        Exercise ex;
        ex.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ex.form.get()));
        const auto [f, p] = ex.findWord(Categoria::Nome);
        ex.startSentence(f);
        ex.answerUpTo(p);
        const QStringList right = ex.rightPresses();
        const QString tipo = QStringList{"", "Comune", "Proprio", "Collettivo"}[ex.code(ex.bank.tiponome)];
        const QString animato = QStringList{"", "Inanimato (cosa)", "Animato (persona)"}[ex.code(ex.bank.animato)];
        const QString genere = QStringList{"", "Maschile", "Femminile"}[ex.code(ex.bank.genere)];
        const QString wrongKind = right[2] == QLatin1String("art1") ? QStringLiteral("art2") : QStringLiteral("art1");
        QStringList words;
        for (int i = 1; i <= 22; ++i)
            words << ex.bank.parola[f][i].value_or(QString());
        // Every step says the word again, bare and in quotes.
        const QString word = wordToClassify(words, p) + QLatin1Char(' ');
        const struct
        {
            QString press;
            QString focus;
            QString said;
        } steps[] = {
            {QStringLiteral("Com11"), QStringLiteral("Com10"), word + domandaPrimoPasso},
            {QStringLiteral("Com10"), QStringLiteral("Com1"),
             QStringLiteral("Parte variabile. ") + word
                 + QStringLiteral("Articolo, nome, aggettivo, pronome o verbo?")},
            {QStringLiteral("Com2"), QStringLiteral("art1"),
             QStringLiteral("Nome. ") + word + QStringLiteral("Comune, proprio o collettivo?")},
            {wrongKind, QStringLiteral("art1"), word + QStringLiteral("Comune, proprio o collettivo?")},
            {right[2], QStringLiteral("Masfem1"),
             tipo + QStringLiteral(". ") + word + QStringLiteral("Inanimato o animato?")},
            {right[3], QStringLiteral("Singplu1"),
             animato + QStringLiteral(". ") + word + QStringLiteral("Maschile o femminile?")},
            {right[4], QStringLiteral("xy1"),
             genere + QStringLiteral(". ") + word + QStringLiteral("Singolare o plurale?")},
        };
        for (const auto &step : steps) {
            const QStringList path = press(ex, step.press);
            QCOMPARE(path, (QStringList{QStringLiteral("gratifica"), step.focus}));
            QCOMPARE(focused(ex)->accessibleDescription(), step.said);
        }
    }

    // The invariable question names the parts of speech in full words,
    // where the captions on screen abbreviate them.
    void invariableQuestionIsSaidInFullWords()
    {
        Exercise ex;
        ex.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ex.form.get()));
        const auto [f, p] = ex.findWord(Categoria::Avverbio);
        ex.startSentence(f);
        ex.answerUpTo(p);
        press(ex, QStringLiteral("Com11"));
        QCOMPARE(focused(ex), ex.get(QStringLiteral("Com6")));
        const QString said = focused(ex)->accessibleDescription();
        QVERIFY2(said.startsWith(QStringLiteral("Parte invariabile. Parola ")), qPrintable(said));
        QVERIFY2(said.endsWith(QStringLiteral("». Avverbio, preposizione, congiunzione o esclamazione?")),
                 qPrintable(said));
        QCOMPARE(ex.button(QStringLiteral("Com6"))->text(), QStringLiteral("Avverbio  e locuzione avv."));
        // The confirmed answer too is said in full words.
        press(ex, QStringLiteral("Com6"));
        const QString confirmed = focused(ex)->accessibleDescription();
        QVERIFY2(confirmed.contains(QStringLiteral("Avverbio e locuzione avverbiale.")), qPrintable(confirmed));
        QVERIFY2(!confirmed.contains(QStringLiteral("avv.")), qPrintable(confirmed));
    }

    // Each answer of a noun, a wrong one among them, and the move to the next
    // word: while the feedback second lasts, every control already describes
    // itself as it will once the outcome is shown (the button that will take
    // the focus with its news, the summary label with the answer, the next
    // word as the one to classify), so that a screen reader has nothing left
    // to ask about them when the second ends.
    void nextButtonIsDescribedDuringTheFeedback()
    {
        Exercise ex;
        ex.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ex.form.get()));
        int f = 0;
        int p = 0; // a noun with a word after it
        for (; !p; ++f) {
            for (int i = 1; i < ex.bank.categoria[f][0].value_or(0) && !p; ++i)
                p = ex.bank.categoria[f][i] == Categoria::Nome ? i : 0;
        }
        --f;
        ex.startSentence(f);
        ex.answerUpTo(p);
        const auto described = [&ex] {
            QStringList found;
            for (const QWidget *w : ex.form->findChildren<QWidget *>()) {
                if (!w->accessibleDescription().isEmpty())
                    found << w->objectName() + QStringLiteral(": ") + w->accessibleDescription();
            }
            return found;
        };
        const QStringList presses = QStringList{QStringLiteral("Com11")} + ex.rightPresses();
        for (const QString &name : presses) {
            ex.button(name)->setFocus();
            QTest::keyClick(ex.button(name), Qt::Key_Space);
            QVERIFY(ex.form->answering());
            const QStringList ahead = described();
            ex.settle();
            QCOMPARE(ahead, described());
            QVERIFY(ahead.contains(focused(ex)->objectName() + QStringLiteral(": ")
                                   + focused(ex)->accessibleDescription()));
        }
        QCOMPARE(ex.state.posizione, p + 1);
    }

    // Arriving at an answer button by Tab, with no news, it says the word
    // and the question, as "where am I" reads it; a sentence with an elision
    // is said with the elided word run into the next.
    void arrivalSaysTheWordAndTheQuestion()
    {
        Exercise ex;
        ex.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ex.form.get()));
        int f = 0;
        int elided = 0;
        for (; f < numeroFrasiBanca && !elided; ++f) {
            for (int i = 1; i < 22 && !elided; ++i)
                elided = ex.bank.parola[f][i].value_or(QString()).trimmed().endsWith(QLatin1Char('\'')) ? i : 0;
        }
        QVERIFY(elided);
        --f;
        ex.startSentence(f);
        const QString joined = ex.bank.parola[f][elided]->trimmed() + ex.bank.parola[f][elided + 1]->trimmed();
        QVERIFY2(focused(ex)->accessibleDescription().contains(QStringLiteral(" ") + joined),
                 qPrintable(focused(ex)->accessibleDescription()));
        ex.click(ex.rightPresses().first());
        QTest::keyClick(focused(ex), Qt::Key_Tab);
        QStringList words;
        for (int i = 1; i <= 22; ++i)
            words << ex.bank.parola[f][i].value_or(QString());
        const QString question = ex.categoria() <= Categoria::Verbo
                                     ? QStringLiteral("Articolo, nome, aggettivo, pronome o verbo?")
                                     : QStringLiteral("Avverbio, preposizione, congiunzione o esclamazione?");
        QCOMPARE(focused(ex)->accessibleDescription(), wordToClassify(words, 1) + QLatin1Char(' ') + question);
        QTest::keyClick(focused(ex), Qt::Key_Tab);
        QTest::keyClick(focused(ex), Qt::Key_Backtab);
        QCOMPARE(focused(ex)->accessibleDescription(), wordToClassify(words, 1) + QLatin1Char(' ') + question);
        // Back from the error report, on the first button of the step.
        ex.click(QStringLiteral("Command8"));
        auto *report = ex.form->findChild<QWidget *>(QStringLiteral("FRM_ERRORI"));
        QVERIFY(report);
        report->close();
        QVERIFY(ex.get(QStringLiteral("Com1"))->hasFocus() || ex.get(QStringLiteral("Com6"))->hasFocus());
        QCOMPARE(focused(ex)->accessibleDescription(), wordToClassify(words, 1) + QLatin1Char(' ') + question);
    }

    // With no screen reader listening, none of its texts is made: the word
    // labels, the summary row and the focused button describe nothing.
    void nothingIsMadeWithoutAScreenReader()
    {
        fakeScreenReader = false;
        Exercise ex;
        ex.startSentence(0);
        ex.click(ex.rightPresses()[0]);
        fakeScreenReader = true;
        QCOMPARE(ex.state.risposte.value(), 1);
        for (int i = 1; i <= 22; ++i)
            QCOMPARE(ex.label(QStringLiteral("Lbmostra%1").arg(i))->accessibleDescription(), QString());
        QCOMPARE(ex.label(QStringLiteral("display1"))->accessibleDescription(), QString());
        QCOMPARE(focused(ex)->accessibleDescription(), QString());
    }

    // The counters read as what they count, and follow every answer.
    void countersReadAsWhatTheyCount()
    {
        Exercise ex;
        ex.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ex.form.get()));
        ex.startSentence(0);
        const QString wrong = ex.rightPresses().first() == QLatin1String("Com10") ? QStringLiteral("Com11")
                                                                                  : QStringLiteral("Com10");
        ex.click(wrong);
        ex.click(ex.rightPresses().first());
        QCOMPARE(ex.text(QStringLiteral("Lrisposte")), QStringLiteral("2"));
        QCOMPARE(accessibleName(ex.label(QStringLiteral("Lrisposte"))), QStringLiteral("risposte 2"));
        QCOMPARE(accessibleName(ex.label(QStringLiteral("Lerrori"))), QStringLiteral("errori 1"));
        QCOMPARE(accessibleName(ex.label(QStringLiteral("Lpercentuale"))),
                 QStringLiteral("errori %1 per cento").arg(ex.text(QStringLiteral("Lpercentuale"))));
        ex.click(ex.rightPresses().at(1));
        QCOMPARE(accessibleName(ex.label(QStringLiteral("Lrisposte"))), QStringLiteral("risposte 3"));
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"
