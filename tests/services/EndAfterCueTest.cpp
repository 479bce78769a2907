// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/EndAfterCue.h"
#include "services/CuePlayer.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <thread>

namespace {

// Says that it is quiet only when the test makes it, from a thread of its own
// as a real player does.
class WaitingCuePlayer final : public CuePlayer
{
public:
    void play(const QString &) override {}
    void whenQuiet(std::function<void()> done) override { m_done = std::move(done); }
    bool waitedFor() const { return bool(m_done); }
    void becomeQuiet() { std::thread(m_done).join(); }

private:
    std::function<void()> m_done;
};

// The status the program's event loop ends with, or -1 if it has not ended
// after a minute: far beyond any machine's load, so -1 means it never would.
int statusOfTheLoop(const std::function<void()> &meanwhile = {})
{
    QTimer::singleShot(
        0, qApp, meanwhile ? meanwhile : [] {});
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    safety.start(std::chrono::minutes(1));
    return QCoreApplication::exec();
}

} // namespace

class EndAfterCueTest : public QObject
{
    Q_OBJECT

private slots:
    void windowsGoAtOnceAndTheProgramWhenTheCueHasSounded();
    void aPlayerThatNeverSaysQuietEndsItAfterTheBound();
};

void EndAfterCueTest::windowsGoAtOnceAndTheProgramWhenTheCueHasSounded()
{
    QWidget exercise, report;
    exercise.show();
    report.show();
    WaitingCuePlayer player;
    endAfterCue(player, std::chrono::hours(1));
    QVERIFY(!exercise.isVisible());
    QVERIFY(!report.isVisible());
    QVERIFY(player.waitedFor());
    bool quiet = false;
    QCOMPARE(statusOfTheLoop([&] {
                 quiet = true;
                 player.becomeQuiet();
             }),
             0);
    QVERIFY2(quiet, "the program ended before the cue had sounded");
}

void EndAfterCueTest::aPlayerThatNeverSaysQuietEndsItAfterTheBound()
{
    WaitingCuePlayer player;
    endAfterCue(player, std::chrono::milliseconds(20));
    QCOMPARE(statusOfTheLoop(), 0);
}

QTEST_MAIN(EndAfterCueTest)
#include "EndAfterCueTest.moc"
