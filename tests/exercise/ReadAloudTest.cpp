// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the read-aloud voice says on the exercise screen, and when: scripted
// pupils on the real screen, the voice faked.

#include "ExerciseFixture.h"

#include "services/SpeechThread.h"
#include "services/VoiceEngine.h"

#include <QShortcut>

#include <algorithm>

namespace {

const QString frase0 = QStringLiteral("Le nubi sul mare sembrano delle isolette divise dalla luce.");
const QString frase1 =
    QStringLiteral("Il vecchio pastore Pietro, il quale conosceva bene la montagna, guidava ogni giorno "
                   "il gregge di pecore verso i pascoli estivi.");
const QString frase13 = QStringLiteral("L'aquila costruisce il suo nido sulle pareti rocciose delle montagne per "
                                       "difendere gli aquilotti dai predatori.");
const QString frase20 = QStringLiteral("Un colonnato circondava da tre parti la piazza.");

QString sentenceAndWord(const QString &sentence, const QString &word)
{
    return sentence + QStringLiteral(" Parola da classificare: ") + word;
}

} // namespace

class ReadAloudTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { fakeScreenReader = false; }
    void viaReadsTheSentenceThenTheWord_data();
    void viaReadsTheSentenceThenTheWord();
    void onlyAMovedMarkSaysTheNextWord();
    void nounsOnlyReadsEachNounAndNothingAtTheEnd();
    void f5ReadsTheSentenceAndTheWordAgain();
    void gradeScreenInterruptsNothingAndIsNotRead();
    void withoutTheModeThereIsNoRepeatKey();
    void aScreenReaderSilencesTheVoice();
    void aSeriesWithTheSystemVoiceEndsCleanly();
};

void ReadAloudTest::viaReadsTheSentenceThenTheWord_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("frase");
    QTest::addColumn<QString>("said");
    QTest::newRow("complete analysis") << 0 << 0 << sentenceAndWord(frase0, QStringLiteral("Le"));
    QTest::newRow("nouns only: the first noun") << 1 << 0 << sentenceAndWord(frase0, QStringLiteral("nubi"));
    QTest::newRow("elision run on, apostrophe kept") << 0 << 13 << sentenceAndWord(frase13, QStringLiteral("L'"));
}

void ReadAloudTest::viaReadsTheSentenceThenTheWord()
{
    QFETCH(int, modo);
    QFETCH(int, frase);
    QFETCH(QString, said);
    RecordingSpeech voice;
    Exercise f(modo, std::chrono::milliseconds(0), &voice);
    QVERIFY(voice.texts.isEmpty()); // the screen's load says nothing
    f.startSentence(frase);
    QCOMPARE(voice.texts, QStringList{said});
}

// Every step of a word, right or wrong, says nothing; the answer that moves
// the mark says the next word, bare of its punctuation.
void ReadAloudTest::onlyAMovedMarkSaysTheNextWord()
{
    RecordingSpeech voice;
    Exercise f(0, std::chrono::milliseconds(0), &voice);
    f.startSentence(1);
    voice.texts.clear();

    f.click(QStringLiteral("Com11")); // "Il" is variable: wrong
    QVERIFY(voice.texts.isEmpty());
    f.answerUpTo(3);
    QCOMPARE(voice.texts, (QStringList{QStringLiteral("vecchio"), QStringLiteral("pastore")}));
    voice.texts.clear();

    // The noun's six steps, with a wrong press in its animacy step.
    const QStringList presses = f.rightPresses();
    for (int i = 0; i < presses.size(); ++i) {
        if (i == 3)
            f.click(QStringLiteral("Masfem1")); // "pastore" is animate
        QCOMPARE(voice.texts, QStringList());
        f.click(presses[i]);
    }
    QCOMPARE(voice.texts, QStringList{QStringLiteral("Pietro")});
}

