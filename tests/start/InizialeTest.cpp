// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start/Iniziale.h"
#include "content/Codes.h"
#include "exercise/FormB.h"
#include "fakes/TestPlatform.h"
#include "services/ScreenReaderArrival.h"
#include "state/Modulo1.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

// A start screen on the fake platform whose factory loads the real exercise
// screen, as the program's does, and records what it saw.
struct StartFixture
{
    TestPlatform test;
    Modulo1 state;
    int exercisesCreated = 0;
    int modoSeenByExercise = -1;
    QPointer<FormB> exercise;
    QPointer<Iniziale> screen;

    explicit StartFixture(
        qint16 initialModo = 0, bool (*screenReader)() = [] { return false; })
    {
        state.modo = initialModo;
        test.platform.assistiveTechnology = screenReader;
        screen = new Iniziale(state, test.platform, [this] {
            ++exercisesCreated;
            modoSeenByExercise = state.modo;
            exercise = new FormB(state, test.platform);
            exercise->setOnExit([] {});
            return exercise.data();
        });
    }
    ~StartFixture()
    {
        delete screen;
        delete exercise;
    }
    void showScreen()
    {
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
    }
    QWindow *window() const { return screen->windowHandle(); }
    QPoint centreOf(const char *name) const
    {
        const auto *control = screen->findChild<QWidget *>(QLatin1String(name));
        return control->mapTo(screen.data(), control->rect().center());
    }
    void fireTimer1()
    {
        auto *timer = screen->findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    }
    static void processDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Presses VIA on the exercise screen and returns the position of the word marked red.
    int firstQuestion()
    {
        exercise->findChild<QPushButton *>(QStringLiteral("VIA"))->click();
        const auto *red = exercise->findChild<QLabel *>(QStringLiteral("Lbmostra%1").arg(state.posizione));
        if (!red || red->palette().color(QPalette::WindowText) != QColor(0xFF, 0, 0))
            return -1;
        return state.posizione;
    }
    int firstNounOfSentence() const
    {
        for (int i = 1; i <= 22; ++i)
            if (state.bank.categoria[state.numfrase][i] == Categoria::Nome)
                return i;
        return -1;
    }
};

class InizialeTest : public QObject
{
    Q_OBJECT
private slots:
    void loadRegistersEightControlsInDesignOrder();
    void loadPlaysCongaAndArmsTimerForEightSeconds();
    void timerAndBackgroundClickOpenExerciseWithoutTouchingModo_data();
    void timerAndBackgroundClickOpenExerciseWithoutTouchingModo();
    void modeButtonSetsModoBeforeExerciseLoads_data();
    void modeButtonSetsModoBeforeExerciseLoads();
    void keyboardChoosesModeWithTabAndEnter();
    void screenReaderGetsTimeToHearTheScreen();
    void screenReaderArrivingLateHearsTheScreenAndGetsItsTime();
    void labelClicksDoNothing();
    void startScreenIsDestroyedAndLateEventsAreHarmless();
    void labelsFitTheirCaptionAndInstructionWraps();
};

void InizialeTest::loadRegistersEightControlsInDesignOrder()
{
    StartFixture f;
    const Ridimschermo &r = f.test.ridimschermo;
    QCOMPARE(r.finestra.data(), f.screen.data());
    QCOMPARE(r.numcontrolli, 8);
    const QStringList expected{"Label1", "Label2", "Label5", "Label4", "Label6", "Label3", "Command1", "Command2"};
    for (int i = 1; i <= 8; ++i) {
        QVERIFY(r.controlli[i]);
        QCOMPARE(r.controlli[i]->objectName(), expected[i - 1]);
        QCOMPARE(r.controlli[i]->parentWidget(), f.screen.data());
    }
    // The design geometry it recorded is the designed one (twips).
    QCOMPARE(r.sinistra[7], 1920.0);
    QCOMPARE(r.sopra[7], 3255.0);
    QCOMPARE(r.larghezza[8], 2580.0);
    QCOMPARE(r.dimcarattere[8], 24.0);
    QCOMPARE(r.dimcarattere[2], 27.75);
    QCOMPARE(f.screen->findChild<QPushButton *>("Command2")->text(), QStringLiteral("   solo   nomi"));
    f.showScreen();
    QVERIFY(f.screen->windowState() & Qt::WindowMaximized);
}

