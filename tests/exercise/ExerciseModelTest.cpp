// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What every kind of answer means in every step, without a screen: one row per
// step and outcome, on a bank of two sentences made for the purpose.

#include "model/ExerciseModel.h"
#include "content/Bank.h"
#include "content/Codes.h"
#include "state/Modulo1.h"

#include <QTest>

using ExerciseModel::Outcome;
using ExerciseModel::Step;
using ExerciseModel::WordEnd;

Q_DECLARE_METATYPE(ExerciseModel::Step)

namespace {

struct Word
{
    qint16 categoria;
    qint16 tiponome = 0, animato = 0, genere = 0, numero = 0;
};

void write(Bank &bank, int f, std::initializer_list<Word> words)
{
    bank.categoria[f][0] = static_cast<qint16>(words.size());
    int p = 0;
    for (const Word &w : words) {
        ++p;
        bank.categoria[f][p] = w.categoria;
        bank.parola[f][p] = QStringLiteral("w%1 ").arg(p); // a blank, as the bank keeps words
        if (w.categoria == Categoria::Nome) {
            bank.tiponome[f][p] = w.tiponome;
            bank.animato[f][p] = w.animato;
            bank.genere[f][p] = w.genere;
            bank.numero[f][p] = w.numero;
        }
    }
}

// Sentence 0: article, noun, adverb, noun, verb. Sentence 1 ends on a noun.
// The first noun's codes change from each step to the next, so a code read
// from the step's own table instead of the next one shows.
Modulo1 fixture(int frase, int posizione, int soluzione, qint16 modo)
{
    Modulo1 s;
    write(s.bank, 0,
          {{Categoria::Articolo},
           {Categoria::Nome, TipoNome::Collettivo, Animato::Animato, Genere::Maschile, Numero::Plurale},
           {Categoria::Avverbio},
           {Categoria::Nome, TipoNome::Proprio, Animato::Inanimato, Genere::Maschile, Numero::Plurale},
           {Categoria::Verbo}});
    write(s.bank, 1,
          {{Categoria::Articolo},
           {Categoria::Nome, TipoNome::Comune, Animato::Animato, Genere::Maschile, Numero::Plurale}});
    s.numfrase = frase;
    s.posizione = posizione;
    s.soluzione = soluzione;
    s.tipoerrore = Categoria::Nome;
    s.modo = modo;
    return s;
}

// The outcome as one line, each field only where the outcome sets it.
QString describe(const Outcome &o)
{
    if (!o.accepted)
        return QStringLiteral("ignored");
    static const char *const steps[] = {"waiting", "variability", "partOfSpeech", "nounKind",
                                        "animacy", "gender",      "number",       "sentenceDone"};
    QStringList parts;
    parts << (o.right ? QStringLiteral("right") : QStringLiteral("wrong"))
          << QLatin1Char('\'') + o.feedback + QLatin1Char('\'');
    if (!o.right)
        parts << QStringLiteral("slot %1").arg(o.errorSlot);
    parts << QStringLiteral("next %1").arg(QLatin1String(steps[static_cast<int>(o.next)]));
    // The part-of-speech buttons a right first answer offers.
    const bool offersParts = o.right && o.next == Step::partOfSpeech;
    parts << (offersParts
                  ? QStringLiteral("Com %1..%2").arg(o.offered->first).arg(o.offered->first + o.offered->size - 1)
                  : QStringLiteral("no Com"));
    if (o.summary)
        parts << QStringLiteral("display%1 '%2'").arg(o.summary).arg(o.news.confirmed);
    if (o.soluzione)
        parts << QStringLiteral("soluzione %1").arg(*o.soluzione);
    if (o.tipoerrore)
        parts << QStringLiteral("tipoerrore %1").arg(*o.tipoerrore);
    if (o.wordEnd == WordEnd::nextWord)
        parts << QStringLiteral("next word at %1").arg(o.posizione);
    if (o.wordEnd == WordEnd::sentenceDone)
        parts << QStringLiteral("sentence done at %1").arg(o.posizione);
    if (o.recolourWords)
        parts << QStringLiteral("recolour");
    return parts.join(QLatin1String(", "));
}

} // namespace

class ExerciseModelTest : public QObject
{
    Q_OBJECT

private slots:
    void answerInEveryStep_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("frase");
        QTest::addColumn<int>("posizione");
        QTest::addColumn<int>("soluzione");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<QString>("outcome");
        const int complete = 0;
        const int nouns = 1;
        const int var = Risposta::ParteVariabile;
        const int invar = Risposta::ParteInvariabile;

