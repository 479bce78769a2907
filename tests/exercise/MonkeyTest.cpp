// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pupil who presses anything, a hundred thousand times in all, half in
// each mode: the counts, the captions and the screens stay right, and the
// program never hangs. The seed of a run is printed; FRASOLINO_MONKEY_SEED and
// FRASOLINO_MONKEY_ACTIONS (per mode) replay or lengthen one.

#include "monkey/Monkey.h"
#include "content/Bank.h"
#include "exercise/FormB.h"
#include "fakes/TestPlatform.h"
#include "services/ApplicationSetup.h"
#include "state/Modulo1.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

// Aborts the test, with the seed, when an action does not return.
class Watchdog
{
public:
    Watchdog(const std::atomic<int> &done, quint64 seed)
        : m_thread([this, &done, seed] {
              std::unique_lock lock(m_mutex);
              int last = -1;
              while (!m_stop) {
                  if (done.load() == last) {
                      std::fprintf(stderr, "seed %llu: action %d has not returned for a minute\n",
                                   static_cast<unsigned long long>(seed), last);
                      std::abort();
                  }
                  last = done.load();
                  m_wake.wait_for(lock, std::chrono::seconds(60), [this] { return m_stop; });
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

quint64 fromEnvironment(const char *name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void randomPupil_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<quint64>("seed");
        QTest::newRow("complete analysis") << 0 << quint64(20261218);
        QTest::newRow("nouns only") << 1 << quint64(1812);
    }

    void randomPupil()
    {
        QFETCH(int, modo);
        QFETCH(quint64, seed);
        seed = fromEnvironment("FRASOLINO_MONKEY_SEED", seed);
        const int actions = static_cast<int>(fromEnvironment("FRASOLINO_MONKEY_ACTIONS", 50000));

        TestPlatform tp;
        Modulo1 state;
        state.modo = static_cast<qint16>(modo);
        int uscite = 0;
        FormB form(state, tp.platform);
        form.setOnExit([&uscite] { ++uscite; });
        // The clock is ticked by the monkey, on the fake clock.
        form.findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
        form.show();

        Monkey monkey(form, state, tp.clock, uscite, modo, seed);
        const Watchdog watchdog(monkey.done, seed);
        const QString failure = monkey.run(actions);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(monkey.done.load(), actions);
    }
};

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
