// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/TestPlatform.h"

#include "services/Audio.h"
#include "services/ClockSeededRandom.h"
#include "services/CueFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <array>
#include <cmath>

namespace {

quint32 le32(const QByteArray &bytes, int at)
{
    return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8 | quint32(quint8(bytes[at + 2])) << 16
           | quint32(quint8(bytes[at + 3])) << 24;
}

quint16 le16(const QByteArray &bytes, int at)
{
    return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8);
}

// The format of a WAV file, read from its chunks.
struct WavFormat
{
    bool riff = false;
    quint16 encoding = 0, channels = 0, bits = 0;
    quint32 rate = 0, dataBytes = 0;
    double seconds() const { return rate && channels && bits ? dataBytes / double(rate * channels * bits / 8) : 0; }
};

WavFormat readFormat(const QString &path)
{
    QFile file(path);
    WavFormat format;
    if (!file.open(QIODevice::ReadOnly))
        return format;
    const QByteArray bytes = file.readAll();
    format.riff = bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
    for (int at = 12; format.riff && at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = le32(bytes, at + 4);
        if (id == "fmt " && at + 24 <= bytes.size()) {
            format.encoding = le16(bytes, at + 8);
            format.channels = le16(bytes, at + 10);
            format.rate = le32(bytes, at + 12);
            format.bits = le16(bytes, at + 22);
        } else if (id == "data") {
            format.dataBytes = size;
        }
        at += 8 + int(size + (size & 1));
    }
    return format;
}

} // namespace

class AudioTest : public QObject
{
    Q_OBJECT

private slots:
    void cueNameBecomesFileInSuoniOfTheProgramFolder();
    void programFolderIsTheExecutablesByDefault();
    void everyCueHasItsRecordingBesideTheBuiltProgram();
    void rightAnswerDrawPicksTheRecording_data();
    void rightAnswerDrawPicksTheRecording();
    void rightAnswerRecordingsAreEquallyLikely();
};

void AudioTest::cueNameBecomesFileInSuoniOfTheProgramFolder()
{
    TestPlatform test;
    for (const QString &name : cue::all) {
        test.audio.suona(name);
        QCOMPARE(test.player.paths.last(), QDir::toNativeSeparators("/frasolino-test/suoni/" + name + ".wav"));
        QCOMPARE(test.audio.percorso(name), test.player.paths.last());
    }
    // A cue without a recording is asked for like any other; the player is
    // the one that stays silent.
    test.audio.suona(QStringLiteral("mancante"));
    QCOMPARE(test.player.cues().last(), QStringLiteral("mancante"));
}

void AudioTest::programFolderIsTheExecutablesByDefault()
{
    RecordingCuePlayer player;
    ScriptedRandom random;
    Audio audio(player, random);
    QCOMPARE(audio.percorso(QStringLiteral("conga")),
             QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/suoni/conga.wav"));
}

// The build puts the ten recordings in suoni beside its programs, and
// nothing else: every name the program plays has its file, every file is
// played. 16-bit PCM, mono, 22,050 or 44,100 Hz, none longer than 4 s.
void AudioTest::everyCueHasItsRecordingBesideTheBuiltProgram()
{
    RecordingCuePlayer player;
    ScriptedRandom random;
    Audio audio(player, random);
    QStringList names(cue::all.begin(), cue::all.end());
    QStringList files = QDir(QCoreApplication::applicationDirPath() + "/suoni").entryList(QDir::Files);
    for (QString &file : files)
        file.chop(file.endsWith(".wav") ? 4 : 0);
    names.sort();
    files.sort();
    QCOMPARE(files, names);
    for (const QString &name : cue::all) {
        const WavFormat format = readFormat(audio.percorso(name));
        QVERIFY2(format.riff, qPrintable(name));
        QCOMPARE(format.encoding, quint16(1));
        QCOMPARE(format.channels, quint16(1));
        QCOMPARE(format.bits, quint16(16));
        QVERIFY2(format.rate == 22050 || format.rate == 44100, qPrintable(name));
        QVERIFY2(format.seconds() > 0.2 && format.seconds() <= 4.0, qPrintable(name));
        // How long the player takes each to sound, the closing one before
        // the program ends.
        const std::filesystem::path path = audio.percorso(name).toStdWString();
        QCOMPARE(cueLength(path), std::chrono::milliseconds(std::lround(format.seconds() * 1000)));
    }
    QCOMPARE(cueLength(audio.percorso(QStringLiteral("mancante")).toStdWString()), std::nullopt);
}

void AudioTest::rightAnswerDrawPicksTheRecording_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("cue");
    QTest::newRow("0") << 0.0 << "esatto";
    QTest::newRow("just below 0.2") << 0.19999 << "esatto";
    QTest::newRow("0.2") << 0.2 << "esatto2";
    QTest::newRow("0.4") << 0.4 << "esatto3";
    QTest::newRow("0.6") << 0.6 << "esatto4";
    QTest::newRow("just below 0.8") << 0.79999 << "esatto4";
    QTest::newRow("0.8") << 0.8 << "esatto5";
    QTest::newRow("just below 1") << 0.999999 << "esatto5";
    QTest::newRow("1, which no draw should give") << 1.0 << "esatto5";
}

// n = 1 + the integer part of r x 5, after reseeding from the clock.
void AudioTest::rightAnswerDrawPicksTheRecording()
{
    QFETCH(double, draw);
    QFETCH(QString, cue);
    TestPlatform test;
    test.random.script = {draw};
    test.audio.suonaesatto(QStringLiteral("esatto"));
    QCOMPARE(test.player.cues(), QStringList{cue});
    QCOMPARE(test.random.seeds, 1);
    QVERIFY(test.random.script.empty());
}

// With the real generator, reseeded from the clock before every draw as the
// program does, over many right answers all five recordings occur as often
// as chance allows. The bound (chi-square with 4 degrees of freedom above
// 60, a chance of about 3e-12) cannot be crossed by a fair choice, while a
// choice that misses one recording scores in the thousands.
void AudioTest::rightAnswerRecordingsAreEquallyLikely()
{
    RecordingCuePlayer player;
    ClockSeededRandom random;
    Audio audio(player, random, QStringLiteral("/frasolino-test"));
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i)
        audio.suonaesatto(QStringLiteral("esatto"));
    const QStringList names = player.cues();
    const QStringList five(cue::rightAnswer.begin(), cue::rightAnswer.end());
    std::array<int, 5> counts{};
    for (const QString &name : names) {
        const auto n = five.indexOf(name);
        QVERIFY2(n >= 0, qPrintable(name));
        ++counts[std::size_t(n)];
    }
    const double expected = draws / 5.0;
    double chiSquare = 0;
    for (const int c : counts)
        chiSquare += (c - expected) * (c - expected) / expected;
    QVERIFY2(chiSquare < 60, qPrintable(QStringLiteral("chi-square %1, counts %2 %3 %4 %5 %6")
                                            .arg(chiSquare)
                                            .arg(counts[0])
                                            .arg(counts[1])
                                            .arg(counts[2])
                                            .arg(counts[3])
                                            .arg(counts[4])));
}

QTEST_GUILESS_MAIN(AudioTest)
#include "AudioTest.moc"
