// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/classificaform.h"
#include "fakes/TestPlatform.h"
#include "results/Levels.h"
#include "services/FilledCircle.h"
#include "services/RectangleOutline.h"
#include "state/Modulo1.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The grade screen driven as the exercise screen and the error report drive
// it: set voto and the series start, construct it, read what it shows.
class ClassificaformTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void gradesTheSeriesByItsWrongAnswers_data();
    void gradesTheSeriesByItsWrongAnswers();
    void bestTimeFollowsTheRecordRules_data();
    void bestTimeFollowsTheRecordRules();
    void elevenSeriesAtOneLevelShowTenDots();
    void standingsShowEveryLevelsCount();
    void viewingFromTheReportGradesNothing();
    void proseguiStartsTheNextSeries();
    void textsKeepTheirDesignedLook_data();
    void textsKeepTheirDesignedLook();
    void closingAnotherWayAlsoStartsTheNextSeries_data();
    void closingAnotherWayAlsoStartsTheNextSeries();
    void rowsLineUpAndTextsFit();
    void rowsAreAnnouncedWithTheirCounts();
    void onlyProseguiTakesFocus();

private:
    // A series that began `seconds` ago ends with grade voto.
    std::unique_ptr<classificaform> endSeries(int voto, double seconds = 100.0);
    int visibleDots(const classificaform &screen, const QString &dotsName) const;
    static QLabel *label(const classificaform &screen, const char *name);

    // Rebuilt for each test because the screens keep using its clock and audio; every screen is a
    // local of its test function, so it is gone before init() replaces the platform under it.
    std::unique_ptr<TestPlatform> m_test;
    // Shared with the screen under test, which reads voto and the times from it and writes counts,
    // record and series start back; the tests set it beforehand and check it afterwards.
    Modulo1 m_state;
};

// Qt Test runs this before each test function and again before each data row, so counts, record
// and clock never carry over from one row to the next.
void ClassificaformTest::init()
{
    m_test = std::make_unique<TestPlatform>();
    m_state = Modulo1{};
    // The starting record the tests rely on: a graded series without errors must take less than
    // 200 seconds to beat it, and "200" is what the screen shows until then.
    m_state.temporecord = 200;
    m_state.maxrisposte = 20;
}

// Plays a whole series in the order the screen depends on: the start is stamped before the clock
// moves, and voto is set before construction, because the grading happens in the constructor. With
// the default 100 seconds on a fresh clock the series runs from 1000 to 1100. The screen gets no
// parent, so the returned pointer is its only owner.
std::unique_ptr<classificaform> ClassificaformTest::endSeries(int voto, double seconds)
{
    m_state.inizioserie = m_test->clock.seconds();
    m_test->clock.advance(seconds);
    m_state.risposte = 20;
    m_state.voto = voto;
    return std::make_unique<classificaform>(m_state, m_test->platform, nullptr);
}

// Returns how many dots the row shows, or -1 when a dot is missing or the visible ones have a gap,
// so a broken row can't pass for a short one. If dot 1 is hidden and dot 2 visible, the loop
// reaches i = 2 with shown still 0, and 0 differs from 1.
int ClassificaformTest::visibleDots(const classificaform &screen, const QString &dotsName) const
{
    int shown = 0;
    for (int i = 1; i <= maxDotsPerRow; ++i) {
        auto *dot = screen.findChild<FilledCircle *>(dotsName + QString::number(i));
        if (!dot)
            return -1;
        // Most tests never show the screen, and isVisible() would then be false for every dot;
        // isVisibleTo() tells whether the dot would appear once the screen does.
        if (dot->isVisibleTo(&screen)) {
            // The visible dots are always the first ones of the row.
            if (shown != i - 1)
                return -1;
            ++shown;
        }
    }
    return shown;
}

QLabel *ClassificaformTest::label(const classificaform &screen, const char *name)
{
    return screen.findChild<QLabel *>(QString::fromUtf8(name));
}