void InizialeTest::loadPlaysCongaAndArmsTimerForEightSeconds()
{
    StartFixture f;
    QCOMPARE(f.test.player.cues(), QStringList{"conga"});
    auto *timer = f.screen->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 8000);
    QCOMPARE(f.exercisesCreated, 0);
}

void InizialeTest::timerAndBackgroundClickOpenExerciseWithoutTouchingModo_data()
{
    QTest::addColumn<bool>("byTimer");
    QTest::addColumn<int>("initialModo");
    // At program start modo is 0; a value other than 1 also means complete analysis.
    QTest::newRow("timer, program start") << true << 0;
    QTest::newRow("timer, other value") << true << 7;
    QTest::newRow("background, program start") << false << 0;
    QTest::newRow("background, other value") << false << 7;
}

void InizialeTest::timerAndBackgroundClickOpenExerciseWithoutTouchingModo()
{
    QFETCH(bool, byTimer);
    QFETCH(int, initialModo);
    StartFixture f(static_cast<qint16>(initialModo));
    f.showScreen();
    if (byTimer)
        f.fireTimer1();
    else
        QTest::mouseClick(f.window(), Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(f.exercisesCreated, 1);
    QCOMPARE(f.modoSeenByExercise, initialModo);
    QCOMPARE(f.state.modo, initialModo);
    QVERIFY(f.exercise->isVisible());
    QVERIFY(f.screen.isNull() || !f.screen->isVisible());
    QCOMPARE(f.test.ridimschermo.finestra.data(), f.exercise.data());
    // Complete analysis: the first question is about the first word.
    QCOMPARE(f.firstQuestion(), 1);
}

void InizialeTest::modeButtonSetsModoBeforeExerciseLoads_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("initialModo");
    QTest::addColumn<int>("expectedModo");
    QTest::newRow("analisi completa") << "Command1" << 1 << 0;
    QTest::newRow("solo nomi") << "Command2" << 0 << 1;
}

void InizialeTest::modeButtonSetsModoBeforeExerciseLoads()
{
    QFETCH(QString, button);
    QFETCH(int, initialModo);
    QFETCH(int, expectedModo);
    StartFixture f(static_cast<qint16>(initialModo));
    f.showScreen();
    QTest::mouseClick(f.window(), Qt::LeftButton, {}, f.centreOf(qPrintable(button)));
    QCOMPARE(f.exercisesCreated, 1);
    QCOMPARE(f.modoSeenByExercise, expectedModo);
    QCOMPARE(f.state.modo, expectedModo);
    // The very first question already follows the mode chosen.
    const int asked = f.firstQuestion();
    if (expectedModo == 1) {
        QCOMPARE(asked, f.firstNounOfSentence());
        QVERIFY2(asked > 1, "the drawn sentence should not open with a noun, or the check proves nothing");
    } else {
        QCOMPARE(asked, 1);
    }
}

void InizialeTest::keyboardChoosesModeWithTabAndEnter()
{
    StartFixture f;
    f.showScreen();
    QApplication::setActiveWindow(f.screen);
    QVERIFY(QTest::qWaitForWindowActive(f.screen));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(f.exercisesCreated, 1);
    QCOMPARE(f.state.modo, 1);
}

// With a screen reader the first tick grants the time to say the screen, a
// key gives the eight seconds again, and the exercise that the timer opens
// names the mode the pupil did not choose.
void InizialeTest::screenReaderGetsTimeToHearTheScreen()
{
    StartFixture f(0, [] { return true; });
    f.showScreen();
    auto *timer = f.screen->findChild<QTimer *>(QStringLiteral("Timer1"));
    QCOMPARE(timer->interval(), 8000);
    f.fireTimer1();
    QCOMPARE(f.exercisesCreated, 0);
    QVERIFY(timer->isActive());
    // About the seven seconds the screen reader takes to say the window, the
    // button and the instruction, at its usual rate.
    QVERIFY2(timer->interval() >= 7000 && timer->interval() <= 10000, qPrintable(QString::number(timer->interval())));
    QTest::keyClick(f.screen->findChild<QWidget *>(QStringLiteral("Command1")), Qt::Key_Tab);
    QCOMPARE(timer->interval(), 8000);
    QVERIFY(timer->isActive());
    f.fireTimer1();
    QCOMPARE(f.exercisesCreated, 1);
    const QWidget *via = f.exercise->focusWidget();
    QCOMPARE(via->objectName(), QStringLiteral("VIA"));
    QVERIFY2(via->accessibleDescription().startsWith(QStringLiteral("Analisi completa. Clicca sul tasto VIA")),
             qPrintable(via->accessibleDescription()));
}

