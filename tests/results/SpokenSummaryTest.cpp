// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the results windows say with the button focused when they open.

#include "results/SpokenSummary.h"
#include "fakes/TestPlatform.h"
#include "results/FRM_ERRORI.h"
#include "results/Record.h"
#include "results/classificaform.h"
#include "services/InputGate.h"
#include "state/Modulo1.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// The test table stores its cells as QVariant, so the struct must be known to Qt's type system
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(SpokenSummary::Grade)

class SpokenSummaryTest : public QObject
{
    Q_OBJECT
private slots:
    void gradeSaysTheLevelTheErrorsTheStandingsAndTheBestTime_data()
    {
        using Rows = QList<std::pair<QString, int>>;
        // Each row pairs a level's caption with its number of series. Rows at zero are left out of
        // the sentence, and the captions are spoken in lower case.
        const Rows none{{"OTTIMO", 0}, {"BUONO", 0}, {"OCCORRE ESERCITARSI", 0}};
        const Rows two{{"OTTIMO", 1}, {"BUONO", 1}, {"OCCORRE ESERCITARSI", 0}};
        const Rows last{{"OTTIMO", 0}, {"BUONO", 0}, {"OCCORRE ESERCITARSI", 3}};
        QTest::addColumn<SpokenSummary::Grade>("shown");
        QTest::addColumn<QString>("said");
        // "buono!" already ends in a mark, so no full stop follows it. Without a best time the
        // last sentence is dropped.
        QTest::newRow("errors, standings, no best time yet")
            << SpokenSummary::Grade{"buono!", 2, 20, "", two, std::nullopt}
            << "buono! 2 errori su 20. Classifica: ottimo 1 serie, buono 1 serie.";
        // The trailing blank of the level text must not double the space before the next sentence,
        // and a count of 1 takes the singular "errore".
        QTest::newRow("one error, stop added, trailing blank")
            << SpokenSummary::Grade{"distinto!! ", 1, 20, "", last, 150}
            << "distinto!! 1 errore su 20. Classifica: occorre esercitarsi 3 serie. Tempo migliore 150 secondi.";
        // Zero errors are said in words, and the record notice comes between the errors and the
        // standings.
        QTest::newRow("no error, new record")
            << SpokenSummary::Grade{"ottimo!!!", 0, 20, "Nuovo Record!", two, 95}
            << "ottimo!!! Nessun errore su 20. Nuovo Record! Classifica: ottimo 1 serie, buono 1 serie. "
               "Tempo migliore 95 secondi.";
        // A level text without a closing mark gets a full stop, so that it does not run into the
        // error count.
        QTest::newRow("sentence stop") << SpokenSummary::Grade{"sufficiente", 3, 20, "", last, std::nullopt}
                                       << "sufficiente. 3 errori su 20. Classifica: occorre esercitarsi 3 serie.";
        // With an empty level text and no answers, both the level and the error sentence vanish.
        // Standings that are all zero still give a sentence, so the description is not empty.
        QTest::newRow("viewing only, nothing yet")
            << SpokenSummary::Grade{"", 0, 0, "", none, std::nullopt} << "Classifica: nessuna serie.";
    }
    // The sentences in the order the pupil needs them; never a bare caption.
    void gradeSaysTheLevelTheErrorsTheStandingsAndTheBestTime()
    {
        QFETCH(SpokenSummary::Grade, shown);
        QFETCH(QString, said);
        QCOMPARE(SpokenSummary::grade(shown), said);
    }

    void errorsSayOnlyTheRowsWithErrors()
    {
        using Rows = QList<std::pair<QString, QString>>;
        // An empty text and "0" both mean no errors, so only Nome and PARTE VARIABILE remain. The
        // double blank in the caption is spoken as one.
        const Rows someWrong{{"Articolo", ""}, {"Nome", "2"}, {"Verbo", "0"}, {"PARTE  VARIABILE", "1"}};
        QCOMPARE(SpokenSummary::errors(someWrong), QStringLiteral("Errori: Nome 2, PARTE VARIABILE 1."));
        QCOMPARE(SpokenSummary::errors(Rows{{"Articolo", ""}, {"Nome", "0"}}), QStringLiteral("Nessun errore."));
    }

    // The windows say it on the button that has their focus: the grade
    // screen from the shared state, also when opened only to look.
    void windowsPutItOnTheirFocusedButton()
    {
        TestPlatform tp;
        Modulo1 state;
        state.voto = 3;
        // A best time still at its starting limit counts as none, so the first description has no
        // time sentence.
        state.temporecord = firstRecordLimit;
        state.risposte = 20;
        state.errori = 2;
        state.contaottimo = 1;
        classificaform grade(state, tp.platform, nullptr);
        QCOMPARE(grade.accessibleName(), QStringLiteral("Frasolino: livello raggiunto"));
        // focusWidget() gives the child that last asked for the focus within its window, so the
        // form need not be shown. The expected text has one buono series although only contaottimo
        // was set above.
        QCOMPARE(grade.focusWidget()->accessibleDescription(),
                 QStringLiteral("buono! 2 errori su 20. Classifica: ottimo 1 serie, buono 1 serie."));
        // Grade 6 only views the standings: risposte and errori still hold 20 and 2, yet no error
        // sentence is expected, and the buono count stays at 1.
        state.voto = 6;
        state.temporecord = 150;
        classificaform viewed(state, tp.platform, nullptr);
        QCOMPARE(viewed.focusWidget()->accessibleDescription(),
                 QStringLiteral("Classifica: ottimo 1 serie, buono 1 serie. Tempo migliore 150 secondi."));

        // The report names its rows after the exercise screen's buttons.
        InputGate gate;
        QWidget exercise;
        // The number in the object name links a button to its row: Com3 supplies the caption for
        // RR(3), Com11 the one for RR(11).
        for (const auto &[name, caption] : {std::pair{"Com3", "Aggettivo"}, std::pair{"Com11", "PARTE  INVARIABILE"}})
            (new QPushButton(QString::fromUtf8(caption), &exercise))->setObjectName(QString::fromUtf8(name));
        auto *report = new FRM_ERRORI(state, tp.platform, gate, &exercise);
        QCOMPARE(report->accessibleName(), QStringLiteral("Frasolino: errori"));
        report->RR(3)->setText(QStringLiteral("4"));
        report->RR(11)->setText(QStringLiteral("1"));
        // The rows must be filled before this call, as the description is made from the counts
        // they show.
        report->describeCounts();
        QCOMPARE(report->focusWidget()->accessibleDescription(),
                 QStringLiteral("Errori: Aggettivo 4, PARTE INVARIABILE 1."));
    }
};

// The windows are real widgets, so this test needs a full QApplication.
QTEST_MAIN(SpokenSummaryTest)
#include "SpokenSummaryTest.moc"
