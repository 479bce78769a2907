// The yardstick for the start and idle figures: a bare Qt Widgets window with
// a given number of absolutely placed labels and buttons and one timer, shown
// maximized like the program's screens, measured by the same probes.

#include "probe/CpuMeter.h"
#include "probe/FirstPaintProbe.h"
#include "probe/MemoryMap.h"
#include "probe/PeakRss.h"
#include "probe/Report.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

int intOption(const QCommandLineParser &parser, const QString &name)
{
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
        {QStringLiteral("timer-ms"), QStringLiteral("interval of the one timer"), QStringLiteral("ms"), QStringLiteral("8000")},
        {QStringLiteral("ticking"), QStringLiteral("the timer repeats and writes a label, like a clock")},
        {QStringLiteral("settle-ms"), QStringLiteral("wait after the first frame"), QStringLiteral("ms"), QStringLiteral("1000")},
        {QStringLiteral("idle-ms"), QStringLiteral("then measure CPU while idle"), QStringLiteral("ms"), QStringLiteral("0")},
        {QStringLiteral("time-clicks"), QStringLiteral("then time mouse clicks on a button"), QStringLiteral("n"), QStringLiteral("0")},
    });
    parser.process(app);

    // The start screen's design size, 11880 x 8535 twips.
    QWidget window;
    window.resize(792, 569);
    const int labels = intOption(parser, QStringLiteral("labels"));
    const int buttons = intOption(parser, QStringLiteral("buttons"));
    QLabel *clock = nullptr;
    QPushButton *clicked = nullptr;
    for (int i = 0; i < labels + buttons; ++i) {
        const QRect place(20 + (i % 6) * 125, 20 + (i / 6) * 40, 115, 32);
        QWidget *control = nullptr;
        if (i < labels)
            control = new QLabel(QStringLiteral("Etichetta %1").arg(i + 1), &window);
        else
            control = new QPushButton(QStringLiteral("Pulsante %1").arg(i + 1), &window);
        control->setGeometry(place);
        if (!clock)
            clock = qobject_cast<QLabel *>(control);
        if (auto *button = qobject_cast<QPushButton *>(control); button && !clicked)
            clicked = button;
    }
    // The least a click can do: write one caption.
    int clicks = 0;
    if (clicked && clock)
        QObject::connect(clicked, &QPushButton::clicked, clock, [&] { clock->setText(QString::number(++clicks)); });

    QTimer timer;
    const bool ticking = parser.isSet(QStringLiteral("ticking"));
    timer.setSingleShot(!ticking);
    timer.setInterval(intOption(parser, QStringLiteral("timer-ms")));
    int seconds = 0;
    QObject::connect(&timer, &QTimer::timeout, &window, [&] {
        if (ticking && clock)
            clock->setText(QString::number(++seconds));
    });

    const int settleMs = intOption(parser, QStringLiteral("settle-ms"));
    const int idleMs = intOption(parser, QStringLiteral("idle-ms"));
    CpuReading idleStart;
    FirstPaintProbe probe([&](std::int64_t paintedNs) {
        report(QStringLiteral("first-paint"), QString::number(paintedNs));
        QTimer::singleShot(settleMs, &window, [&] {
            idleStart = readCpu();
            QTimer::singleShot(idleMs, &window, [&] {
                if (idleMs > 0)
                    reportCpu(QStringLiteral("idle"), idleStart, readCpu());
                for (int i = 0; clicked && i < intOption(parser, QStringLiteral("time-clicks")); ++i) {
                    const std::int64_t start = monotonicNs();
                    QTest::mouseClick(clicked, Qt::LeftButton);
                    report(QStringLiteral("click.us"), double(monotonicNs() - start) / 1000.0);
                    QCoreApplication::processEvents();
                }
                report(QStringLiteral("peak-rss-kib"), double(peakRssKiB()));
                reportMemoryMap();
                QApplication::quit();
            });
        });
    });

    const std::int64_t built = monotonicNs();
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    timer.start();
    report(QStringLiteral("phases"), QStringLiteral("%1 %2 %3 %4").arg(entered).arg(appMade).arg(built).arg(monotonicNs()));
    return app.exec();
}
