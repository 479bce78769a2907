// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen driven from the keyboard alone, and what it tells a screen
// reader beyond its captions.

#include "ExerciseFixture.h"

#include <QAccessible>

class KeyboardAccessTest : public QObject
{
    Q_OBJECT

private:
    const QStringList barCommands{QStringLiteral("Command8"), QStringLiteral("FINE"), QStringLiteral("comaiuto")};

    QWidget *focused(const Exercise &ex) const { return ex.form->focusWidget(); }

    // Moves the focus with Tab to the named button and presses it with key.
    bool pressByKeyboard(Exercise &ex, const QString &name, Qt::Key key)
    {
        for (int guard = 0; guard < 30 && focused(ex)->objectName() != name; ++guard)
            QTest::keyClick(focused(ex), Qt::Key_Tab);
        if (focused(ex)->objectName() != name)
            return false;
        QTest::keyClick(focused(ex), key);
        ex.settle();
        return true;
    }

private slots:
    void initTestCase()
    {
        setUpApplication();
        fakeScreenReader = true;
    }

    // A whole sentence with Tab, the arrows, Space and Enter; after every
    // step the focus sits on a button of the step on screen.
    void sentenceAnsweredFromTheKeyboard()
    {
        Exercise ex;
        ex.form->activateWindow();
        QCOMPARE(focused(ex), ex.get(QStringLiteral("VIA")));
        ex.tp.random.script.push_back(0.0);
        QTest::keyClick(focused(ex), Qt::Key_Space);
        QCOMPARE(ex.state.numfrase, 0);
        QCOMPARE(focused(ex), ex.get(QStringLiteral("Com10")));
        QTest::keyClick(focused(ex), Qt::Key_Down);
        QCOMPARE(focused(ex), ex.get(QStringLiteral("Com11")));
        QTest::keyClick(focused(ex), Qt::Key_Up);
        QCOMPARE(focused(ex), ex.get(QStringLiteral("Com10")));
        int given = 0;
        while (!ex.shown(QStringLiteral("VIA"))) {
            const QStringList presses = ex.rightPresses();
            for (const QString &press : presses) {
                QVERIFY2(pressByKeyboard(ex, press, given % 2 ? Qt::Key_Return : Qt::Key_Space), qPrintable(press));
                ++given;
                QCOMPARE(ex.state.risposte.value(), given % 20);
                QVERIFY(!focused(ex)->isHidden() && focused(ex)->isEnabled());
                QVERIFY(!barCommands.contains(focused(ex)->objectName()));
            }
        }
        QCOMPARE(ex.state.errori.value(), 0);
        QCOMPARE(focused(ex), ex.get(QStringLiteral("VIA")));
    }

    // The main Enter presses an answer button; the keypad's, which is the
    // screen reader's "where am I", never answers.
    void keypadEnterAnswersNothing()
    {
        Exercise ex;
        ex.form->activateWindow();
        ex.tp.random.script.push_back(0.0);
        QTest::keyClick(focused(ex), Qt::Key_Space);
        QCOMPARE(focused(ex), ex.get(QStringLiteral("Com10")));
        QTest::keyClick(focused(ex), Qt::Key_Enter, Qt::KeypadModifier);
        ex.settle();
        QCOMPARE(ex.state.risposte.value(), 0);
        QTest::keyClick(focused(ex), Qt::Key_Return);
        ex.settle();
        QCOMPARE(ex.state.risposte.value(), 1);
    }

