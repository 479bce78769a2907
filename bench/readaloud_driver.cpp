// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What read-aloud mode costs the window thread at a right answer that moves
// the mark. Three exercise screens on the fake platform, answered by
// the same scripted pupil, one after the other: one without the voice, one whose voice only
// records the text (the words made into a text), one with the program's
// speech thread in front of an engine that drops the text (the text handed
// to the thread as well). The engine's own work is on its thread and is not
// counted. Prints the median window-thread CPU per answer of each, as
// "@readaloud.<screen>-cpu.us <median> <answers>" lines and a summary.
//
//   frasolino-bench-readaloud [--answers N]   (QT_QPA_PLATFORM=offscreen will do)

#include "ScriptedPupil.h"
#include "probe/Report.h"

#include "exercise/FormB.h"
#include "fakes/TestPlatform.h"
#include "services/ApplicationSetup.h"
#include "services/ReadAloud.h"
#include "services/SpeechThread.h"
#include "services/VoiceEngine.h"
#include "state/Modulo1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QEventLoop>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// The calling thread's CPU time to the nanosecond: the answer handler is far
// shorter than the scheduler's tick, by which the usage counters move.
double threadCpuUs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

class DroppingEngine final : public VoiceEngine
{
public:
    void speak(const QString &) override {}
};

struct Screen
{
    explicit Screen(Speech *speech)
    {
        fake.platform.speech = speech;
        form = std::make_unique<FormB>(state, fake.platform);
        form->show();
        pupil = std::make_unique<ScriptedPupil>(*form, state);
    }

    // Presses the next button; returns the window thread's CPU from the press
    // to the answer's outcome on screen when the press was an answer that
    // moved the mark (to the next word or off the sentence).
    std::optional<double> answer()
    {
        QAbstractButton *button = pupil->next();
        if (!button)
            qFatal("no button to press");
        if (pupil->isVia(button)) {
            if (std::count(state.frasiusate.begin(), state.frasiusate.begin() + state.numerofrasi, 0) == 0)
                state.frasiusate.fill(0);
            button->click();
            return std::nullopt;
        }
        state.risposte = 0; // the grade screen waits for the pupil: keep it shut
        const int position = state.posizione;
        const double before = threadCpuUs();
        button->click();
        // The answer ends when its feedback timer has fired and its outcome
        // is shown, read-aloud's part included.
        QEventLoop road;
        QObject::connect(form.get(), &FormB::outcomeShown, &road, &QEventLoop::quit);
        while (form->answering())
            road.exec();
        const double used = threadCpuUs() - before;
        if (state.posizione == position && pupil->next() && !pupil->isVia(pupil->next()))
            return std::nullopt;
        return used;
    }

    TestPlatform fake;
    Modulo1 state;
    std::unique_ptr<FormB> form;
    std::unique_ptr<ScriptedPupil> pupil;
};

// The read-aloud work alone, as the screen asks for it at a moved mark, per
// call: the longest sentence of the bank told once, each of its words marked
// in turn.
double readAloudCallUs(Speech &speech, int calls)
{
    const QStringList words{QStringLiteral("Il   "),     QStringLiteral("vecchio   "), QStringLiteral("pastore  "),
                            QStringLiteral("Pietro,  "), QStringLiteral("il quale"),   QStringLiteral("conosceva  "),
                            QStringLiteral("bene"),      QStringLiteral("la    "),     QStringLiteral("montagna,  "),
                            QStringLiteral("guidava  "), QStringLiteral("ogni  "),     QStringLiteral("giorno   "),
                            QStringLiteral("il  "),      QStringLiteral("gregge "),    QStringLiteral("di"),
                            QStringLiteral("pecore"),    QStringLiteral("verso  "),    QStringLiteral("i   "),
                            QStringLiteral("pascoli "),  QStringLiteral("estivi. ")};
    ReadAloud readAloud(&speech, [] { return false; });
    readAloud.newSentence(words, 1);
    const double before = threadCpuUs();
    for (int i = 0; i < calls; ++i)
        readAloud.wordMarked(1 + i % int(words.size()));
    return (threadCpuUs() - before) / calls;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    QCommandLineParser parser;
    parser.addOption(
        {QStringLiteral("answers"), QStringLiteral("answers per screen"), QStringLiteral("n"), QStringLiteral("3000")});
    parser.process(app);
    const int answers = parser.value(QStringLiteral("answers")).toInt();

    RecordingSpeech recorder;
    SpeechThread thread([] { return std::make_unique<DroppingEngine>(); });
    struct Kind
    {
        const char *name;
        Speech *speech;
        std::vector<double> cpuUs;
    };
    std::array<Kind, 3> kinds{{{"off", nullptr, {}}, {"text", &recorder, {}}, {"voice", &thread, {}}}};
    // One screen at a time, the three in turn for a few rounds, so that the
    // machine's drift spreads over all three alike.
    constexpr int rounds = 5;
    for (int round = 0; round < rounds; ++round) {
        for (Kind &kind : kinds) {
            Screen screen(kind.speech);
            for (int i = 0; i < answers / rounds; ++i) {
                if (const auto used = screen.answer())
                    kind.cpuUs.push_back(*used);
                recorder.texts.clear();
            }
        }
    }
    for (const Kind &kind : kinds) {
        report(QStringLiteral("readaloud.%1-cpu.us").arg(QLatin1String(kind.name)),
               QStringLiteral("%1 %2").arg(median(kind.cpuUs)).arg(kind.cpuUs.size()));
    }
    const double off = median(kinds[0].cpuUs);
    const double text = median(kinds[1].cpuUs);
    const double voice = median(kinds[2].cpuUs);
    constexpr int calls = 20000;
    const double textCall = readAloudCallUs(recorder, calls);
    recorder.texts.clear();
    const double voiceCall = readAloudCallUs(thread, calls);
    report(QStringLiteral("readaloud.text-call.us"), textCall);
    report(QStringLiteral("readaloud.voice-call.us"), voiceCall);
    std::printf("read-aloud's own work at a moved mark, per call (mean of %d):\n"
                "  text made          %8.2f us\n"
                "  text handed over   %8.2f us\n",
                calls, textCall, voiceCall);
    std::printf("window-thread CPU of a right answer that moves the mark (median of %zu):\n"
                "  without read-aloud %8.1f us\n"
                "  text made          %8.1f us (+%.1f)\n"
                "  text handed over   %8.1f us (+%.1f in all)\n",
                kinds[0].cpuUs.size(), off, text, text - off, voice, voice - off);
    return 0;
}
