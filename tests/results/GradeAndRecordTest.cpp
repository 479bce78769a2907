// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/Levels.h"
#include "results/Record.h"

#include <QTest>

// The grade of a series, the level table and the best-time arithmetic,
// without any widget.
class GradeAndRecordTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order they are declared. A slot ending in _data fills a
    // table first, and the slot of the same name without that ending then runs once for each row.
    void gradeFallsOneStepPerWrongAnswerDownToOne_data();
    void gradeFallsOneStepPerWrongAnswerDownToOne();
    void eachGradeHasItsLevel_data();
    void eachGradeHasItsLevel();
    void otherGradesHaveNoLevel();
    void recordIsCutToTenthsThenRoundedHalfToEven_data();
    void recordIsCutToTenthsThenRoundedHalfToEven();
    void onlyAnErrorFreeSeriesStrictlyFasterSetsTheRecord_data();
    void onlyAnErrorFreeSeriesStrictlyFasterSetsTheRecord();
};

void GradeAndRecordTest::gradeFallsOneStepPerWrongAnswerDownToOne_data()
{
    // The grade starts at 5 and loses one per wrong answer, so 3 wrong give 5 - 3 = 2.
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("voto");
    // A count below zero must not lift the grade above 5, because 6 has a meaning of its own.
    QTest::newRow("below zero") << -1 << 5;
    QTest::newRow("none") << 0 << 5;
    QTest::newRow("one") << 1 << 4;
    QTest::newRow("two") << 2 << 3;
    QTest::newRow("three") << 3 << 2;
    QTest::newRow("four") << 4 << 1;
    // Plain subtraction would give 5 - 5 = 0 here, so this row and the next pin the lower limit of
    // 1.
    QTest::newRow("five") << 5 << 1;
    QTest::newRow("every answer wrong") << 20 << 1;
}

void GradeAndRecordTest::gradeFallsOneStepPerWrongAnswerDownToOne()
{
    QFETCH(int, wrong);
    QFETCH(int, voto);
    QCOMPARE(gradeForWrongAnswers(wrong), voto);
}

void GradeAndRecordTest::eachGradeHasItsLevel_data()
{
    QTest::addColumn<int>("voto");
    QTest::addColumn<QString>("resultText");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QString>("rowLabel");
    QTest::addColumn<QString>("dots");
    // These colours have a zero alpha byte and are compared as whole numbers. A table entry built
    // with qRgb(), which sets alpha to 255, would not match.
    QTest::newRow("5") << 5 << "ottimo!!!" << QRgb(0xFFFF00) << "OTTIMO"
                       << "ShOttimo";
    // The blank after the exclamation marks belongs to the expected text, since the comparison is
    // exact.
    QTest::newRow("4") << 4 << "distinto!! " << QRgb(0x00C000) << "DISTINTO"
                       << "ShDistinto";
    QTest::newRow("3") << 3 << "buono!" << QRgb(0x80FF80) << "BUONO"
                       << "ShBuono";
    QTest::newRow("2") << 2 << "sufficiente" << QRgb(0xC0FFFF) << "SUFFICIENTE"
                       << "ShSufficiente";
    QTest::newRow("1") << 1 << "occorre esercitarsi" << QRgb(0xFF8080) << "OCCORRE ESERCITARSI"
                       << "ShOccorre";
}

void GradeAndRecordTest::eachGradeHasItsLevel()
{
    QFETCH(int, voto);
    QFETCH(QString, resultText);
    QFETCH(QRgb, colour);
    QFETCH(QString, rowLabel);
    QFETCH(QString, dots);
    const Level *level = levelForVoto(voto);
    // A failed QVERIFY leaves the function, so the pointer is not followed when the grade has no
    // level.
    QVERIFY(level);
    QCOMPARE(QString::fromUtf8(level->resultText), resultText);
    QCOMPARE(level->colour, colour);
    QCOMPARE(QString::fromUtf8(level->rowLabelText), rowLabel);
    QCOMPARE(QString::fromUtf8(level->dotsName), dots);
    // Every row label ends where the others do, left of the first dot.
    QCOMPARE(level->rowLabelLeft + level->rowLabelWidth, rowLabelRight);
    QVERIFY(rowLabelRight < firstDotLeft);
}