// Rows 4 and 7 expect the same level, since from four wrong answers on the grade no longer drops.
// The result texts are compared exactly, including the blank that ends "distinto!! ".
void ClassificaformTest::gradesTheSeriesByItsWrongAnswers_data()
{
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("resultText");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("dots");
    QTest::newRow("0 wrong") << 0 << "ottimo!!!" << QColor(0xFFFF00) << "ShOttimo";
    QTest::newRow("1 wrong") << 1 << "distinto!! " << QColor(0x00C000) << "ShDistinto";
    QTest::newRow("2 wrong") << 2 << "buono!" << QColor(0x80FF80) << "ShBuono";
    QTest::newRow("3 wrong") << 3 << "sufficiente" << QColor(0xC0FFFF) << "ShSufficiente";
    QTest::newRow("4 wrong") << 4 << "occorre esercitarsi" << QColor(0xFF8080) << "ShOccorre";
    QTest::newRow("7 wrong") << 7 << "occorre esercitarsi" << QColor(0xFF8080) << "ShOccorre";
}

// The result box names the level in its colour, and only that level's row
// gains a dot.
void ClassificaformTest::gradesTheSeriesByItsWrongAnswers()
{
    QFETCH(int, wrong);
    QFETCH(QString, resultText);
    QFETCH(QColor, colour);
    QFETCH(QString, dots);
    // Starting one row at 2 shows that grading adds to a counter and doesn't just set it: "2
    // wrong" must give 3 dots there, while the other rows of data must leave it at 2.
    m_state.contabuono = 2;
    const auto screen = endSeries(gradeForWrongAnswers(wrong));
    QLabel *risultato = label(*screen, "RISULTATO");
    QCOMPARE(risultato->text(), resultText);
    // A label paints its palette's Window colour only when it fills its own background, so the
    // colour check below would mean nothing without this one.
    QVERIFY(risultato->autoFillBackground());
    QCOMPARE(risultato->palette().color(QPalette::Window), colour);
    for (const Level &level : levels) {
        const QString name = QString::fromUtf8(level.dotsName);
        const int before = name == QLatin1String("ShBuono") ? 2 : 0;
        QCOMPARE(visibleDots(*screen, name), name == dots ? before + 1 : before);
        // The level holds a pointer to its counter in Modulo1; reading through it checks that the
        // stored count moved together with the dots and not only the picture.
        QCOMPARE((m_state.*level.counter).value(), name == dots ? before + 1 : before);
    }
}

void ClassificaformTest::bestTimeFollowsTheRecordRules_data()
{
    QTest::addColumn<int>("recordBefore");
    QTest::addColumn<int>("voto");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("nuovoRecord");
    QTest::addColumn<QString>("bestTime");
    QTest::newRow("first series 150.46 s") << 200 << 5 << 150.46 << "Nuovo Record!"
                                           << "150";
    QTest::newRow("200 s") << 200 << 5 << 200.0 << ""
                           << "200";
    QTest::newRow("more than 200 s") << 200 << 5 << 480.3 << ""
                                     << "200";
    QTest::newRow("record 95, then 94.95 s") << 95 << 5 << 94.95 << "Nuovo Record!"
                                             << "95";
    QTest::newRow("fast but one error") << 200 << 4 << 30.0 << ""
                                        << "200";
}

void ClassificaformTest::bestTimeFollowsTheRecordRules()
{
    QFETCH(int, recordBefore);
    QFETCH(int, voto);
    QFETCH(double, seconds);
    QFETCH(QString, nuovoRecord);
    QFETCH(QString, bestTime);
    // The column is an int because QFETCH must name the exact type of the data column; the state
    // holds the record as a qint16.
    m_state.temporecord = qint16(recordBefore);
    const auto screen = endSeries(voto, seconds);
    QCOMPARE(label(*screen, "LbNuovoRecord")->text(), nuovoRecord);
    QCOMPARE(label(*screen, "LbTrecord")->text(), bestTime);
    QCOMPARE(QString::number(m_state.temporecord), bestTime);
}