        // Variable or invariable: a verb is variable, an adverb invariable;
        // a wrong press is charged to the pressed button's own slot.
        QTest::newRow("variable right") << Step::variability << complete << 0 << 5 << 5 << var
                                        << "right, 'Bravo !', next partOfSpeech, Com 1..5, display1 'Parte variabile'";
        QTest::newRow("invariable right")
            << Step::variability << complete << 0 << 3 << 6 << invar
            << "right, 'Bravo !', next partOfSpeech, Com 6..9, display1 'Parte invariabile'";
        QTest::newRow("variable wrong") << Step::variability << complete << 0 << 3 << 6 << var
                                        << "wrong, 'No riprova', slot 10, next variability, no Com";
        QTest::newRow("invariable wrong") << Step::variability << complete << 0 << 1 << 1 << invar
                                          << "wrong, 'No riprova', slot 11, next variability, no Com";
        QTest::newRow("no first-step button") << Step::variability << complete << 0 << 1 << 1 << 9 << "ignored";

        // Part of speech.
        QTest::newRow("noun right") << Step::partOfSpeech << complete << 0 << 2 << 2 << 2
                                    << "right, 'bravo!', next nounKind, no Com, display2 'Nome', soluzione 3, "
                                       "tipoerrore 2";
        QTest::newRow("article right: next word")
            << Step::partOfSpeech << complete << 0 << 1 << 1 << 1
            << "right, 'bravo!', next variability, no Com, display2 'Articolo', next word at 2";
        QTest::newRow("adverb right keeps its double blanks")
            << Step::partOfSpeech << complete << 0 << 3 << 6 << 6
            << "right, 'bravo!', next variability, no Com, display2 'Avverbio  e locuzione avv.', next word at 4";
        QTest::newRow("last word right: sentence done")
            << Step::partOfSpeech << complete << 0 << 5 << 5 << 5
            << "right, 'bravo!', next sentenceDone, no Com, display2 'Verbo', sentence done at 6";
        QTest::newRow("wrong: charged to the word's category")
            << Step::partOfSpeech << complete << 0 << 3 << 6 << 8
            << "wrong, 'No riprova', slot 6, next partOfSpeech, no Com";
        QTest::newRow("wrong for a noun: slot 2") << Step::partOfSpeech << complete << 0 << 2 << 2 << 3
                                                  << "wrong, 'No riprova', slot 2, next partOfSpeech, no Com";
        QTest::newRow("no part-of-speech button") << Step::partOfSpeech << complete << 0 << 1 << 1 << 10 << "ignored";

        // The noun steps, each reading the next step's code from its own table.
        QTest::newRow("kind right") << Step::nounKind << complete << 0 << 2 << 3 << 3
                                    << "right, 'bravo!', next animacy, no Com, display3 'Collettivo', soluzione 2";
        QTest::newRow("animacy right") << Step::animacy << complete << 0 << 2 << 2 << 2
                                       << "right, 'bravo!', next gender, no Com, display4 'Animato (persona)', "
                                          "soluzione 1";
        QTest::newRow("gender right") << Step::gender << complete << 0 << 2 << 1 << 1
                                      << "right, 'bravo!', next number, no Com, display5 'Maschile', soluzione 2";
        QTest::newRow("number right: the next word, whatever it is")
            << Step::number << complete << 0 << 2 << 2 << 2
            << "right, 'bravo!', next variability, no Com, display6 'Plurale', next word at 3";
        QTest::newRow("number right on the last word: sentence done")
            << Step::number << complete << 1 << 2 << 2 << 2
            << "right, 'bravo!', next sentenceDone, no Com, display6 'Plurale', sentence done at 3";
        QTest::newRow("noun step wrong: slot tipoerrore")
            << Step::gender << complete << 0 << 2 << 1 << 2 << "wrong, 'No riprova', slot 2, next gender, no Com";
        QTest::newRow("third kind button only in the kind step")
            << Step::animacy << complete << 0 << 2 << 2 << 3 << "ignored";

        // Nouns only: the next noun, the words between never asked.
        QTest::newRow("nouns only: number right, next noun")
            << Step::number << nouns << 0 << 2 << 1 << 1
            << "right, 'bravo!', next variability, no Com, display6 'Singolare', next word at 4, recolour";
        QTest::newRow("nouns only: last noun, sentence done where it is")
            << Step::number << nouns << 0 << 4 << 2 << 2
            << "right, 'bravo!', next sentenceDone, no Com, display6 'Plurale', sentence done at 4, recolour";
        QTest::newRow("nouns only: a right non-noun still moves one word")
            << Step::partOfSpeech << nouns << 0 << 1 << 1 << 1
            << "right, 'bravo!', next variability, no Com, display2 'Articolo', next word at 2";

