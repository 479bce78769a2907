// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the real exercise screen on a real X server for the bench:
//   --mode layout  fake platform (feedback wait 0, recorded cues): time of
//                  each answer's whole road in the window thread, from the
//                  press to outcomeShown(), and of re-placing every
//                  registered control;
//   --mode idle    real platform: CPU over --idle-ms after a press of VIA,
//                  with the clock ticking;
//   --mode bare-clicks  the baseline's bare window with --labels and
//                  --buttons, shown maximized like the screen: time of a
//                  mouse click on its first button, then of re-placing and
//                  re-sizing the fonts of all its controls;
//   --mode floor   the answer floor (AnswerFloor): --trials right answers
//                  with a one-second wait, spaced --gap-ms apart, CPU of all
//                  threads from each click to the end of its gap, as the
//                  whole answers of --mode cue are measured;
//   --mode cue     real platform: --trials right answers, each with the real
//                  feedback wait and real sound, spaced --gap-ms apart so that
//                  every cue starts in silence; reports the click times, the
//                  CPU of the first ten roads (click to outcomeShown(), the
//                  feedback second included) and of the first ten whole
//                  answers (click to the end of the cue's tail, all
//                  threads), then --wrong-trials wrong answers measured the
//                  same way;
//   --mode soak    real platform and sound with a --wait-ms feedback wait:
//                  --answers right answers, each pressed once the road of
//                  the one before has ended, the resident memory after 100
//                  and after all of them.
// Figures go to standard output as "@name values" lines.

#include "AnswerFloor.h"
#include "BareWindow.h"
#include "LoggingCuePlayer.h"
#include "ScriptedPupil.h"
#include "probe/CpuMeter.h"
#include "probe/PaintTimingApplication.h"
#include "probe/Report.h"

#include "exercise/FormB.h"
#include "fakes/TestPlatform.h"
#include "services/ApplicationSetup.h"
#include "services/Audio.h"
#include "services/ClockSeededRandom.h"
#include "services/Platform.h"
#include "services/Ridimschermo.h"
#include "services/SteadyClock.h"
#include "services/SystemCuePlayer.h"
#include "state/Modulo1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

double elapsedUs(std::int64_t fromNs)
{
    return double(monotonicNs() - fromNs) / 1000.0;
}

// Lets the program run for a while in a plain event loop. (QTest::qWait
// polls every 10 ms, which would show up in the CPU figures.)
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The screen maximizes itself on load; the bench's window manager carries
// that out once the window is shown. Without a window manager the window is
// given the whole screen here instead.
void showFilling(QWidget &screen)
{
    screen.show();
    if (!QTest::qWaitForWindowExposed(&screen))
        qFatal("the exercise screen was never exposed");
    const QRect area = screen.screen()->availableGeometry();
    for (int waited = 0; screen.frameGeometry().size() != area.size() && waited < 3000; waited += 50)
        runFor(50);
    if (screen.frameGeometry().size() != area.size())
        screen.setGeometry(area);
    runFor(200);
    report(QStringLiteral("window"), QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()));
}

// The memory the process holds now, as the kernel counts it.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

