// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the results windows say with the button focused when they open.

#include "results/SpokenSummary.h"
#include "fakes/TestPlatform.h"
#include "results/FRM_ERRORI.h"
#include "results/classificaform.h"
#include "services/InputGate.h"
#include "state/Modulo1.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class SpokenSummaryTest : public QObject
{
    Q_OBJECT
private slots:
    void gradeSaysTheLevelAndTheBestTime_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("said");
        QTest::newRow("no stop after !") << "buono!"
                                         << ""
                                         << "buono! Tempo migliore 200 secondi.";
        QTest::newRow("stop added") << "sufficiente"
                                    << ""
                                    << "sufficiente. Tempo migliore 200 secondi.";
        QTest::newRow("trailing blank, record") << "distinto!! "
                                                << "Nuovo Record!"
                                                << "distinto!! Nuovo Record! Tempo migliore 200 secondi.";
    }
    void gradeSaysTheLevelAndTheBestTime()
    {
        QFETCH(QString, result);
        QFETCH(QString, record);
        QFETCH(QString, said);
        QCOMPARE(SpokenSummary::grade(result, record, QStringLiteral("200")), said);
    }

    void errorsSayOnlyTheRowsWithErrors()
    {
        using Rows = QList<std::pair<QString, QString>>;
        const Rows someWrong{{"Articolo", ""}, {"Nome", "2"}, {"Verbo", "0"}, {"PARTE  VARIABILE", "1"}};
        QCOMPARE(SpokenSummary::errors(someWrong), QStringLiteral("Errori: Nome 2, PARTE VARIABILE 1."));
        QCOMPARE(SpokenSummary::errors(Rows{{"Articolo", ""}, {"Nome", "0"}}), QStringLiteral("Nessun errore."));
    }

    // The windows say it on the button that has their focus.
    void windowsPutItOnTheirFocusedButton()
    {
        TestPlatform tp;
        Modulo1 state;
        state.voto = 2;
        state.temporecord = 200;
        classificaform grade(state, tp.platform, nullptr);
        QCOMPARE(grade.accessibleName(), QStringLiteral("Frasolino: livello raggiunto"));
        QCOMPARE(grade.focusWidget()->accessibleDescription(),
                 QStringLiteral("sufficiente. Tempo migliore 200 secondi."));

        // The report names its rows after the exercise screen's buttons.
        InputGate gate;
        QWidget exercise;
        for (const auto &[name, caption] : {std::pair{"Com3", "Aggettivo"}, std::pair{"Com11", "PARTE  INVARIABILE"}})
            (new QPushButton(QString::fromUtf8(caption), &exercise))->setObjectName(QString::fromUtf8(name));
        auto *report = new FRM_ERRORI(state, tp.platform, gate, &exercise);
        QCOMPARE(report->accessibleName(), QStringLiteral("Frasolino: errori"));
        report->RR(3)->setText(QStringLiteral("4"));
        report->RR(11)->setText(QStringLiteral("1"));
        SpokenSummary::describeReport(report);
        QCOMPARE(report->focusWidget()->accessibleDescription(),
                 QStringLiteral("Errori: Aggettivo 4, PARTE INVARIABILE 1."));
    }
};

QTEST_MAIN(SpokenSummaryTest)
#include "SpokenSummaryTest.moc"
