// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The feedback second: its text is painted and announced, and every press
// that arrives meanwhile, by any route, is dropped rather than taken later.

#include "ExerciseFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QThread>
#include <QWindow>

namespace {

void accessiblePress(QWidget *button)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

int redPixels(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            red += image.pixelColor(x, y) == QColor(0xFF0000);
    }
    return red;
}

} // namespace

class FeedbackTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    // The pupil presses the right kind of noun, then during the feedback
    // presses again with the mouse, the keyboard and an accessibility action,
    // and also presses the bar's commands: one answer is counted, nothing else.
    void pressesDuringFeedbackAreDropped()
    {
        Exercise ex(0, std::chrono::milliseconds(30));
        const auto [f, p] = ex.findWord(Categoria::Nome);
        ex.startSentence(f);
        ex.answerUpTo(p);
        const QStringList presses = ex.rightPresses();
        ex.click(presses[0]);
        ex.click(presses[1]);
        const int before = ex.state.risposte.value();
        bool probed = false;
        QTimer::singleShot(0, ex.form.get(), [&] {
            probed = true;
            QTest::mouseClick(ex.button(QStringLiteral("art1")), Qt::LeftButton);
            ex.button(QStringLiteral("art2"))->setFocus();
            QTest::keyClick(ex.button(QStringLiteral("art2")), Qt::Key_Space);
            QTest::keyClick(ex.button(QStringLiteral("art2")), Qt::Key_Return);
            accessiblePress(ex.button(QStringLiteral("art3")));
            ex.form->art_Click(1);
            ex.click(QStringLiteral("Command8"));
            ex.click(QStringLiteral("FINE"));
        });
        ex.click(presses[2]);
        QTest::qWait(150); // an accessibility press clicks 100 ms after it presses
        QVERIFY(probed);
        QCOMPARE(ex.state.risposte.value(), before + 1);
        QCOMPARE(ex.state.errori.value(), 0);
        QVERIFY(ex.shown(presses[3]));
        QVERIFY(!ex.form->findChild<QWidget *>(QStringLiteral("FRM_ERRORI")));
        QCOMPARE(ex.uscite, 0);
        QVERIFY(!ex.tp.player.cues().contains(QStringLiteral("congafine")));
    }

    // The error report is open while the pupil answers: during the feedback
    // second its "mostra classifica" (which would restart the series under
    // the answer being judged) and its close box are dropped as well.
    void inputToTheErrorReportDuringFeedbackIsDropped()
    {
        Exercise ex(0, std::chrono::milliseconds(30));
        ex.startSentence(0);
        ex.click(QStringLiteral("Command8"));
        auto *report = ex.get(QStringLiteral("FRM_ERRORI"));
        bool probed = false;
        QTimer::singleShot(0, ex.form.get(), [&] {
            probed = true;
            QTest::mouseClick(report->findChild<QAbstractButton *>(QStringLiteral("Command2")), Qt::LeftButton);
            report->windowHandle()->close();
        });
        ex.click(ex.rightPresses()[0]);
        QVERIFY(probed);
        QVERIFY(ex.closer.risultati.isEmpty());
        QCOMPARE(ex.state.risposte.value(), 1);
        QVERIFY(report->isVisible());
        // Once the second is over, the report works again.
        QTest::mouseClick(report->findChild<QAbstractButton *>(QStringLiteral("Command2")), Qt::LeftButton);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(ex.closer.risultati, QStringList{QStringLiteral("RISULTATO")});
        QCOMPARE(ex.state.risposte.value(), 0);
    }

    // A pupil who double-clicks a wrong answer is charged once.
    void doubleClickOnAWrongAnswerCountsOnce()
    {
        Exercise ex(0, std::chrono::milliseconds(30));
        ex.startSentence(0);
        const QString wrong = ex.rightPresses()[0] == QLatin1String("Com10") ? QStringLiteral("Com11")
                                                                             : QStringLiteral("Com10");
        QTimer::singleShot(0, ex.form.get(), [&] {
            QTest::mouseDClick(ex.button(wrong), Qt::LeftButton);
            accessiblePress(ex.button(wrong));
            ex.form->VIA_Click();
        });
        ex.click(wrong);
        QTest::qWait(150);
        QCOMPARE(ex.state.errori.value(), 1);
        QCOMPARE(ex.state.risposte.value(), 1);
        QCOMPARE(ex.tp.player.cues().count(QStringLiteral("rumorevia")), 1);
    }

    // While the grade screen is open inside the twentieth answer, an
    // accessibility action on the exercise screen presses nothing.
    void pressesWhileTheGradeScreenIsOpenAreDropped()
    {
        Exercise ex;
        ex.startSentence(0);
        ex.state.risposte = 19;
        const QString next = ex.rightPresses()[1];
        ex.closer.whileOpen = [&] { accessiblePress(ex.button(next)); };
        ex.click(ex.rightPresses()[0]);
        QTest::qWait(150);
        QCOMPARE(ex.closer.risultati.size(), 1);
        QCOMPARE(ex.state.risposte.value(), 0);
        QVERIFY(ex.shown(next));
    }

    // Neither the feedback second nor the grade screen runs an event loop of
    // its own: both happen in the loop that was already running, here the
    // test's one.
    void noEventLoopIsNestedInAnAnswer()
    {
        Exercise ex(0, std::chrono::milliseconds(30));
        ex.startSentence(0);
        ex.state.risposte = 19;
        QList<int> levels;
        ex.closer.whileOpen = [&] { levels << QThread::currentThread()->loopLevel(); };
        QTimer::singleShot(0, ex.form.get(), [&] { levels << QThread::currentThread()->loopLevel(); });
        ex.click(ex.rightPresses()[0]);
        QCOMPARE(levels, (QList<int>{1, 1}));
        QCOMPARE(ex.closer.risultati.size(), 1);
    }

    // The feedback word is on screen, in red, during the wait, and a screen
    // reader reads it as the label's name.
    void feedbackIsPaintedAndReadable()
    {
        Exercise ex(0, std::chrono::milliseconds(30));
        ex.startSentence(0);
        int red = 0;
        QString read;
        QTimer::singleShot(0, ex.form.get(), [&] {
            QWidget *gratifica = ex.get(QStringLiteral("gratifica"));
            red = redPixels(gratifica);
            read = QAccessible::queryAccessibleInterface(gratifica)->text(QAccessible::Name);
        });
        ex.click(ex.rightPresses()[0]);
        QVERIFY(red > 50);
        QCOMPARE(read, QStringLiteral("Bravo !"));
        QCOMPARE(ex.text(QStringLiteral("gratifica")), QString());
    }

    // flash enables Com10 and Com11 whatever they were: after "PARTE
    // VARIABILE" it is disabled and hidden, and a wrong part of speech
    // enables it again, still hidden.
    void flashEnablesTheFirstStepButtons()
    {
        Exercise ex;
        ex.startSentence(0);
        const QStringList presses = ex.rightPresses();
        ex.click(presses[0]);
        QVERIFY(!ex.button(presses[0])->isEnabled());
        ex.click(presses[1] == QLatin1String("Com1") ? QStringLiteral("Com2") : QStringLiteral("Com1"));
        QVERIFY(ex.button(QStringLiteral("Com10"))->isEnabled());
        QVERIFY(ex.button(QStringLiteral("Com11"))->isEnabled());
        QVERIFY(!ex.shown(QStringLiteral("Com10")));
        QVERIFY(!ex.shown(QStringLiteral("Com11")));
    }
};

QTEST_MAIN(FeedbackTest)
#include "FeedbackTest.moc"
