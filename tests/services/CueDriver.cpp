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
// <steady clock at the call, microseconds>", and at the end
// "fine <microseconds spent closing the player> <peak resident memory, kB>".
#include "services/Audio.h"
#include "services/ClockSeededRandom.h"
#include "services/SystemCuePlayer.h"

#include <QCoreApplication>
#include <QStringList>

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The program folder whose suoni/ is played; by default this program's.
    const QStringList args = QCoreApplication::arguments();
    const QString folder = args.size() > 1 ? args.at(1) : QString();

    ClockSeededRandom random;
    auto player = makeSystemCuePlayer();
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
    std::cout << "fine " << closing << ' ' << peakResidentKilobytes() << std::endl;
    return 0;
}