// Each round builds and destroys a screen while m_state lives on, so the count grows from 1 to 10
// and the eleventh series must leave both the row and the counter at 10.
void ClassificaformTest::elevenSeriesAtOneLevelShowTenDots()
{
    for (int series = 1; series <= 11; ++series) {
        const auto screen = endSeries(3);
        QCOMPARE(visibleDots(*screen, QStringLiteral("ShBuono")), qMin(series, maxDotsPerRow));
    }
    QCOMPARE(m_state.contabuono.value(), 10);
}

// Each row shows as many dots as its counter, also a full one beside an
// empty one, and a counter never written shows none.
void ClassificaformTest::standingsShowEveryLevelsCount()
{
    m_state.contaottimo = 10;
    m_state.contadistinto = 3;
    // A counter written as 0 must look the same as contabuono and contaoccorre, which this test
    // never writes.
    m_state.contasufficiente = 0;
    // voto 6 opens the screen for viewing only, so the counts set above are shown without one
    // being added.
    const auto screen = endSeries(6);
    QCOMPARE(visibleDots(*screen, QStringLiteral("ShOttimo")), 10);
    QCOMPARE(visibleDots(*screen, QStringLiteral("ShDistinto")), 3);
    QCOMPARE(visibleDots(*screen, QStringLiteral("ShBuono")), 0);
    QCOMPARE(visibleDots(*screen, QStringLiteral("ShSufficiente")), 0);
    QCOMPARE(visibleDots(*screen, QStringLiteral("ShOccorre")), 0);
    auto *dot = screen->findChild<FilledCircle *>(QStringLiteral("ShDistinto1"));
    QCOMPARE(dot->colour(), QColor(0x00C000));
}

void ClassificaformTest::viewingFromTheReportGradesNothing()
{
    m_state.contaottimo = 2;
    m_state.temporecord = 120;
    // Ten seconds would easily beat the record of 120, so the unchanged record below shows that
    // voto 6 skips the time check as well as the counting.
    const auto screen = endSeries(6, 10.0);
    QLabel *risultato = label(*screen, "RISULTATO");
    QCOMPARE(risultato->text(), QStringLiteral("RISULTATO"));
    QCOMPARE(risultato->palette().color(QPalette::Window), QColor(0xFFFF80));
    QCOMPARE(visibleDots(*screen, QStringLiteral("ShOttimo")), 2);
    QCOMPARE(m_state.contaottimo.value(), 2);
    // isSet() tells a counter never written from one written as 0; a plain value check would miss
    // a stray write of zero.
    QVERIFY(!m_state.contaoccorre.isSet());
    QCOMPARE(label(*screen, "LbNuovoRecord")->text(), QString());
    QCOMPARE(label(*screen, "LbTrecord")->text(), QStringLiteral("120"));
    QCOMPARE(m_state.temporecord, qint16(120));
}

// Shown modally, as the callers show it: PROSEGUI closes it, reported once
// by finished(), with the series counters at 0 and the series timed from
// now; the run's counts per kind of question stay.
void ClassificaformTest::proseguiStartsTheNextSeries()
{
    m_state.errori = 3;
    m_state.errorivoce[2] = 2;
    m_state.errorivoce[11] = 1;
    const auto screen = endSeries(2);
    // Moves the clock while the screen is open, so the new series start (1104.5) can be told from
    // both the old start (1000) and the moment the screen was built (1100).
    m_test->clock.advance(4.5);
    auto *prosegui = screen->findChild<QPushButton *>(QStringLiteral("Command1"));
    QCOMPARE(prosegui->text(), QStringLiteral("PROSEGUI"));
    // The spy must exist before the click, since it records only signals sent after its creation.
    const QSignalSpy finished(screen.get(), &classificaform::finished);
    // open() makes the dialog modal but returns at once, where exec() would block here and the
    // click below would never be sent.
    screen->open();
    QCOMPARE(QApplication::activeModalWidget(), screen.get());
    QTest::mouseClick(prosegui, Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!screen->isVisible());
    QCOMPARE(m_state.risposte.value(), 0);
    QCOMPARE(m_state.errori.value(), 0);
    // The counters must be written as zeros, not put back to their unset state, which value()
    // alone would not reveal.
    QVERIFY(m_state.risposte.isSet() && m_state.errori.isSet());
    QCOMPARE(m_state.inizioserie, m_test->clock.seconds());
    QCOMPARE(m_state.contasufficiente.value(), 1);
    // Goes through the whole array, so a reset of the two charged cells or a stray write to
    // another one is caught.
    for (int k = 0; k < int(m_state.errorivoce.size()); ++k)
        QCOMPARE(m_state.errorivoce[k].value(), k == 2 ? 2 : k == 11 ? 1 : 0);
}