    // The arrows walk round the answer buttons on screen and never reach
    // the status bar, where FINE is: on VIA, or the bar, they do nothing.
    void arrowsStayAmongTheAnswerButtons()
    {
        Exercise ex;
        ex.form->activateWindow();
        const auto arrows = {Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Right};
        for (Qt::Key key : arrows) {
            QTest::keyClick(focused(ex), key);
            QCOMPARE(focused(ex), ex.get(QStringLiteral("VIA")));
        }
        const auto [f, p] = ex.findWord(Categoria::Nome);
        ex.startSentence(f);
        ex.answerUpTo(p);
        QCOMPARE(focused(ex), ex.get(QStringLiteral("Com10")));
        QTest::keyClick(focused(ex), Qt::Key_Up);
        QCOMPARE(focused(ex), ex.get(QStringLiteral("Com11")));
        QTest::keyClick(focused(ex), Qt::Key_Right);
        QCOMPARE(focused(ex), ex.get(QStringLiteral("Com10")));
        ex.click(QStringLiteral("Com10"));
        QStringList walked;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(focused(ex), Qt::Key_Down);
            walked << focused(ex)->objectName();
        }
        QCOMPARE(walked, (QStringList{"Com2", "Com3", "Com4", "Com5", "Com1", "Com2"}));
        for (const QString &bar : {QStringLiteral("Command8"), QStringLiteral("FINE")}) {
            ex.button(bar)->setFocus();
            for (Qt::Key key : arrows) {
                QTest::keyClick(focused(ex), key);
                QCOMPARE(focused(ex)->objectName(), bar);
            }
        }
    }

    // Closing the error report brings the focus back to the step she was
    // at, not to "mostra errori" beside FINE.
    void closingTheReportReturnsToTheStep()
    {
        Exercise ex;
        ex.form->activateWindow();
        ex.startSentence(0);
        ex.click(ex.rightPresses().first());
        ex.button(QStringLiteral("Command8"))->setFocus();
        QTest::keyClick(focused(ex), Qt::Key_Space);
        auto *report = ex.form->findChild<QWidget *>(QStringLiteral("FRM_ERRORI"));
        QVERIFY(report && report->isVisible());
        QTest::keyClick(report->findChild<QWidget *>(QStringLiteral("Command1")), Qt::Key_Space);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ex.form->findChild<QWidget *>(QStringLiteral("FRM_ERRORI")));
        const QString first = ex.categoria() <= Categoria::Verbo ? QStringLiteral("Com1") : QStringLiteral("Com6");
        QCOMPARE(focused(ex)->objectName(), first);
    }

    // F2 says the counters and the clock with the focused button, each
    // time it is pressed; the bar's signs are said in words.
    void f2SaysTheCounters()
    {
        Exercise ex;
        ex.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ex.form.get()));
        QTest::keyClick(focused(ex), Qt::Key_F2);
        QCOMPARE(focused(ex)->objectName(), QStringLiteral("gratifica")); // holding the focus for VIA
        QCOMPARE(QAccessible::queryAccessibleInterface(focused(ex))->text(QAccessible::Name),
                 QStringLiteral("risposte 0, errori 0, errori 0 per cento, tempo 0 secondi."));
        ex.startSentence(0);
        ex.click(ex.rightPresses().first() == QLatin1String("Com10") ? QStringLiteral("Com11")
                                                                     : QStringLiteral("Com10"));
        ex.tp.clock.advance(12.5);
        ex.form->Timer1_Timer();
        QTest::keyClick(focused(ex), Qt::Key_F2);
        QCOMPARE(QAccessible::queryAccessibleInterface(focused(ex))->text(QAccessible::Name),
                 QStringLiteral("risposte 1, errori 1, errori 100 per cento, tempo 12 secondi."));
        QTest::keyClick(focused(ex), Qt::Key_Down); // the next key returns to the answer buttons
        QVERIFY(focused(ex)->objectName().startsWith(QStringLiteral("Com1")));
        const auto name = [&](const char *label) {
            return QAccessible::queryAccessibleInterface(ex.get(QLatin1String(label)))->text(QAccessible::Name);
        };
        QCOMPARE(name("Label1"), QStringLiteral("domanda numero 0"));
        QCOMPARE(name("Label8"), QString());
    }

    // The red word says it is the word to classify, and only it; the summary
    // row says what each answer means.
    void screenReaderHearsTheWordToClassifyAndTheMeanings()
    {
        Exercise ex;
        const auto [f, p] = ex.findWord(Categoria::Nome);
        ex.startSentence(f);
        ex.answerUpTo(p);
        const auto description = [&](int i) {
            return QAccessible::queryAccessibleInterface(ex.get(QStringLiteral("Lbmostra%1").arg(i)))
                ->text(QAccessible::Description);
        };
        for (int i = 1; i <= 22; ++i)
            QCOMPARE(description(i), i == p ? QStringLiteral("parola da classificare") : QString());
        QCOMPARE(
            QAccessible::queryAccessibleInterface(ex.get(QStringLiteral("Lbmostra%1").arg(p)))->text(QAccessible::Name),
            ex.bank.parola[f][p].value_or(QString()));
        for (const QString &press : ex.rightPresses())
            ex.click(press);
        const QString genere = ex.bank.genere[f][p] == Genere::Femminile ? QStringLiteral("Femminile")
                                                                         : QStringLiteral("Maschile");
        QCOMPARE(ex.label(QStringLiteral("display5"))->accessibleDescription(), QStringLiteral("Genere: ") + genere);
        QCOMPARE(ex.label(QStringLiteral("display2"))->accessibleDescription(),
                 QStringLiteral("Parte del discorso: Nome"));
        QCOMPARE(description(p), QString());
    }
};

QTEST_MAIN(KeyboardAccessTest)
#include "KeyboardAccessTest.moc"