// 6 is the grade screen opened from the error report; 0 a grade never set.
void GradeAndRecordTest::otherGradesHaveNoLevel()
{
    QCOMPARE(levelForVoto(6), nullptr);
    QCOMPARE(levelForVoto(0), nullptr);
}

void GradeAndRecordTest::recordIsCutToTenthsThenRoundedHalfToEven_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("record");
    QTest::newRow("150.46 cut to 150.4") << 150.46 << 150;
    // The cut drops the hundredths first: 94.95 becomes 94.9, and that rounds to 95.
    QTest::newRow("94.95 cut to 94.9, rounds up") << 94.95 << 95;
    QTest::newRow("95.5 half to even 96") << 95.5 << 96;
    // Rounding halves upwards would give 95; together with the row above, this pins the tie going
    // to the even neighbour.
    QTest::newRow("94.5 half to even 94") << 94.5 << 94;
    // Here the cut changes the result: 94.59 rounded directly would be 95, but cut to 94.5 it is a
    // tie and goes to 94.
    QTest::newRow("94.59 cut to 94.5, half to even 94") << 94.59 << 94;
    QTest::newRow("93.55 cut to 93.5, half to even 94") << 93.55 << 94;
    QTest::newRow("94.6 rounds up") << 94.6 << 95;
    QTest::newRow("whole seconds stay") << 120.0 << 120;
    QTest::newRow("199.96 cut to 199.9 rounds to 200") << 199.96 << 200;
    QTest::newRow("instant series") << 0.04 << 0;
}

void GradeAndRecordTest::recordIsCutToTenthsThenRoundedHalfToEven()
{
    QFETCH(double, seconds);
    QFETCH(int, record);
    // The cast gives both sides the same type, which QCOMPARE needs.
    QCOMPARE(int(recordSeconds(seconds)), record);
}

void GradeAndRecordTest::onlyAnErrorFreeSeriesStrictlyFasterSetsTheRecord_data()
{
    QTest::addColumn<int>("voto");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("recordBefore");
    QTest::addColumn<bool>("nuovoRecord");
    QTest::addColumn<int>("recordAfter");
    QTest::newRow("first error-free series, 150.46 s") << 5 << 150.46 << 200 << true << 150;
    QTest::newRow("exactly 200 s") << 5 << 200.0 << 200 << false << 200;
    QTest::newRow("over 200 s") << 5 << 321.7 << 200 << false << 200;
    // The time is compared before it is rounded: 94.95 is below 95 and counts as a record,
    // although the stored value stays 95.
    QTest::newRow("94.95 s against 95: new, again 95") << 5 << 94.95 << 95 << true << 95;
    QTest::newRow("equal to the record") << 5 << 95.0 << 95 << false << 95;
    QTest::newRow("199.96 s: new, yet still 200") << 5 << 199.96 << 200 << true << 200;
    QTest::newRow("one error, however fast") << 4 << 10.0 << 200 << false << 200;
    QTest::newRow("four errors, however fast") << 1 << 10.0 << 200 << false << 200;
    // Since 6 is above 5, a test for "at least 5" would wrongly accept this row; only a grade of
    // exactly 5 may set a record.
    QTest::newRow("viewing from the report") << 6 << 10.0 << 200 << false << 200;
}

void GradeAndRecordTest::onlyAnErrorFreeSeriesStrictlyFasterSetsTheRecord()
{
    QFETCH(int, voto);
    QFETCH(double, seconds);
    QFETCH(int, recordBefore);
    QFETCH(bool, nuovoRecord);
    QFETCH(int, recordAfter);
    // The table holds int, so the old record is narrowed explicitly; the values used here, 200 at
    // most, fit in 16 bits.
    const RecordUpdate update = updateRecord(voto, seconds, qint16(recordBefore));
    QCOMPARE(update.newRecord, nuovoRecord);
    QCOMPARE(int(update.temporecord), recordAfter);
}

// Nothing here needs a widget, so the test runs on a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(GradeAndRecordTest)
#include "GradeAndRecordTest.moc"
