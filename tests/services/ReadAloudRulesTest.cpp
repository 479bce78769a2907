// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The read-aloud mode's switch, its silence beside a screen reader, and the
// speech thread that keeps the engine off the window thread.

#include "fakes/TestPlatform.h"
#include "services/ReadAloud.h"
#include "services/SpeechThread.h"
#include "services/VoiceEngine.h"

#include <QMutex>
#include <QTest>
#include <QThread>

namespace {

// What the speech thread did with its engine, as seen from the test.
struct EngineLog
{
    QMutex mutex;
    int opened = 0;
    QThread *openedOn = nullptr;
    QThread *closedOn = nullptr;
    QStringList spoken;
    QThread *spokenOn = nullptr;
};

class LoggingEngine final : public VoiceEngine
{
public:
    explicit LoggingEngine(EngineLog &log) : m_log(log) {}
    ~LoggingEngine() override
    {
        const QMutexLocker lock(&m_log.mutex);
        m_log.closedOn = QThread::currentThread();
    }
    void speak(const QString &text) override
    {
        const QMutexLocker lock(&m_log.mutex);
        m_log.spoken << text;
        m_log.spokenOn = QThread::currentThread();
    }

private:
    EngineLog &m_log;
};

SpeechThread::EngineFactory opener(EngineLog &log, bool available = true)
{
    return [&log, available]() -> std::unique_ptr<VoiceEngine> {
        const QMutexLocker lock(&log.mutex);
        ++log.opened;
        log.openedOn = QThread::currentThread();
        if (!available)
            return nullptr;
        return std::make_unique<LoggingEngine>(log);
    };
}

} // namespace

class ReadAloudRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void onlyLeggiSwitchesTheModeOn_data();
    void onlyLeggiSwitchesTheModeOn();
    void nothingIsSaidWhileAScreenReaderIsActive();
    void theEngineOpensAtTheFirstTextOnTheSpeechThread();
    void openingAheadOpensTheEngineOnce();
    void withoutAnEngineTheVoiceStaysSilent();
};

void ReadAloudRulesTest::onlyLeggiSwitchesTheModeOn_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("on");
    const QString program = QStringLiteral("/usr/bin/frasolino");
    QTest::newRow("no option") << QStringList{program} << false;
    QTest::newRow("--leggi") << QStringList{program, QStringLiteral("--leggi")} << true;
    QTest::newRow("among others") << QStringList{program, QStringLiteral("x"), QStringLiteral("--leggi")} << true;
    QTest::newRow("other arguments ignored")
        << QStringList{program, QStringLiteral("-leggi"), QStringLiteral("leggi")} << false;
    QTest::newRow("a different spelling") << QStringList{program, QStringLiteral("--LEGGI")} << false;
    QTest::newRow("the program's own name") << QStringList{QStringLiteral("--leggi")} << false;
}

void ReadAloudRulesTest::onlyLeggiSwitchesTheModeOn()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, on);
    QCOMPARE(ReadAloud::requested(arguments), on);
}

// Whether a screen reader is active is asked at each text: the voice falls
// silent when one starts and speaks again when it stops.
void ReadAloudRulesTest::nothingIsSaidWhileAScreenReaderIsActive()
{
    RecordingSpeech voice;
    bool screenReader = true;
    ReadAloud readAloud(&voice, [&] { return screenReader; });
    const QStringList words{QStringLiteral("Il   "), QStringLiteral("cane  "), QStringLiteral("corre.")};
    readAloud.newSentence(words, 1);
    readAloud.wordMarked(2);
    readAloud.repeat();
    QCOMPARE(voice.texts, QStringList());

    screenReader = false;
    readAloud.repeat();
    readAloud.wordMarked(3);
    QCOMPARE(voice.texts,
             (QStringList{QStringLiteral("Il cane corre. Parola da classificare: cane"), QStringLiteral("corre")}));
}

// No thread and no engine until the first text; then one engine, opened,
// used and closed on a thread that is not the caller's, every text in order.
void ReadAloudRulesTest::theEngineOpensAtTheFirstTextOnTheSpeechThread()
{
    EngineLog log;
    {
        SpeechThread speech(opener(log));
        QCOMPARE(log.opened, 0);
        speech.say(QStringLiteral("uno"));
        speech.say(QStringLiteral("due"));
        QTRY_COMPARE(log.spoken.size(), 2); // QTRY waits on the result, not for a fixed time
    }
    QCOMPARE(log.opened, 1);
    QCOMPARE(log.spoken, (QStringList{QStringLiteral("uno"), QStringLiteral("due")}));
    QVERIFY(log.openedOn != QThread::currentThread());
    QCOMPARE(log.spokenOn, log.openedOn);
    QCOMPARE(log.closedOn, log.openedOn);
}

void ReadAloudRulesTest::openingAheadOpensTheEngineOnce()
{
    EngineLog log;
    SpeechThread speech(opener(log));
    speech.open();
    QTRY_COMPARE(log.opened, 1);
    speech.open();
    speech.say(QStringLiteral("uno"));
    QTRY_COMPARE(log.spoken.size(), 1);
    QCOMPARE(log.opened, 1);
}

void ReadAloudRulesTest::withoutAnEngineTheVoiceStaysSilent()
{
    EngineLog log;
    {
        SpeechThread speech(opener(log, false));
        speech.say(QStringLiteral("uno"));
        speech.say(QStringLiteral("due"));
        QTRY_COMPARE(log.opened, 1);
    }
    QCOMPARE(log.opened, 1); // tried once, not at every text
    QVERIFY(log.spoken.isEmpty());
    {
        SpeechThread unused(opener(log));
    }
    QCOMPARE(log.opened, 1);
}

QTEST_GUILESS_MAIN(ReadAloudRulesTest)
#include "ReadAloudRulesTest.moc"
