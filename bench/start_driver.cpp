// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program as app/main.cpp does (shared state, real platform, start
// screen) and reports when the start screen's first frame has been painted
// and the peak resident memory, then leaves before the start screen's timer
// would open the exercise. The probe only watches: the screen behaves as in
// the program.

#include "probe/FirstPaintProbe.h"
#include "probe/MemoryMap.h"
#include "probe/PeakRss.h"
#include "probe/Report.h"

#include "exercise/FormB.h"
#include "services/ApplicationSetup.h"
#include "services/RealPlatform.h"
#include "start/Iniziale.h"
#include "state/Modulo1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <memory>

int main(int argc, char *argv[])
{
    const std::int64_t entered = monotonicNs();
    prepareProcessEnvironment();
    QApplication app(argc, argv);
    setUpApplication();
    const std::int64_t appMade = monotonicNs();
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("settle-ms"), QStringLiteral("wait after the first frame"), QStringLiteral("ms"),
                      QStringLiteral("1000")});
    parser.process(app);
    const int settleMs = parser.value(QStringLiteral("settle-ms")).toInt();

    FirstPaintProbe probe([&](std::int64_t paintedNs) {
        report(QStringLiteral("first-paint"), QString::number(paintedNs));
        QTimer::singleShot(settleMs, &app, [] {
            report(QStringLiteral("peak-rss-kib"), double(peakRssKiB()));
            reportMemoryMap();
            QApplication::quit();
        });
    });

    RealPlatform real;
    Modulo1 state;
    const std::int64_t platformMade = monotonicNs();
    std::unique_ptr<FormB> exercise;
    auto *start = new Iniziale(state, real.platform(), [&] {
        exercise = std::make_unique<FormB>(state, real.platform());
        return exercise.get();
    });
    const std::int64_t loaded = monotonicNs();
    start->show();
    // Where the time to the first frame goes: up to main(), the application
    // object, the real platform (sound thread started), the start screen's
    // construction and load, its first show.
    report(QStringLiteral("phases"),
           QStringLiteral("%1 %2 %3 %4 %5").arg(entered).arg(appMade).arg(platformMade).arg(loaded).arg(monotonicNs()));
    return app.exec();
}
