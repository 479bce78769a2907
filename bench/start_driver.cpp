// Starts the program as app/main.cpp does (shared state, real platform, start
// screen) and reports when the start screen's first frame has been painted
// and the peak resident memory, then leaves before the start screen's timer
// would open the exercise. The probe only watches: the screen behaves as in
// the program.

#include "probe/FirstPaintProbe.h"
#include "probe/PeakRss.h"
#include "probe/Report.h"

#include "exercise/Modulo1.h"
#include "services/RealPlatform.h"
#include "start/Iniziale.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("settle-ms"), QStringLiteral("wait after the first frame"), QStringLiteral("ms"),
                      QStringLiteral("1000")});
    parser.process(app);
    const int settleMs = parser.value(QStringLiteral("settle-ms")).toInt();

    FirstPaintProbe probe([&](std::int64_t paintedNs) {
        report(QStringLiteral("first-paint"), QString::number(paintedNs));
        QTimer::singleShot(settleMs, &app, [] {
            report(QStringLiteral("peak-rss-kib"), double(peakRssKiB()));
            QApplication::quit();
        });
    });

    Modulo1 state;
    RealPlatform real;
    auto *start = new Iniziale(state, real.platform(), [] { return nullptr; });
    start->show();
    return app.exec();
}