        // No answer button on screen.
        QTest::newRow("waiting for VIA") << Step::waiting << complete << 0 << 1 << 1 << 1 << "ignored";
        QTest::newRow("sentence done") << Step::sentenceDone << complete << 0 << 5 << 5 << 5 << "ignored";
    }
    void answerInEveryStep()
    {
        QFETCH(Step, step);
        QFETCH(int, modo);
        QFETCH(int, frase);
        QFETCH(int, posizione);
        QFETCH(int, soluzione);
        QFETCH(int, pressed);
        QFETCH(QString, outcome);
        const Modulo1 state = fixture(frase, posizione, soluzione, static_cast<qint16>(modo));
        QCOMPARE(describe(ExerciseModel::answer(state, step, pressed)), outcome);
    }

    // What a screen reader or a voice is told after each kind of step: the
    // answer confirmed with the question it answered, the word newly marked,
    // and the question of the group offered now.
    void newsOfEveryKindOfStep_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("posizione");
        QTest::addColumn<int>("soluzione");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<QString>("news");
        QTest::newRow("invariable right") << Step::variability << 0 << 3 << 6 << int(Risposta::ParteInvariabile)
                                          << "'Parte invariabile' answers 'Parte variabile o invariabile'; asks "
                                             "'Avverbio, preposizione, congiunzione o esclamazione?'";
        QTest::newRow("wrong: nothing new, the same question")
            << Step::gender << 0 << 2 << 1 << 2 << "asks 'Maschile o femminile?'";
        QTest::newRow("noun named") << Step::partOfSpeech << 0 << 2 << 2 << 2
                                    << "'Nome' answers 'Parte del discorso'; asks 'Comune, proprio o collettivo?'";
        QTest::newRow("word done: the next word")
            << Step::partOfSpeech << 0 << 1 << 1 << 1
            << "'Articolo' answers 'Parte del discorso'; word 2 'w2'; asks 'Parte variabile o parte invariabile?'";
        QTest::newRow("nouns only: the next noun") << Step::number << 1 << 2 << 1 << 1
                                                   << "'Singolare' answers 'Numero'; word 4 'w4'; asks "
                                                      "'Parte variabile o parte invariabile?'";
        QTest::newRow("sentence done: no word, no question")
            << Step::partOfSpeech << 0 << 5 << 5 << 5 << "'Verbo' answers 'Parte del discorso'; asks nothing";
    }
    void newsOfEveryKindOfStep()
    {
        QFETCH(Step, step);
        QFETCH(int, modo);
        QFETCH(int, posizione);
        QFETCH(int, soluzione);
        QFETCH(int, pressed);
        QFETCH(QString, news);
        const Outcome o =
            ExerciseModel::answer(fixture(0, posizione, soluzione, static_cast<qint16>(modo)), step, pressed);
        QStringList told;
        if (!o.news.confirmed.isEmpty())
            told << QStringLiteral("'%1' answers '%2'").arg(o.news.confirmed, o.news.topic);
        if (o.news.word)
            told << QStringLiteral("word %1 '%2'").arg(o.news.word).arg(o.news.wordText);
        told << (o.offered ? QStringLiteral("asks '%1'").arg(QString::fromUtf8(o.offered->question.data()))
                           : QStringLiteral("asks nothing"));
        QVERIFY(o.news.sentence.isEmpty());
        QCOMPARE(told.join(QLatin1String("; ")), news);
    }

    // A new sentence: all 22 labels' texts, and the first word to classify,
    // in nouns-only mode the first noun, with its category expected.
    void newSentenceMarksTheFirstWordToClassify_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("soluzione");
        QTest::newRow("complete analysis") << 0 << 1 << int(Categoria::Articolo);
        QTest::newRow("nouns only") << 1 << 2 << int(Categoria::Nome);
    }
    void newSentenceMarksTheFirstWordToClassify()
    {
        QFETCH(int, modo);
        QFETCH(int, word);
        QFETCH(int, soluzione);
        const Outcome o = ExerciseModel::newSentence(fixture(0, 0, 0, static_cast<qint16>(modo)));
        QCOMPARE(o.news.sentence.size(), 22);
        QCOMPARE(o.news.sentence.first(), QStringLiteral("w1 "));
        QCOMPARE(o.news.sentence.last(), QString());
        QCOMPARE(o.posizione, word);
        QCOMPARE(o.news.word, word);
        QCOMPARE(o.news.wordText, QStringLiteral("w%1").arg(word));
        QCOMPARE(o.soluzione, std::optional<int>(soluzione));
        QCOMPARE(o.offered->question, std::string_view("Parte variabile o parte invariabile?"));
    }

    // The model reads the state and never writes it: the handler applies the
    // outcome, so a repeated wrong press gives the same outcome each time.
    void answerLeavesTheStateAlone()
    {
        const Modulo1 state = fixture(0, 2, Categoria::Nome, 0);
        const Outcome first = ExerciseModel::answer(state, Step::partOfSpeech, Categoria::Verbo);
        const Outcome again = ExerciseModel::answer(state, Step::partOfSpeech, Categoria::Verbo);
        QCOMPARE(describe(again), describe(first));
        QCOMPARE(state.posizione, 2);
        QCOMPARE(state.soluzione, int(Categoria::Nome));
        QVERIFY(!state.errori.isSet());
    }
};

QTEST_GUILESS_MAIN(ExerciseModelTest)
#include "ExerciseModelTest.moc"
