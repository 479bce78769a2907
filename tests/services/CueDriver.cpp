// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the real sound module for the sound test: reads a schedule from
// standard input and prints how long every call kept its caller.
//
//   suona <cue>     Audio::suona
//   esatto          Audio::suonaesatto("esatto")
//   pausa <ms>      lets the cue sound for a while
//   attendi         waits (at most ten seconds) until the player has asked
//                   the sound library to play a file since the last call,
//                   however long a busy machine keeps it; at once for a
//                   player that tells nothing
//
// Output, one line per call, and "attendi <microseconds waited>" for each
// wait: "<command> <cue> <microseconds in the call>
// <steady clock at the call, microseconds>", where the time in the call
// leaves out any time that the calling thread, ready to run, waited for a
// processor (as Linux counts it): the call's own work and waiting, whatever
// else keeps the machine busy. At the end, what the player
// did with the calls, in order: "ferma <steady clock> <waited>" where it
// stopped the cue that may have been playing, "avvia <cue> <steady clock>
// <waited>" where it asked the sound library to play a file (waited: how long
// the sound thread had waited for a processor so far, microseconds),
// "attesa <steady clock> <waited>" and "risposta <steady clock> <waited>"
// around each call in which it waited for the server's answer,
// "chiuso <steady clock>" where it had let go of the sound server or card; and last "fine <microseconds spent closing
// the player> <peak resident memory, kB>".
#include "services/Audio.h"
#include "services/ClockSeededRandom.h"
#include "services/SystemCuePlayer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

namespace {

long long microsecondsSince(std::chrono::steady_clock::time_point start)
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now() - start).count();
}

long long microsecondsOf(std::chrono::steady_clock::time_point moment)
{
    using namespace std::chrono;
    return duration_cast<microseconds>(moment.time_since_epoch()).count();
}

// How long this thread has waited, ready to run, for a processor so far;
// zero where the system does not tell.
std::chrono::nanoseconds waitedForProcessor()
{
    std::ifstream schedstat("/proc/thread-self/schedstat");
    long long running = 0;
    long long waiting = 0;
    if (!(schedstat >> running >> waiting))
        return {};
    return std::chrono::nanoseconds(waiting);
}

// The most memory the process has held at once, as the kernel counts it.
long long peakResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        long long kilobytes = 0;
        if (key == "VmHWM:" && status >> kilobytes)
            return kilobytes;
    }
    return -1;
}

// Kept until the end, so that printing never slows the sound thread down.
class Marks final : public CueTrace
{
public:
    void stopping(std::chrono::steady_clock::time_point moment) override { mark("ferma", moment); }
    void starting(const QString &path, std::chrono::steady_clock::time_point moment) override
    {
        std::lock_guard lock(m_mutex);
        m_lines << "avvia " << QFileInfo(path).completeBaseName().toStdString() << ' ' << microsecondsOf(moment) << ' '
                << waited() << '\n';
        ++m_started;
        m_changed.notify_all();
    }
    int started()
    {
        std::lock_guard lock(m_mutex);
        return m_started;
    }
    void waitForStartAfter(int started)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_started > started; });
    }
    void waiting(std::chrono::steady_clock::time_point moment) override { mark("attesa", moment); }
    void answered(std::chrono::steady_clock::time_point moment) override { mark("risposta", moment); }
    void closed(std::chrono::steady_clock::time_point moment) override
    {
        std::lock_guard lock(m_mutex);
        m_lines << "chiuso " << microsecondsOf(moment) << '\n';
    }
    std::string lines()
    {
        std::lock_guard lock(m_mutex);
        return m_lines.str();
    }

private:
    static long long waited()
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(waitedForProcessor()).count();
    }
    void mark(const char *kind, std::chrono::steady_clock::time_point moment)
    {
        std::lock_guard lock(m_mutex);
        m_lines << kind << ' ' << microsecondsOf(moment) << ' ' << waited() << '\n';
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::ostringstream m_lines;
    int m_started = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The program folder whose suoni/ is played; by default this program's.
    const QStringList args = QCoreApplication::arguments();
    const QString folder = args.size() > 1 ? args.at(1) : QString();

    ClockSeededRandom random;
    static Marks marks;
    auto player = makeSystemCuePlayer();
    const bool told = player->trace(&marks);
    int startedBefore = 0;
    Audio audio(*player, random, folder);

    std::string command;
    while (std::cin >> command) {
        if (command == "pausa") {
            int ms = 0;
            std::cin >> ms;
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            continue;
        }
        if (command == "attendi") {
            const auto start = std::chrono::steady_clock::now();
            if (told)
                marks.waitForStartAfter(startedBefore);
            std::cout << "attendi " << microsecondsSince(start) << std::endl;
            continue;
        }
        std::string cue = "esatto";
        if (command == "suona")
            std::cin >> cue;
        startedBefore = marks.started();
        const auto waitedBefore = waitedForProcessor();
        const auto start = std::chrono::steady_clock::now();
        if (command == "suona")
            audio.suona(QString::fromStdString(cue));
        else if (command == "esatto")
            audio.suonaesatto(QStringLiteral("esatto"));
        else
            return 2;
        const long long inCall = microsecondsSince(start);
        const long long waited =
            std::chrono::duration_cast<std::chrono::microseconds>(waitedForProcessor() - waitedBefore).count();
        std::cout << command << ' ' << cue << ' ' << std::max(0LL, inCall - waited) << ' ' << microsecondsOf(start)
                  << std::endl;
    }
    const auto start = std::chrono::steady_clock::now();
    player.reset();
    const long long closing = microsecondsSince(start);
    std::cout << marks.lines() << "fine " << closing << ' ' << peakResidentKilobytes() << std::endl;
    return 0;
}
