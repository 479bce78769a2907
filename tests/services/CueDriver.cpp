// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the real sound module for the sound test: reads a schedule from
// standard input and prints how long every call kept its caller.
//
//   suona <cue>     Audio::suona
//   esatto          Audio::suonaesatto("esatto")
//   pausa <ms>      lets the cue sound for a while
//
// Output, one line per call: "<command> <cue> <microseconds in the call>
// <steady clock at the call, microseconds>"; at the end, what the player
// did with the calls, in order: "ferma <steady clock>" where it stopped the
// cue that may have been playing, "avvia <cue> <steady clock>" where it asked
// the sound library to play a file, "chiuso <steady clock>" where it had let
// go of the sound server or card; and last "fine <microseconds spent closing
// the player> <peak resident memory, kB>".
#include "services/Audio.h"
#include "services/ClockSeededRandom.h"
#include "services/SystemCuePlayer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <chrono>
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
    void stopping(std::chrono::steady_clock::time_point moment) override
    {
        std::lock_guard lock(m_mutex);
        m_lines << "ferma " << microsecondsOf(moment) << '\n';
    }
    void starting(const QString &path, std::chrono::steady_clock::time_point moment) override
    {
        std::lock_guard lock(m_mutex);
        m_lines << "avvia " << QFileInfo(path).completeBaseName().toStdString() << ' ' << microsecondsOf(moment)
                << '\n';
    }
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
    std::mutex m_mutex;
    std::ostringstream m_lines;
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
    player->trace(&marks);
    Audio audio(*player, random, folder);

    std::string command;
    while (std::cin >> command) {
        if (command == "pausa") {
            int ms = 0;
            std::cin >> ms;
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            continue;
        }
        std::string cue = "esatto";
        if (command == "suona")
            std::cin >> cue;
        const auto start = std::chrono::steady_clock::now();
        if (command == "suona")
            audio.suona(QString::fromStdString(cue));
        else if (command == "esatto")
            audio.suonaesatto(QStringLiteral("esatto"));
        else
            return 2;
        std::cout << command << ' ' << cue << ' ' << microsecondsSince(start) << ' ' << microsecondsOf(start)
                  << std::endl;
    }
    const auto start = std::chrono::steady_clock::now();
    player.reset();
    const long long closing = microsecondsSince(start);
    std::cout << marks.lines() << "fine " << closing << ' ' << peakResidentKilobytes() << std::endl;
    return 0;
}