// The expected captions belong to the series the test plays, voto 3 in 100 seconds: the result
// reads "buono!", and with no record the notice stays empty and the best time stays 200.
void ClassificaformTest::textsKeepTheirDesignedLook_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour"); // invalid: the default text colour
    const QColor red(0xFF0000);
    QTest::newRow("level caption") << "Label5"
                                   << "livello raggiunto nell'ultima serie di domande" << 13.5 << false << QColor();
    QTest::newRow("result") << "RISULTATO"
                            << "buono!" << 26.25 << true << QColor(0x0000FF);
    QTest::newRow("record notice") << "LbNuovoRecord"
                                   << "" << 29.25 << true << red;
    QTest::newRow("best time caption") << "Label2"
                                       << "tempo migliore" << 12.0 << true << QColor();
    QTest::newRow("best time") << "LbTrecord"
                               << "200" << 21.75 << true << red;
    QTest::newRow("seconds caption") << "Label1"
                                     << "secondi" << 12.0 << true << red;
}

// Captions, font and text colour as designed, on a graded screen.
void ClassificaformTest::textsKeepTheirDesignedLook()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    const auto screen = endSeries(3);
    QLabel *l = screen->findChild<QLabel *>(name);
    QVERIFY(l);
    QCOMPARE(l->text(), caption);
    QCOMPARE(l->font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(l->font().pointSizeF(), points);
    QCOMPARE(l->font().bold(), bold);
    QVERIFY(!l->font().italic());
    // An invalid colour in the data stands for the application's own text colour, looked up here
    // so the test holds under whatever palette is in use.
    const QColor want = colour.isValid() ? colour : QApplication::palette().color(QPalette::WindowText);
    QCOMPARE(l->palette().color(QPalette::WindowText), want);
}

// Escape goes through the dialog's key handling and the close box through its close event; both
// rows must end in the same single finished() and the same reset as the button.
void ClassificaformTest::closingAnotherWayAlsoStartsTheNextSeries_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("close box") << false;
}

// A series must never stay stuck at twenty answers.
void ClassificaformTest::closingAnotherWayAlsoStartsTheNextSeries()
{
    QFETCH(bool, escape);
    m_state.errori = 1;
    const auto screen = endSeries(4);
    m_test->clock.advance(2.0);
    const QSignalSpy finished(screen.get(), &classificaform::finished);
    screen->open();
    if (escape)
        QTest::keyClick(screen.get(), Qt::Key_Escape);
    else
        screen->close();
    QCOMPARE(finished.count(), 1);
    QVERIFY(!screen->isVisible());
    QCOMPARE(m_state.risposte.value(), 0);
    QCOMPARE(m_state.errori.value(), 0);
    QCOMPARE(m_state.inizioserie, m_test->clock.seconds());
}

