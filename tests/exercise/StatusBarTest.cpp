// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The status bar: the clock, the error report, FINE from the mouse and from
// the keyboard, and the window closed from outside.

#include "ExerciseFixture.h"

#include <QAccessible>

class StatusBarTest : public QObject
{
    Q_OBJECT

private:
    void tick(Exercise &ex, double seconds)
    {
        ex.tp.clock.advance(seconds);
        ex.form->Timer1_Timer();
    }

private slots:
    void initTestCase() { setUpApplication(); }

    void clockTicksEverySecondFromTheStart()
    {
        Exercise ex;
        const auto *timer = ex.form->findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 1000);
    }

    // "0" until the first VIA, then whole seconds rounded down, never reset
    // by a later VIA or a new series.
    void clockCountsWholeSecondsFromTheFirstVia_data()
    {
        QTest::addColumn<double>("start"); // clock reading at load
        QTest::newRow("daytime") << 1000.0;
        QTest::newRow("one second before midnight") << 86399.25;
    }

    void clockCountsWholeSecondsFromTheFirstVia()
    {
        QFETCH(double, start);
        Exercise ex;
        ex.tp.clock.now = start;
        tick(ex, 7.0);
        QCOMPARE(ex.text(QStringLiteral("Lbclock")), QStringLiteral("0"));
        ex.startSentence(0);
        tick(ex, 0.999);
        QCOMPARE(ex.text(QStringLiteral("Lbclock")), QStringLiteral("0"));
        tick(ex, 0.001);
        QCOMPARE(ex.text(QStringLiteral("Lbclock")), QStringLiteral("1"));
        tick(ex, 60.7);
        QCOMPARE(ex.text(QStringLiteral("Lbclock")), QStringLiteral("61"));
        // A whole sentence later, and after a series has ended, the clock
        // still counts from the first VIA.
        ex.state.risposte = 19;
        while (!ex.shown(QStringLiteral("VIA"))) {
            for (const QString &press : ex.rightPresses())
                ex.click(press);
        }
        QVERIFY(!ex.closer.risultati.isEmpty());
        ex.startSentence(1);
        tick(ex, 1.0);
        QCOMPARE(ex.text(QStringLiteral("Lbclock")), QStringLiteral("62"));
        QCOMPARE(ex.state.iniziotempo, start + 7.0);
    }

    // A finished word writes the clock's reading into the hidden MOSTRATEMPO.
    void finishedWordRecordsTheTime()
    {
        Exercise ex;
        ex.startSentence(0);
        ex.tp.clock.advance(12.6);
        for (const QString &press : ex.rightPresses())
            ex.click(press);
        QCOMPARE(ex.text(QStringLiteral("MOSTRATEMPO")), QStringLiteral("12"));
    }

    // The report opens beside the screen with the run's counts (empty for a
    // kind never charged), is only raised when open, and is a snapshot.
    void mostraErroriShowsTheCountsOfTheRun()
    {
        Exercise ex;
        ex.click(QStringLiteral("Command8"));
        auto *report = ex.form->findChild<QWidget *>(QStringLiteral("FRM_ERRORI"));
        QVERIFY(report && report->isVisible());
        for (int k = 1; k <= 11; ++k)
            QCOMPARE(report->findChild<QLabel *>(QStringLiteral("RR%1").arg(k))->text(), QString());
        const auto [f, p] = ex.findWord(Categoria::Preposizione);
        ex.startSentence(f);
        ex.answerUpTo(p);
        ex.click(QStringLiteral("Com10"));
        ex.click(QStringLiteral("Com10"));
        QCOMPARE(report->findChild<QLabel *>(QStringLiteral("RR10"))->text(), QString());
        ex.click(QStringLiteral("Command8"));
        QCOMPARE(ex.form->findChildren<QWidget *>(QStringLiteral("FRM_ERRORI")).size(), 1);
        QCOMPARE(report->findChild<QLabel *>(QStringLiteral("RR10"))->text(), QStringLiteral("2"));
        QCOMPARE(report->findChild<QLabel *>(QStringLiteral("RR11"))->text(), QString());
    }

    // FINE plays its cue and ends the program at once, also with the report
    // open; the close box ends it without a cue.
    void fineEndsTheProgramWithItsCue()
    {
        Exercise ex;
        ex.click(QStringLiteral("Command8"));
        ex.tp.player.clear();
        ex.click(QStringLiteral("FINE"));
        QCOMPARE(ex.tp.player.cues(), QStringList{QStringLiteral("congafine")});
        QCOMPARE(ex.uscite, 1);
    }

    // From the keyboard, or by a screen reader's press, FINE asks first and
    // ends the run only when pressed again within the few seconds.
    void fineFromTheKeyboardTakesASecondPress_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<double>("between"); // seconds between the two presses
        QTest::addColumn<int>("uscite");
        QTest::newRow("space, at once") << "space" << 0.0 << 1;
        QTest::newRow("enter, just in time") << "enter" << 2.9 << 1;
        QTest::newRow("space, too late") << "space" << 3.0 << 0;
        QTest::newRow("screen reader, in time") << "action" << 1.0 << 1;
        QTest::newRow("screen reader, too late") << "action" << 10.0 << 0;
    }
    void fineFromTheKeyboardTakesASecondPress()
    {
        QFETCH(QString, how);
        QFETCH(double, between);
        QFETCH(int, uscite);
        Exercise ex;
        ex.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ex.form.get()));
        auto *fine = ex.button(QStringLiteral("FINE"));
        fine->setFocus();
        const auto press = [&] {
            if (how == QLatin1String("action")) {
                fine->click();
                return;
            }
            // The key goes to the focus, and its release to the focus then.
            const Qt::Key key = how == QLatin1String("space") ? Qt::Key_Space : Qt::Key_Return;
            QTest::keyPress(ex.form->focusWidget(), key);
            QTest::keyRelease(ex.form->focusWidget(), key);
        };
        ex.tp.player.clear();
        press();
        QCOMPARE(ex.uscite, 0);
        QCOMPARE(ex.text(QStringLiteral("gratifica")), QStringLiteral("Premi di nuovo FINE per uscire"));
        // Said by the feedback label, which holds the focus for FINE.
        QCOMPARE(ex.form->focusWidget(), ex.get(QStringLiteral("gratifica")));
        QCOMPARE(QAccessible::queryAccessibleInterface(ex.get(QStringLiteral("gratifica")))->text(QAccessible::Name),
                 QStringLiteral("Premi di nuovo FINE per uscire"));
        ex.tp.clock.advance(between);
        press();
        QCOMPARE(ex.uscite, uscite);
        QCOMPARE(ex.tp.player.cues(), uscite ? QStringList{QStringLiteral("congafine")} : QStringList{});
        if (!uscite) { // a late press asks again, and the next one in time ends
            press();
            QCOMPARE(ex.uscite, 1);
        }
    }

    // The ask lasts as long as the few seconds for the second press, on the
    // clock: then its text goes, and so does the name the screen reader reads
    // on the label that holds the focus for FINE. A press after that asks
    // again; a text that replaced the ask meanwhile stays.
    void askForASecondPressGoesWithItsSeconds()
    {
        Exercise ex;
        auto *fine = ex.button(QStringLiteral("FINE"));
        auto *window = ex.form->findChild<QTimer *>(QStringLiteral("FINE_window"));
        QVERIFY(window && !window->isActive());
        QWidget *gratifica = ex.get(QStringLiteral("gratifica"));
        const QString ask = QStringLiteral("Premi di nuovo FINE per uscire");
        const auto name = [&] { return QAccessible::queryAccessibleInterface(gratifica)->text(QAccessible::Name); };
        // The timer's moment, without waiting for it.
        const auto fire = [&] {
            QVERIFY(window->isActive());
            QTimerEvent due(window->timerId());
            QCoreApplication::sendEvent(window, &due);
        };
        fine->setFocus();
        QTest::keyClick(fine, Qt::Key_Space);
        QCOMPARE(ex.text(QStringLiteral("gratifica")), ask);
        QCOMPARE(window->interval(), 3000);
        ex.tp.clock.advance(2.5); // fired early: the clock says there is time left
        fire();
        QCOMPARE(ex.text(QStringLiteral("gratifica")), ask);
        QCOMPARE(name(), ask);
        QVERIFY(window->isActive() && window->interval() == 500);
        ex.tp.clock.advance(0.5);
        fire();
        QCOMPARE(ex.text(QStringLiteral("gratifica")), QString());
        QCOMPARE(name(), QString());
        QVERIFY(!window->isActive());
        QCOMPARE(ex.uscite, 0);
        // Still holding for FINE: the next key asks again.
        QCOMPARE(ex.form->focusWidget(), gratifica);
        QTest::keyPress(gratifica, Qt::Key_Space);
        QTest::keyRelease(ex.form->focusWidget(), Qt::Key_Space); // to FINE, which took the focus back
        QCOMPARE(ex.text(QStringLiteral("gratifica")), ask);
        QCOMPARE(ex.uscite, 0);
        ex.get<QLabel>(QStringLiteral("gratifica"))->setText(QStringLiteral("Bravo !"));
        ex.tp.clock.advance(3.0);
        fire();
        QCOMPARE(ex.text(QStringLiteral("gratifica")), QStringLiteral("Bravo !"));
        QCOMPARE(name(), QStringLiteral("Bravo !"));
    }

    // A mouse click after a keyboard press that asked still ends at once,
    // and a mouse press released off the button does not count as a click.
    void mouseClickOnFineNeedsNoSecond()
    {
        Exercise ex;
        auto *fine = ex.button(QStringLiteral("FINE"));
        fine->setFocus();
        QTest::keyClick(fine, Qt::Key_Space);
        ex.tp.clock.advance(60.0);
        ex.click(QStringLiteral("FINE"));
        QCOMPARE(ex.uscite, 1);
        QTest::mousePress(fine, Qt::LeftButton);
        QTest::mouseRelease(fine, Qt::LeftButton, {}, QPoint(-5, -5));
        fine->click();
        QCOMPARE(ex.uscite, 1);
    }

    void closingTheWindowEndsTheProgramWithoutACue()
    {
        Exercise ex;
        ex.tp.player.clear();
        QVERIFY(ex.form->close());
        QCOMPARE(ex.uscite, 1);
        QVERIFY(ex.tp.player.cues().isEmpty());
    }
};

QTEST_MAIN(StatusBarTest)
#include "StatusBarTest.moc"
