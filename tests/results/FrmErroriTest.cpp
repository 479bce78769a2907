// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/TestPlatform.h"
#include "results/FRM_ERRORI.h"
#include "services/FilledCircle.h"
#include "services/InputGate.h"
#include "state/Modulo1.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The captions of the exercise screen's buttons Com1 .. Com11, blanks and all.
const QStringList buttonCaptions{
    QStringLiteral("Articolo"),
    QStringLiteral("Nome"),
    QStringLiteral("Aggettivo"),
    QStringLiteral("Pronome"),
    QStringLiteral("Verbo"),
    QStringLiteral("Avverbio  e locuzione avv."),
    QStringLiteral("Preposizione  e locuzione prep."),
    QStringLiteral("Congiunzione  e locuzione cong."),
    QStringLiteral("Esclamazione  e locuzione escl."),
    QStringLiteral("PARTE VARIABILE"),
    QStringLiteral("PARTE  INVARIABILE"),
};

// Stands in for the exercise screen: the report only reads its buttons.
class FakeExerciseScreen : public QWidget
{
public:
    // Object names count from 1 and the list from 0, so Com1 takes buttonCaptions[0] and Com11
    // takes buttonCaptions[10]. The buttons are children of the screen and are deleted with it.
    FakeExerciseScreen()
    {
        for (int k = 1; k <= buttonCaptions.size(); ++k) {
            auto *button = new QPushButton(buttonCaptions[k - 1], this);
            button->setObjectName(QStringLiteral("Com%1").arg(k));
        }
    }
};

} // namespace

// The error report opened beside a (fake) exercise screen.
class FrmErroriTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rowNamesAreTheButtonsCaptionsWithTheirBlanks();
    void eachCountStandsInItsKindsRow_data();
    void eachCountStandsInItsKindsRow();
    void countsStayAsWrittenUntilTheNextMostraErrori();
    void isAModelessWindowBesideTheExerciseScreen();
    void chiudiFinestraUnloadsIt();
    void mostraClassificaShowsTheStandingsWithoutGrading();
    void buttonsAreReachedByTab();

private:
    // What the exercise screen's "mostra errori" writes into the report.
    void mostraErrori();
    QLabel *rowName(int k) const;

    std::unique_ptr<TestPlatform> m_test;
    InputGate m_gate;
    std::unique_ptr<FakeExerciseScreen> m_exercise;
    Modulo1 m_state;
    // The exercise screen owns the report. A QPointer turns null by itself when the report is
    // deleted, which lets the tests see that it has closed without touching a dead object.
    QPointer<FRM_ERRORI> m_report;
};

// The exercise screen must exist before the report, which gets it as its parent and takes its row
// names from the buttons. cleanup() has already destroyed the previous pair, so replacing the
// platform first leaves no report using the old one.
void FrmErroriTest::init()
{
    m_test = std::make_unique<TestPlatform>();
    m_exercise = std::make_unique<FakeExerciseScreen>();
    m_state = Modulo1{};
    m_state.temporecord = 200;
    m_report = new FRM_ERRORI(m_state, m_test->platform, m_gate, m_exercise.get());
}

void FrmErroriTest::cleanup()
{
    m_exercise.reset(); // and the report with it, if still open
    // Holds after every test: the report was either closed by the test itself or deleted with its
    // parent just above.
    QVERIFY(m_report.isNull());
}

// Copies the counts as text at this moment, so later wrong answers don't reach the report until it
// is called again. Cell 0 of errorivoce has no row and is skipped.
void FrmErroriTest::mostraErrori()
{
    for (int k = 1; k <= FRM_ERRORI::rowCount; ++k)
        m_report->RR(k)->setText(m_state.errorivoce[k].text());
}

QLabel *FrmErroriTest::rowName(int k) const
{
    return m_report->findChild<QLabel *>(QStringLiteral("Lberrori%1").arg(k));
}