// Nouns only: the mark jumps from noun to noun and each is said; the closed
// sentence adds nothing, and asked again it is read without a word.
void ReadAloudTest::nounsOnlyReadsEachNounAndNothingAtTheEnd()
{
    RecordingSpeech voice;
    Exercise f(1, std::chrono::milliseconds(0), &voice);
    f.startSentence(20);
    while (f.text(QStringLiteral("gratifica")) != QLatin1String("COMPLETATA")) {
        for (const QString &press : f.rightPresses())
            f.click(press);
    }
    QCOMPARE(voice.texts, (QStringList{sentenceAndWord(frase20, QStringLiteral("colonnato")), QStringLiteral("parti"),
                                       QStringLiteral("piazza")}));

    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QTest::keyClick(f.form.get(), Qt::Key_F5);
    QCOMPARE(voice.texts.last(), frase20);
}

// F5 reads the sentence and the word now red, also from a button with the
// focus, and changes nothing on the screen.
void ReadAloudTest::f5ReadsTheSentenceAndTheWordAgain()
{
    RecordingSpeech voice;
    Exercise f(0, std::chrono::milliseconds(0), &voice);
    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QTest::keyClick(f.form.get(), Qt::Key_F5);
    QVERIFY(voice.texts.isEmpty()); // no sentence yet

    f.startSentence(1);
    f.answerUpTo(4);
    voice.texts.clear();
    const int answers = f.state.risposte.value();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    const QString again = sentenceAndWord(frase1, QStringLiteral("Pietro"));
    QCOMPARE(voice.texts, (QStringList{again, again}));
    QCOMPARE(f.state.risposte.value(), answers);
    QCOMPARE(f.state.posizione, 4);
}

// The twentieth answer ends the series on a word's last step: nothing is said
// while the grade screen is up, and the next word after it closes.
void ReadAloudTest::gradeScreenInterruptsNothingAndIsNotRead()
{
    RecordingSpeech voice;
    Exercise f(0, std::chrono::milliseconds(0), &voice);
    f.startSentence(0);
    f.click(QStringLiteral("Com10"));
    f.state.risposte = 19;
    voice.texts.clear();
    QStringList saidWhileOpen{QStringLiteral("grade screen never opened")};
    f.closer.whileOpen = [&] { saidWhileOpen = voice.texts; };
    f.click(QStringLiteral("Com1"));
    QCOMPARE(f.closer.risultati.size(), 1);
    QCOMPARE(saidWhileOpen, QStringList());
    QCOMPARE(voice.texts, QStringList{QStringLiteral("nubi")});
}

void ReadAloudTest::withoutTheModeThereIsNoRepeatKey()
{
    Exercise f;
    const QList<QShortcut *> shortcuts = f.form->findChildren<QShortcut *>();
    QVERIFY(std::none_of(shortcuts.cbegin(), shortcuts.cend(),
                         [](const QShortcut *s) { return s->key() == QKeySequence(Qt::Key_F5); }));
}

// A screen reader that starts in the middle of a sentence silences the voice
// at once; when it stops, the voice goes on with the next word.
void ReadAloudTest::aScreenReaderSilencesTheVoice()
{
    RecordingSpeech voice;
    Exercise f(0, std::chrono::milliseconds(0), &voice);
    f.startSentence(0);
    fakeScreenReader = true;
    f.answerUpTo(2);
    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QTest::keyClick(f.form.get(), Qt::Key_F5);
    fakeScreenReader = false;
    QCOMPARE(voice.texts, QStringList{sentenceAndWord(frase0, QStringLiteral("Le"))});
    f.answerUpTo(3);
    QCOMPARE(voice.texts.last(), QStringLiteral("sul"));
}

// The Windows build under Wine, which has no voice: a whole series with the
// system's engine behind the speech thread is graded, and the voice closes
// with the screen. On Linux the real run with a speech server does this.
void ReadAloudTest::aSeriesWithTheSystemVoiceEndsCleanly()
{
#ifndef Q_OS_WIN
    QSKIP("the system voice is tested with a private speech server on Linux");
#endif
    SpeechThread voice(&makeSystemVoiceEngine);
    {
        Exercise f(0, std::chrono::milliseconds(0), &voice);
        f.startSentence(1);
        while (f.closer.risultati.isEmpty()) {
            for (const QString &press : f.rightPresses())
                f.click(press);
        }
        QCOMPARE(f.closer.voto, 5);
        QTest::keyClick(f.form.get(), Qt::Key_F5);
    }
}

QTEST_MAIN(ReadAloudTest)
#include "ReadAloudTest.moc"