void press(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Lets the answer just pressed go the whole of its road in a plain event
// loop: its feedback second and the rest of its outcome, up to
// outcomeShown(). The screen drops a press made meanwhile, so the next one
// waits for this. A press that started no road (VIA's is shown at once)
// returns at once. One loop serves every answer, so that making it costs
// nothing inside the timed road.
class RoadEnd
{
public:
    explicit RoadEnd(FormB &screen) : m_screen(screen)
    {
        QObject::connect(&screen, &FormB::outcomeShown, &m_loop, &QEventLoop::quit);
    }
    void wait()
    {
        if (m_screen.answering())
            m_loop.exec();
    }

private:
    FormB &m_screen;
    QEventLoop m_loop;
};

void reportControls(const Ridimschermo &r)
{
    int buttons = 0;
    int labels = 0;
    for (int i = 1; i <= r.numcontrolli; ++i) {
        if (qobject_cast<QAbstractButton *>(r.controlli[i].data()))
            ++buttons;
        else
            ++labels;
    }
    report(QStringLiteral("controls"), QStringLiteral("%1 %2 %3").arg(r.numcontrolli).arg(labels).arg(buttons));
}

// Whole sentences answered right; the series counter is kept below twenty so
// that the grade screen (which waits for the pupil) never opens, and the bank
// is refilled when all sentences have been presented. Answers alternate
// between a whole mouse click, in which the button also repaints itself
// pressed and released, and QAbstractButton::click(), which starts the
// screen's handler alone. Each is timed over its whole road; the window
// thread's CPU is given without the repaints of the window on the way (the
// road's event loop delivers them, and the button repaints itself pressed),
// which are counted on their own.
void timeAnswers(FormB &screen, Modulo1 &state, int answers, const PaintTimingApplication &app)
{
    const ScriptedPupil pupil(screen, state);
    RoadEnd road(screen);
    for (int done = 0; done < answers;) {
        QAbstractButton *button = pupil.next();
        if (!button)
            qFatal("no button to press");
        if (pupil.isVia(button)) {
            if (std::find(state.frasiusate.begin(), state.frasiusate.begin() + state.numerofrasi, 0)
                == state.frasiusate.begin() + state.numerofrasi)
                state.frasiusate.fill(0);
            press(button);
            QCoreApplication::processEvents();
            continue;
        }
        state.risposte = 0;
        const bool byMouse = done % 2 == 0;
        const QString kind = byMouse ? QStringLiteral("mouse") : QStringLiteral("handler");
        const double paintCpu = app.paintCpuUs();
        const double cpu = threadCpuUs();
        const std::int64_t start = monotonicNs();
        if (byMouse)
            press(button);
        else
            button->click();
        road.wait();
        const double roadUs = elapsedUs(start);
        const double roadCpuUs = threadCpuUs() - cpu;
        const double paintingCpuUs = app.paintCpuUs() - paintCpu;
        report(kind + QStringLiteral(".us"), roadUs);
        report(kind + QStringLiteral("-cpu.us"), roadCpuUs - paintingCpuUs);
        report(kind + QStringLiteral("-painting.us"), paintingCpuUs);
        QCoreApplication::processEvents();
        report(kind + QStringLiteral("-then-painted.us"), elapsedUs(start));
        ++done;
    }
    // What a synchronous repaint of the whole window costs, for comparison.
    for (int i = 0; i < 50; ++i) {
        const std::int64_t start = monotonicNs();
        screen.repaint();
        report(QStringLiteral("repaint.us"), elapsedUs(start));
    }
}

// Re-places every registered control for a window size that changes at each
// round, between the full 1920x1080 screen and 1366x768, so that every
// control really moves and changes its font. The scaling service reads the
// size of the window it was given; a hidden stand-in of the screen's size
// lets the measured call be exactly the one the screen's resize makes.
void timeRelayout(FormB &screen, Ridimschermo &registered, int rounds)
{
    QWidget standIn;
    Ridimschermo r = registered;
    r.finestra = &standIn;
    const QSize full = screen.frameGeometry().size();
    const QSize sizes[] = {QSize(full.width() * 1366 / 1920, full.height() * 768 / 1080), full};
    for (int i = 0; i < rounds; ++i) {
        standIn.resize(sizes[i % 2]);
        const std::int64_t start = monotonicNs();
        r.ridimensiona();
        report(QStringLiteral("relayout.us"), elapsedUs(start));
        QCoreApplication::processEvents();
    }
    // Then each at a size between the two that no round had before, so that
    // every caption is measured anew in its font: the captions' measures are
    // kept, and the rounds above find them from the third on.
    for (int i = 1; i <= rounds / 4; ++i) {
        standIn.resize(full.width() * (1366 + 2 * i) / 1920, full.height() * (768 + i) / 1080);
        const std::int64_t start = monotonicNs();
        r.ridimensiona();
        report(QStringLiteral("relayout-new.us"), elapsedUs(start));
        QCoreApplication::processEvents();
    }
    registered.ridimensiona();
    QCoreApplication::processEvents();
}

// Re-places every control of a bare window and gives it its font again for
// a window size that changes at each round, as the scaling service does for
// the screen's registered controls.
void timeBareRelayout(QWidget &window, int rounds)
{
    struct Placed
    {
        QWidget *widget;
        QRect design;
        double points;
    };
    std::vector<Placed> placed;
    for (QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        placed.push_back({child, child->geometry(), child->font().pointSizeF()});
    for (int i = 0; i < rounds; ++i) {
        const double f = i % 2 ? 1.0 : 1366.0 / 1920.0;
        const double fy = i % 2 ? 1.0 : 768.0 / 1080.0;
        const std::int64_t start = monotonicNs();
        for (const Placed &p : placed) {
            p.widget->setGeometry(int(p.design.x() * f), int(p.design.y() * fy), int(p.design.width() * f),
                                  int(p.design.height() * fy));
            QFont font = p.widget->font();
            font.setPointSizeF(p.points * fy);
            p.widget->setFont(font);
        }
        report(QStringLiteral("relayout.us"), elapsedUs(start));
        QCoreApplication::processEvents();
    }
}

// The real platform of the program, with the cue player watched.
struct WatchedPlatform
{
    SteadyClock clock;
    ClockSeededRandom random;
    std::unique_ptr<CuePlayer> system = makeSystemCuePlayer();
    LoggingCuePlayer player{*system};
    Audio audio{player, random};
    Ridimschermo ridimschermo;
    Platform platform{clock, random, audio, ridimschermo};
};

} // namespace

int main(int argc, char *argv[])
{
    PaintTimingApplication app(argc, argv);
    setUpApplication(); // as the program does
    QCommandLineParser parser;
    parser.addOptions({
        {QStringLiteral("mode"), QStringLiteral("layout, bare-clicks, idle or cue"), QStringLiteral("mode")},
        {QStringLiteral("labels"), QStringLiteral("labels of the bare window"), QStringLiteral("n"),
         QStringLiteral("42")},
        {QStringLiteral("buttons"), QStringLiteral("buttons of the bare window"), QStringLiteral("n"),
         QStringLiteral("24")},
        {QStringLiteral("answers"), QStringLiteral("answers timed"), QStringLiteral("n"), QStringLiteral("600")},
        {QStringLiteral("rounds"), QStringLiteral("relayouts timed"), QStringLiteral("n"), QStringLiteral("400")},
        {QStringLiteral("idle-ms"), QStringLiteral("idle time measured"), QStringLiteral("ms"),
         QStringLiteral("30000")},
        {QStringLiteral("trials"), QStringLiteral("right answers with sound"), QStringLiteral("n"),
         QStringLiteral("12")},
        {QStringLiteral("gap-ms"), QStringLiteral("silence before each trial"), QStringLiteral("ms"),
         QStringLiteral("2500")},
        {QStringLiteral("wait-ms"), QStringLiteral("feedback wait of the soak"), QStringLiteral("ms"),
         QStringLiteral("50")},
        {QStringLiteral("wrong-trials"), QStringLiteral("wrong answers after the right ones"), QStringLiteral("n"),
         QStringLiteral("5")},
    });
    parser.process(app);
    const QString mode = parser.value(QStringLiteral("mode"));
    Modulo1 state;

    if (mode == QLatin1String("bare-clicks")) {
        BareWindow bare(parser.value(QStringLiteral("labels")).toInt(),
                        parser.value(QStringLiteral("buttons")).toInt());
        bare.setWindowState(Qt::WindowMaximized);
        showFilling(bare);
        for (int i = 0; i < parser.value(QStringLiteral("answers")).toInt() / 2; ++i) {
            const std::int64_t start = monotonicNs();
            press(bare.firstButton());
            report(QStringLiteral("click.us"), elapsedUs(start));
            QCoreApplication::processEvents();
        }
        timeBareRelayout(bare, parser.value(QStringLiteral("rounds")).toInt());
        return 0;
    }

    if (mode == QLatin1String("floor")) {
        AnswerFloor floor(1000);
        floor.setWindowState(Qt::WindowMaximized);
        showFilling(floor);
        report(QStringLiteral("floor-controls"), double(floor.controlCount()));
        const int gapMs = parser.value(QStringLiteral("gap-ms")).toInt();
        runFor(gapMs);
        CpuIntervals answers;
        for (int trial = 0; trial < parser.value(QStringLiteral("trials")).toInt(); ++trial) {
            const CpuReading before = readCpu();
            press(floor.nextButton());
            runFor(gapMs);
            answers.add(before, readCpu());
        }
        answers.report(QStringLiteral("floor"));
        report(QStringLiteral("floor.count"), parser.value(QStringLiteral("trials")).toDouble());
        return 0;
    }

    if (mode == QLatin1String("layout")) {
        TestPlatform fake;
        FormB screen(state, fake.platform);
        showFilling(screen);
        reportControls(fake.ridimschermo);
        timeAnswers(screen, state, parser.value(QStringLiteral("answers")).toInt(), app);
        timeRelayout(screen, fake.ridimschermo, parser.value(QStringLiteral("rounds")).toInt());
        return 0;
    }

    WatchedPlatform real;
    FormB screen(state, real.platform);
    showFilling(screen);
    const ScriptedPupil pupil(screen, state);
    RoadEnd road(screen);
    const int gapMs = parser.value(QStringLiteral("gap-ms")).toInt();
    runFor(gapMs);

    if (mode == QLatin1String("idle")) {
        press(pupil.next());
        runFor(3000);
        const CpuReading before = readCpu();
        runFor(parser.value(QStringLiteral("idle-ms")).toInt());
        reportCpu(QStringLiteral("idle"), before, readCpu());
        report(QStringLiteral("clock"), screen.findChild<QLabel *>(QStringLiteral("Lbclock"))->text());
        return 0;
    }

    if (mode == QLatin1String("cue")) {
        // The CPU of the first ten roads, from each click to the end of its
        // feedback second and of what follows it.
        constexpr int waitsMeasured = 10;
        const int trials = parser.value(QStringLiteral("trials")).toInt();
        CpuIntervals waits;
        CpuIntervals answers;
        for (int trial = 0; trial < trials;) {
            QAbstractButton *button = pupil.next();
            if (pupil.isVia(button)) {
                press(button);
                runFor(gapMs);
                continue;
            }
            const CpuReading before = readCpu();
            report(QStringLiteral("click"), QString::number(monotonicNs()) + QLatin1Char(' ') + button->objectName());
            press(button);
            road.wait();
            if (trial < waitsMeasured)
                waits.add(before, readCpu());
            runFor(gapMs);
            if (trial < waitsMeasured)
                answers.add(before, readCpu());
            ++trial;
        }
        waits.report(QStringLiteral("waits"));
        answers.report(QStringLiteral("answers"));
        report(QStringLiteral("answers.count"), double(std::min(waitsMeasured, trials)));

        // Wrong answers beside them, measured the same way: the window turns
        // pink and back, so the whole of it is painted twice.
        CpuIntervals wrongs;
        const int wrongTrials = parser.value(QStringLiteral("wrong-trials")).toInt();
        for (int trial = 0; trial < wrongTrials;) {
            QAbstractButton *button = pupil.wrong();
            if (!button) {
                press(pupil.next());
                runFor(gapMs);
                continue;
            }
            const CpuReading before = readCpu();
            press(button);
            runFor(gapMs);
            wrongs.add(before, readCpu());
            ++trial;
        }
        wrongs.report(QStringLiteral("wrong"));
        report(QStringLiteral("wrong.count"), double(wrongTrials));
        return 0;
    }

    if (mode == QLatin1String("soak")) {
        real.platform.feedbackWait = std::chrono::milliseconds(parser.value(QStringLiteral("wait-ms")).toInt());
        const int total = parser.value(QStringLiteral("answers")).toInt();
        for (int done = 0; done < total;) {
            QAbstractButton *button = pupil.next();
            if (pupil.isVia(button)) {
                if (std::find(state.frasiusate.begin(), state.frasiusate.begin() + state.numerofrasi, 0)
                    == state.frasiusate.begin() + state.numerofrasi)
                    state.frasiusate.fill(0);
                press(button);
                continue;
            }
            // Held below twenty: the grade screen would wait for the pupil.
            state.risposte = 0;
            press(button);
            road.wait();
            ++done;
            if (done == 100 || done == total)
                report(QStringLiteral("rss-after"), QStringLiteral("%1 %2").arg(done).arg(residentKiB()));
        }
        return 0;
    }
    qFatal("unknown --mode");
}