void FrmErroriTest::rowNamesAreTheButtonsCaptionsWithTheirBlanks()
{
    for (int k = 1; k <= FRM_ERRORI::rowCount; ++k) {
        // Compared exactly, so the double blanks in captions such as "PARTE  INVARIABILE" must
        // survive the copy.
        QCOMPARE(rowName(k)->text(), buttonCaptions[k - 1]);
        // The whole name shows: the label has grown to its text.
        QCOMPARE(rowName(k)->size(), rowName(k)->sizeHint());
        QVERIFY(m_report->rect().contains(rowName(k)->geometry()));
    }
    // Indices 0 and 12 lie just outside the rows 1 to 11 and must give null, not a neighbouring
    // row.
    QCOMPARE(m_report->RR(0), nullptr);
    QCOMPARE(m_report->RR(12), nullptr);
}

// Each number in charged is one wrong answer, and repeats add up: {10, 10} must read "2" in the
// tenth row. In the last data row three charges to cell 2 give "3" there, and the single 9 gives
// "1" in the ninth. Cells never charged must stay blank and not show a zero.
void FrmErroriTest::eachCountStandsInItsKindsRow_data()
{
    QTest::addColumn<QList<int>>("charged"); // errorivoce cells, one entry per wrong answer
    QTest::addColumn<QStringList>("counts"); // RR(1) .. RR(11)
    const QString e;
    QTest::newRow("no wrong answer yet") << QList<int>{} << QStringList{e, e, e, e, e, e, e, e, e, e, e};
    // "Pronome" pressed on an article is charged to the article.
    QTest::newRow("wrong Pronome on an article") << QList<int>{1} << QStringList{"1", e, e, e, e, e, e, e, e, e, e};
    QTest::newRow("two wrong PARTE VARIABILE") << QList<int>{10, 10} << QStringList{e, e, e, e, e, e, e, e, e, "2", e};
    QTest::newRow("wrong PARTE  INVARIABILE") << QList<int>{11} << QStringList{e, e, e, e, e, e, e, e, e, e, "1"};
    QTest::newRow("noun steps and a wrong part of speech on a noun")
        << QList<int>{2, 2, 2, 9} << QStringList{e, "3", e, e, e, e, e, e, "1", e, e};
}

void FrmErroriTest::eachCountStandsInItsKindsRow()
{
    QFETCH(QList<int>, charged);
    QFETCH(QStringList, counts);
    // All charges have to be made before mostraErrori(), because the report keeps only the text
    // written by that call.
    for (int cell : charged)
        m_state.errorivoce[cell].add();
    mostraErrori();
    for (int k = 1; k <= FRM_ERRORI::rowCount; ++k) {
        QLabel *count = m_report->RR(k);
        QCOMPARE(count->text(), counts[k - 1]);
        // The count reads on its own row, left of the name, and a two-digit
        // count leaves room for it.
        QVERIFY(qAbs(count->y() - rowName(k)->y()) < rowName(k)->height() / 2);
        // Measured with "99" and not with the count on show, so the room for two digits is checked
        // even in a row that is blank or holds one digit.
        QVERIFY(count->x() + count->fontMetrics().horizontalAdvance(QStringLiteral("99")) < rowName(k)->x());
    }
}

// Cell 4 stands at 1 when the counts are written and at 2 afterwards, and cell 10 gets its first
// charge only afterwards. The report must keep "1" and a blank until the second mostraErrori()
// brings the "2".
void FrmErroriTest::countsStayAsWrittenUntilTheNextMostraErrori()
{
    m_state.errorivoce[4].add();
    mostraErrori();
    m_report->show();
    m_state.errorivoce[4].add();
    m_state.errorivoce[10].add();
    m_test->clock.advance(30);
    // Hidden and shown again, as the pupil may do, it still shows the snapshot.
    m_report->hide();
    m_report->show();
    // Lets pending show and paint events run, so a refresh triggered by showing the window again
    // would be noticed.
    QCoreApplication::processEvents();
    QCOMPARE(m_report->RR(4)->text(), QStringLiteral("1"));
    QCOMPARE(m_report->RR(10)->text(), QString());
    mostraErrori();
    QCOMPARE(m_report->RR(4)->text(), QStringLiteral("2"));
}

