// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the start and idle figures: a bare Qt Widgets window with
// a given number of absolutely placed labels and buttons and one timer, shown
// maximized like the program's screens, measured by the same probes.

#include "BareWindow.h"
#include "probe/CpuMeter.h"
#include "probe/FirstPaintProbe.h"
#include "probe/MemoryMap.h"
#include "probe/PeakRss.h"
#include "probe/Report.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {

// Times the start of a bare window, then measures its idle CPU and its memory. main() takes clock
// readings around the stages of the start, shows the window and enters the event loop. The first
// paint sets off a chain of two single shots, first the settling time and then the idle time, and
// the end of that chain writes the last figures and quits.
int intOption(const QCommandLineParser &parser, const QString &name)
{
    // Text that is no number gives 0, without an error.
    return parser.value(name).toInt();
}

} // namespace

int main(int argc, char *argv[])
{
    const std::int64_t entered = monotonicNs();
    QApplication app(argc, argv);
    const std::int64_t appMade = monotonicNs();
    QCommandLineParser parser;
    parser.addOptions({
        {QStringLiteral("labels"), QStringLiteral("labels to place"), QStringLiteral("n"), QStringLiteral("6")},
        {QStringLiteral("buttons"), QStringLiteral("buttons to place"), QStringLiteral("n"), QStringLiteral("2")},
        {QStringLiteral("timer-ms"), QStringLiteral("interval of the one timer"), QStringLiteral("ms"),
         QStringLiteral("8000")},
        {QStringLiteral("ticking"), QStringLiteral("the timer repeats and writes a label, like a clock")},
        {QStringLiteral("settle-ms"), QStringLiteral("wait after the first frame"), QStringLiteral("ms"),
         QStringLiteral("1000")},
        {QStringLiteral("idle-ms"), QStringLiteral("then measure CPU while idle"), QStringLiteral("ms"),
         QStringLiteral("0")},
    });
    parser.process(app);

    BareWindow window(intOption(parser, QStringLiteral("labels")), intOption(parser, QStringLiteral("buttons")));
    QLabel *clock = window.firstLabel();

    QTimer timer;
    const bool ticking = parser.isSet(QStringLiteral("ticking"));
    // Without --ticking the timer fires once and its handler writes nothing.
    timer.setSingleShot(!ticking);
    timer.setInterval(intOption(parser, QStringLiteral("timer-ms")));
    int seconds = 0;
    QObject::connect(&timer, &QTimer::timeout, &window, [&] {
        if (ticking && clock)
            clock->setText(QString::number(++seconds));
    });

    // The callbacks below capture these by reference; they live in main() until exec() has
    // returned.
    const int settleMs = intOption(parser, QStringLiteral("settle-ms"));
    const int idleMs = intOption(parser, QStringLiteral("idle-ms"));
    CpuReading idleStart;
    FirstPaintProbe probe([&](std::int64_t paintedNs) {
        report(QStringLiteral("first-paint"), QString::number(paintedNs));
        QTimer::singleShot(settleMs, &window, [&] {
            // Read after the settling time, so the work of the start stays out of the idle figure.
            idleStart = readCpu();
            QTimer::singleShot(idleMs, &window, [&] {
                // With --idle-ms 0 no idle figure is written, but the memory figures still are.
                if (idleMs > 0)
                    reportCpu(QStringLiteral("idle"), idleStart, readCpu());
                report(QStringLiteral("peak-rss-kib"), double(peakRssKiB()));
                reportMemoryMap();
                QApplication::quit();
            });
        });
    });

    // The span from appMade to built also holds the option parsing and the making of the timer and
    // the probe.
    const std::int64_t built = monotonicNs();
    // Set before show(), so that the window is maximized from its first showing.
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    timer.start();
    report(QStringLiteral("phases"),
           QStringLiteral("%1 %2 %3 %4").arg(entered).arg(appMade).arg(built).arg(monotonicNs()));
    return app.exec();
}