// The standings: each row label ends at one right edge, its dots start to its
// right at one left, within the label's height; the fixed-size row labels and
// the button hold their captions; everything lies inside the blue outline.
void ClassificaformTest::rowsLineUpAndTextsFit()
{
    // Full rows are the widest case for the layout. The series below is graded voto 5, so ShOttimo
    // is already at its limit and stays at ten dots.
    m_state.contaottimo = 10;
    m_state.contadistinto = 10;
    m_state.contabuono = 10;
    m_state.contasufficiente = 10;
    m_state.contaoccorre = 10;
    // 150.46 seconds beats the starting 200, so the record notice has text and its fit is measured
    // with real words.
    const auto screen = endSeries(5, 150.46);
    auto *outline = screen->findChild<RectangleOutline *>(QStringLiteral("Shape1"));
    QVERIFY(outline);
    QCOMPARE(outline->borderPixels(), 10);
    QCOMPARE(outline->colour(), QColor(0x0000FF));
    const QRect inside = outline->interior();
    const int rightEdge = label(*screen, "LbOttimo")->geometry().right();
    for (const Level &level : levels) {
        QLabel *row = label(*screen, level.rowLabelName);
        QCOMPARE(row->geometry().right(), rightEdge);
        // Row labels have a fixed size, so their text could be cut off without any change in
        // geometry; the width of the text has to be compared with the room inside the label.
        QVERIFY2(row->fontMetrics().horizontalAdvance(row->text()) <= row->contentsRect().width(), level.rowLabelName);
        for (int i = 1; i <= maxDotsPerRow; ++i) {
            auto *dot = screen->findChild<FilledCircle *>(QString::fromUtf8(level.dotsName) + QString::number(i));
            QVERIFY(dot->x() > rightEdge);
            QVERIFY(dot->geometry().top() >= row->geometry().top());
            QVERIFY(dot->geometry().bottom() <= row->geometry().bottom());
            QVERIFY(inside.contains(dot->geometry()));
        }
    }
    // These labels size themselves to their text, so size must equal sizeHint. They are held to
    // the screen's rectangle, while the dots and the button are held to the inside of the outline.
    for (const char *name : {"Label5", "RISULTATO", "LbNuovoRecord", "Label2", "LbTrecord", "Label1"}) {
        QLabel *fitted = label(*screen, name);
        QCOMPARE(fitted->size(), fitted->sizeHint());
        QVERIFY2(screen->rect().contains(fitted->geometry()), name);
    }
    auto *prosegui = screen->findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY(prosegui->sizeHint().width() <= prosegui->width());
    QVERIFY(inside.contains(prosegui->geometry()));
}

// A screen reader hears how many series each row counts.
void ClassificaformTest::rowsAreAnnouncedWithTheirCounts()
{
    m_state.contabuono = 2;
    const auto screen = endSeries(3);
    QLabel *buono = label(*screen, "LbBuono");
    QCOMPARE(buono->accessibleDescription(), QStringLiteral("BUONO: 3 serie"));
    // An accessible name would replace the label's own text for a screen reader, so the count goes
    // into the description and the name stays empty. The dot below has no text and carries the
    // whole phrase as its name.
    QVERIFY(buono->accessibleName().isEmpty());
    QCOMPARE(screen->findChild<FilledCircle *>(QStringLiteral("ShBuono1"))->accessibleName(),
             QStringLiteral("BUONO: 3 serie"));
    QCOMPARE(label(*screen, "LbOttimo")->accessibleDescription(), QStringLiteral("OTTIMO: nessuna serie"));
}

void ClassificaformTest::onlyProseguiTakesFocus()
{
    const auto screen = endSeries(5);
    screen->show();
    // Focus is given only in the active window; without this wait focusWidget() could still be
    // null.
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    auto *prosegui = screen->findChild<QPushButton *>(QStringLiteral("Command1"));
    QCOMPARE(QApplication::focusWidget(), prosegui);
    // findChildren() searches all levels, so labels, dots and outline are covered, as is any
    // widget nested inside them.
    for (QWidget *child : screen->findChildren<QWidget *>())
        if (child != prosegui)
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
    // Enter presses it.
    QTest::keyClick(prosegui, Qt::Key_Return);
    QVERIFY(!screen->isVisible());
    QCOMPARE(m_state.risposte.value(), 0);
}

QTEST_MAIN(ClassificaformTest)
#include "ClassificaformTest.moc"