void FrmErroriTest::isAModelessWindowBesideTheExerciseScreen()
{
    // Having a parent would normally embed the widget in the exercise screen; here the parent only
    // owns the report, which must still be a window of its own.
    QVERIFY(m_report->isWindow());
    QCOMPARE(m_report->parentWidget(), m_exercise.get());
    QCOMPARE(m_report->windowModality(), Qt::NonModal);
    QCOMPARE(m_report->windowTitle(), QStringLiteral("Form2"));
    QCOMPARE(m_report->palette().color(QPalette::Window), QColor(0xFFC0C0));
    m_exercise->show();
    m_report->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_report));
    QVERIFY(!QApplication::activeModalWidget());
    // With the report open the pupil must be able to go on answering, so the exercise screen may
    // not be disabled or blocked.
    QVERIFY(m_exercise->isEnabled());
}

void FrmErroriTest::chiudiFinestraUnloadsIt()
{
    m_report->show();
    auto *chiudi = m_report->findChild<QPushButton *>(QStringLiteral("Command1"));
    QCOMPARE(chiudi->text(), QStringLiteral("CHIUDI FINESTRA"));
    QTest::mouseClick(chiudi, Qt::LeftButton);
    // Retries while events are processed, since the deletion may come only after the click has
    // returned.
    QTRY_VERIFY(m_report.isNull());
}

// "mostra classifica": voto 6, the grade screen modal over the report,
// nothing graded; its PROSEGUI restarts the series in progress.
void FrmErroriTest::mostraClassificaShowsTheStandingsWithoutGrading()
{
    // These values would betray any grading: voto 3 would raise contabuono to 3, and it must end
    // as 6. The 7 answers and 1 error stand for a series in progress.
    m_state.voto = 3;
    m_state.contabuono = 2;
    m_state.temporecord = 150;
    m_state.risposte = 7;
    m_state.errori = 1;
    m_state.inizioserie = m_test->clock.seconds();
    // Leaves the series start 12 seconds behind the clock, so the check at the end can tell that
    // it was moved to the present.
    m_test->clock.advance(12);
    m_report->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_report));

    QStringList seen;
    // Set up before the click because a modal dialog may hold the click's handler until it closes;
    // the timer then fires inside the dialog's event loop, while the grade screen is up. If no
    // modal window is there it returns, seen stays empty and the test fails below.
    QTimer::singleShot(0, m_report, [&seen, this] {
        QWidget *grade = QApplication::activeModalWidget();
        if (!grade)
            return;
        seen << grade->objectName() << (grade->parentWidget() == m_report ? "owned by the report" : "other owner");
        for (const char *name : {"RISULTATO", "LbNuovoRecord", "LbTrecord"})
            seen << grade->findChild<QLabel *>(QString::fromUtf8(name))->text();
        // Second dot on and third off, recorded as "1" and "0", means the row shows exactly the
        // two series counted in contabuono.
        seen << QString::number(grade->findChild<FilledCircle *>(QStringLiteral("ShBuono2"))->isVisibleTo(grade))
             << QString::number(grade->findChild<FilledCircle *>(QStringLiteral("ShBuono3"))->isVisibleTo(grade));
        // Closes the grade screen from inside the callback; otherwise a blocking dialog would
        // never let the test go on.
        QTest::mouseClick(grade->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    });
    QTest::mouseClick(m_report->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    QTRY_VERIFY(!seen.isEmpty());

    QCOMPARE(seen, (QStringList{"classificaform", "owned by the report", "RISULTATO", "", "150", "1", "0"}));
    QCOMPARE(m_state.voto, 6);
    QCOMPARE(m_state.contabuono.value(), 2);
    QCOMPARE(m_state.risposte.value(), 0);
    QCOMPARE(m_state.errori.value(), 0);
    QCOMPARE(m_state.inizioserie, m_test->clock.seconds());
    QVERIFY(m_report->isVisible());
}

// Each Tab goes to whichever widget has the focus, so two presses that lead back to the first
// button show that these two are the only stops.
void FrmErroriTest::buttonsAreReachedByTab()
{
    m_report->show();
    QVERIFY(QTest::qWaitForWindowActive(m_report));
    auto *chiudi = m_report->findChild<QPushButton *>(QStringLiteral("Command1"));
    auto *classifica = m_report->findChild<QPushButton *>(QStringLiteral("Command2"));
    QCOMPARE(QApplication::focusWidget(), chiudi);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), classifica);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), chiudi);
}

QTEST_MAIN(FrmErroriTest)
#include "FrmErroriTest.moc"