// A screen reader whose bridge comes up after the screen was activated was
// never told of it: the screen is activated again for it, and the pupil's time
// (with the reader's) starts again. A bridge that goes away changes nothing.
void InizialeTest::screenReaderArrivingLateHearsTheScreenAndGetsItsTime()
{
    StartFixture f(0, [] { return true; });
    f.showScreen();
    f.screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.screen));
    auto *timer = f.screen->findChild<QTimer *>(QStringLiteral("Timer1"));
    f.fireTimer1();
    QVERIFY(timer->interval() != 8000);

    ScreenReaderArrival arrival;
    struct Activations : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Only what comes from the window system reaches a screen reader.
            count += event->type() == QEvent::WindowActivate && event->spontaneous();
            return false;
        }
    } activations;
    f.screen->installEventFilter(&activations);
    arrival.accessibilityActiveChanged(false);
    QCoreApplication::processEvents();
    QCOMPARE(activations.count, 0);
    arrival.accessibilityActiveChanged(true);
    QCOMPARE(activations.count, 0); // not before the bridge is in place
    QTRY_COMPARE(activations.count, 1);
    QVERIFY(f.screen->isActiveWindow());
    QCOMPARE(timer->interval(), 8000);
    QVERIFY(timer->isActive());
    f.fireTimer1();
    QCOMPARE(f.exercisesCreated, 0);
    QVERIFY(timer->interval() != 8000);
}

void InizialeTest::labelClicksDoNothing()
{
    StartFixture f(1);
    f.showScreen();
    for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}) {
        QTest::mouseClick(f.window(), Qt::LeftButton, {}, f.centreOf(name));
        QVERIFY2(f.exercisesCreated == 0, name);
        QTest::mouseDClick(f.window(), Qt::LeftButton, {}, f.centreOf(name));
        QVERIFY2(f.exercisesCreated == 0, name);
    }
    QCOMPARE(f.state.modo, 1);
    QVERIFY(f.screen->isVisible());
    // The instruction box also stops a click where its text has no letters.
    const auto *label5 = f.screen->findChild<QLabel *>("Label5");
    QTest::mouseClick(f.window(), Qt::LeftButton, {}, label5->geometry().bottomLeft() + QPoint(1, -1));
    QCOMPARE(f.exercisesCreated, 0);
}

void InizialeTest::startScreenIsDestroyedAndLateEventsAreHarmless()
{
    StartFixture f;
    f.showScreen();
    auto *timer = f.screen->findChild<QTimer *>(QStringLiteral("Timer1"));
    auto *command2 = f.screen->findChild<QPushButton *>("Command2");
    f.screen->findChild<QPushButton *>("Command1")->click();
    QCOMPARE(f.exercisesCreated, 1);
    QVERIFY(!timer->isActive());
    // Until the deferred deletion runs, events may still reach the screen.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    command2->click();
    f.screen->Form_Click();
    QCOMPARE(f.exercisesCreated, 1);
    QCOMPARE(f.state.modo, 0);
    StartFixture::processDeferredDeletes();
    QVERIFY(f.screen.isNull());
    QVERIFY(f.exercise);
    QVERIFY(f.exercise->isVisible());
}

void InizialeTest::labelsFitTheirCaptionAndInstructionWraps()
{
    StartFixture f;
    f.showScreen();
    for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label6"}) {
        const auto *label = f.screen->findChild<QLabel *>(name);
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY2(f.screen->rect().contains(label->geometry()), name);
    }
    // The instruction keeps its stretched box and its wrapped text fits in it.
    const auto *label5 = f.screen->findChild<QLabel *>("Label5");
    QVERIFY(label5->wordWrap());
    QVERIFY(label5->heightForWidth(label5->width()) <= label5->height());
}

QTEST_MAIN(InizialeTest)
#include "InizialeTest.moc"
