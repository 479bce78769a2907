// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pupil who keeps going: a morning of answers leaves the program's memory
// and its windows as they were, and times stay right across midnight and in
// a series of many hours. All on the fake clock, without real waiting.

#include "ExerciseFixture.h"

#include <unistd.h>

namespace {

// The button a pupil who knows the answer presses on the screen as it is.
QString rightPress(const Exercise &ex)
{
    if (ex.shown(QStringLiteral("VIA")))
        return QStringLiteral("VIA");
    if (ex.shown(QStringLiteral("Com10")))
        return isVariabile(ex.categoria()) ? QStringLiteral("Com10") : QStringLiteral("Com11");
    if (ex.shown(QStringLiteral("art1")))
        return QStringLiteral("art%1").arg(ex.code(ex.bank.tiponome));
    if (ex.shown(QStringLiteral("Masfem1")))
        return QStringLiteral("Masfem%1").arg(ex.code(ex.bank.animato));
    if (ex.shown(QStringLiteral("Singplu1")))
        return QStringLiteral("Singplu%1").arg(ex.code(ex.bank.genere));
    if (ex.shown(QStringLiteral("xy1")))
        return QStringLiteral("xy%1").arg(ex.code(ex.bank.numero));
    return QStringLiteral("Com%1").arg(ex.categoria());
}

// Answers one step right, the clock moving on first, or presses VIA at once.
void answerRight(Exercise &ex, double seconds)
{
    const QString press = rightPress(ex);
    if (press != QLatin1String("VIA"))
        ex.tp.clock.advance(seconds);
    ex.click(press);
}

// Answers the first step of the word on screen wrong.
void answerWrong(Exercise &ex, double seconds)
{
    ex.tp.clock.advance(seconds);
    const QString right = rightPress(ex);
    if (right == QLatin1String("Com10") || right == QLatin1String("Com11"))
        ex.click(right == QLatin1String("Com10") ? QStringLiteral("Com11") : QStringLiteral("Com10"));
    else
        ex.click(right);
}

// Answers until the series has n answers.
void answerUntil(Exercise &ex, int n, double seconds)
{
    while (ex.state.risposte.value() < n)
        answerRight(ex, seconds);
}

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

void dropDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the grade screen showed.
struct Grade
{
    QString nuovoRecord;
    QString trecord;
};

} // namespace

class LongRunTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    // Eight simulated hours, one answer every two seconds, one in seven
    // wrong, the error report opened and closed now and then: every series is
    // graded, and no window or control is left behind. Resident memory is
    // printed; a leak shows as a growing count of widgets or objects, which
    // is checked, or in the sanitizer build.
    void eightHoursOfAnswersLeaveNothingBehind()
    {
        Exercise ex;
        const auto objects = [&ex] { return ex.form->findChildren<QObject *>().size(); };
        const double start = ex.tp.clock.now;
        int given = 0;
        const auto morningPasses = [&](double until) {
            while (ex.tp.clock.now - start < until) {
                if (++given % 7 == 0 && !ex.shown(QStringLiteral("VIA")))
                    answerWrong(ex, 2.0);
                else
                    answerRight(ex, 2.0);
                if (given % 50 == 0) {
                    ex.click(QStringLiteral("Command8"));
                    auto *report = ex.form->findChild<QWidget *>(QStringLiteral("FRM_ERRORI"));
                    QTest::mouseClick(report->findChild<QAbstractButton *>(QStringLiteral("Command1")), Qt::LeftButton);
                    ex.form->Timer1_Timer();
                    ex.tp.player.clear();
                    dropDeferredDeletes();
                }
            }
        };

        morningPasses(1800.0);
        dropDeferredDeletes();
        const qsizetype widgetsAtStart = QApplication::allWidgets().size();
        const qsizetype objectsAtStart = objects();
        const qint64 rssAtStart = residentBytes();
        const qsizetype gradesAtStart = ex.closer.risultati.size();
        const int givenAtStart = given;

        morningPasses(8 * 3600.0);
        dropDeferredDeletes();
        const qint64 rssAtEnd = residentBytes();
        qInfo("8 simulated hours, %d presses: resident memory %.2f MiB after the first half hour, %.2f MiB at the "
              "end (%+.0f KiB)",
              given, double(rssAtStart) / (1 << 20), double(rssAtEnd) / (1 << 20),
              double(rssAtEnd - rssAtStart) / 1024);

        QVERIFY(given - givenAtStart > 13000);
        QCOMPARE(QApplication::allWidgets().size(), widgetsAtStart);
        QCOMPARE(objects(), objectsAtStart);
        QVERIFY(ex.closer.risultati.size() - gradesAtStart >= (given - givenAtStart) / 21);
        ex.form->Timer1_Timer();
        QCOMPARE(ex.text(QStringLiteral("Lbclock")), QString::number(static_cast<int>(ex.tp.clock.now - start)));
    }

    // The clock and the series time are differences of a monotonic clock:
    // a run that passes midnight, or a series of nine hours or more, shows and
    // records right times, and the record stays within 16 bits.
    void timesStayRightAcrossMidnightAndLongSeries_data()
    {
        QTest::addColumn<double>("start");       // clock reading at the first VIA
        QTest::addColumn<double>("pause");       // before the twentieth answer
        QTest::addColumn<QString>("nuovo");      // LbNuovoRecord after the first series
        QTest::addColumn<QString>("trecord");    // LbTrecord after the first series
        QTest::addColumn<QString>("nextRecord"); // after a second series of 40 s
        QTest::newRow("series across midnight") << 86400.0 - 45 << 0.0 << "Nuovo Record!"
                                                << "60"
                                                << "40";
        QTest::newRow("a nine-hour series") << 1000.0 << 9 * 3600.0 << ""
                                            << "200"
                                            << "40";
        QTest::newRow("a series past the 16-bit range") << 1000.0 << 20 * 3600.0 << ""
                                                        << "200"
                                                        << "40";
        QTest::newRow("a clock read after a year of uptime") << 3.2e7 << 0.0 << "Nuovo Record!"
                                                             << "60"
                                                             << "40";
    }

    void timesStayRightAcrossMidnightAndLongSeries()
    {
        QFETCH(double, start);
        QFETCH(double, pause);
        QFETCH(QString, nuovo);
        QFETCH(QString, trecord);
        QFETCH(QString, nextRecord);
        Exercise ex;
        QList<Grade> grades;
        ex.closer.whileOpen = [&grades] {
            const QWidget *grade = QApplication::activeModalWidget();
            grades.append({grade->findChild<QLabel *>(QStringLiteral("LbNuovoRecord"))->text(),
                           grade->findChild<QLabel *>(QStringLiteral("LbTrecord"))->text()});
        };
        ex.tp.clock.now = start;
        ex.startSentence(0);
        answerUntil(ex, 19, 3.0);
        ex.tp.clock.advance(pause);
        answerRight(ex, 3.0);
        QTRY_COMPARE(grades.size(), 1);
        QCOMPARE(grades[0].nuovoRecord, nuovo);
        QCOMPARE(grades[0].trecord, trecord);
        ex.form->Timer1_Timer();
        QCOMPARE(ex.text(QStringLiteral("Lbclock")), QString::number(static_cast<int>(60 + pause)));

        answerUntil(ex, 19, 2.0);
        answerRight(ex, 2.0);
        QTRY_COMPARE(grades.size(), 2);
        QCOMPARE(grades[1].nuovoRecord, QStringLiteral("Nuovo Record!"));
        QCOMPARE(grades[1].trecord, nextRecord);
        QCOMPARE(ex.state.temporecord, static_cast<qint16>(nextRecord.toInt()));
    }
};

QTEST_MAIN(LongRunTest)
#include "LongRunTest.moc"
