// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start/Formaiuto.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Finds a button by its object name. The result is null when no child has that name, and the
// callers use it unchecked, so renaming a button breaks these tests.
QPushButton *button(Formaiuto &help, const char *name)
{
    return help.findChild<QPushButton *>(QLatin1String(name));
}

// Whether any pixel of the row band [top, bottom) left of maxX is darker than white.
bool hasInk(const QImage &image, int top, int bottom, int maxX)
{
    // The band is clamped to the image, so a band partly or wholly outside it is allowed and
    // simply finds less. A pixel counts as ink only when its grey is under 128, which leaves out
    // faint edge smoothing.
    for (int y = qMax(0, top); y < qMin(bottom, image.height()); ++y)
        for (int x = 0; x < qMin(maxX, image.width()); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

// Scans column by column, so the first dark pixel met is the leftmost of the band, whichever row
// it is in. Returns -1 for a band without ink. The rows are not clamped here and must lie inside
// the image.
int firstInkColumn(const QImage &image, int top, int bottom)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = top; y < bottom; ++y)
            if (qGray(image.pixel(x, y)) < 128)
                return x;
    return -1;
}

} // namespace

// Drives the reminder window through its two buttons and checks it in two ways: the list from
// writtenLines, and the pixels of a grabbed image. The pixel checks rely on line n filling the
// rows from (n - 1) to n times the font's line spacing, counted from the top of the window. Each
// test builds its own window, so no text carries over.
class FormaiutoTest : public QObject
{
    Q_OBJECT
private slots:
    void opensEmptyWithChiudiFocusedAndFirstInTabOrder();
    void oneLineOfTheReminder_data();
    void oneLineOfTheReminder();
    void onePressWritesTwentyFourLinesBelowTheButtons();
    void secondPressWritesAgainBelowWithoutGrowingTheWindow();
    void leadingBlanksAreDrawnAsBlanks();
    void writtenTextSurvivesBeingHiddenAndRepainted();
    void chiudiUnloadsAndNextOpeningIsEmpty();
};

void FormaiutoTest::opensEmptyWithChiudiFocusedAndFirstInTabOrder()
{
    Formaiuto help;
    help.show();
    QApplication::setActiveWindow(&help);
    // Without an active window QApplication::focusWidget() is null, and the key clicks below would
    // have no target.
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QCOMPARE(help.size(), QSize(589, 423));
    QCOMPARE(QApplication::focusWidget(), button(help, "Commandchiudi"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button(help, "Command1"));
    QCOMPARE(button(help, "Command1")->text(), QStringLiteral("MOSTRA  INFORMAZIONI"));
    QVERIFY(help.writtenLines().isEmpty());
    // Below the buttons the window is plain white.
    QVERIFY(!hasInk(help.grab().toImage(), 60, help.height(), help.width()));
    // Enter presses the focused button, as a pupil on the keyboard expects.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(help.writtenLines().size(), 24);
}

// One row for each of the 24 lines: twelve with text and, from the loop at the end, twelve empty.
// The leading blanks belong to the expected text because they make the indentation.
void FormaiutoTest::oneLineOfTheReminder_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
    QTest::newRow("5") << 5 << "Dividi le proposizioni in  Principali, Subordinate, Coordinate.";
    QTest::newRow("7") << 7 << blanks(38) + "Ricordati!";
    QTest::newRow("9") << 9 << "Proposizione principale: non dipende da nessun'altra, ha senso compiuto.";
    QTest::newRow("11") << 11 << "Proposizione subordinata: dipende da un'altra.";
    QTest::newRow("13") << 13 << QString::fromUtf8("Proposizione coordinata: \u00e8 unita ad un'altra frase con:");
    QTest::newRow("14") << 14 << blanks(11) + "1) asindeto (virgola, punto e virgola, due punti);";
    QTest::newRow("15") << 15
                        << blanks(11)
                               + QString::fromUtf8("2) congiunzioni coordinative:  copulative  (e, inoltre, anche, "
                                                   "n\u00e9, nemmeno ecc.)");
    QTest::newRow("16") << 16 << blanks(19) + "disgiuntive  (o, oppure, ovvero ecc.)";
    QTest::newRow("17") << 17 << blanks(20) + QString::fromUtf8("avversative  (ma, per\u00f2, tuttavia, anzi ecc.)");
    QTest::newRow("18") << 18
                        << blanks(20) + QString::fromUtf8("conclusive  (dunque, perci\u00f2, quindi, pertanto ecc.)");
    QTest::newRow("19") << 19 << blanks(20) + QString::fromUtf8("dichiarativi  (infatti, cio\u00e8, invero ecc.)");
    QTest::newRow("20") << 20
                        << blanks(20)
                               + QString::fromUtf8("correlative  (e ... e; o ... o; n\u00e9 ... n\u00e9; ora ... ora; "
                                                   "cos\u00ec ... come ecc.).");
    for (int empty : {1, 2, 3, 4, 6, 8, 10, 12, 21, 22, 23, 24})
        QTest::addRow("%d empty", empty) << empty << QString();
}

void FormaiutoTest::oneLineOfTheReminder()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    Formaiuto help;
    // click() works without showing the window, so the stored lines are checked apart from any
    // drawing.
    button(help, "Command1")->click();
    QCOMPARE(help.writtenLines().size(), 24);
    QCOMPARE(help.writtenLines().at(line - 1), text);
}

void FormaiutoTest::onePressWritesTwentyFourLinesBelowTheButtons()
{
    Formaiuto help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QTest::mouseClick(button(help, "Command1"), Qt::LeftButton);
    QCOMPARE(help.writtenLines().size(), 24);
    const QImage image = help.grab().toImage();
    const int buttonsBottom = button(help, "Command1")->geometry().bottom();
    const int lineHeight = QFontMetrics(help.font()).lineSpacing();
    // The first text line (line 5) lies wholly below the buttons.
    QVERIFY(4 * lineHeight > buttonsBottom);
    QVERIFY(hasInk(image, 4 * lineHeight, 5 * lineHeight, image.width()));
    QVERIFY(!hasInk(image, buttonsBottom + 1, 4 * lineHeight, image.width()));
    // Line 15 is longer than the window is wide: it runs to the right edge and is cut there.
    QVERIFY(hasInk(image, 14 * lineHeight, 15 * lineHeight, image.width()));
    QVERIFY(help.accessibleDescription().contains(QStringLiteral("Ricordati!")));
}

void FormaiutoTest::secondPressWritesAgainBelowWithoutGrowingTheWindow()
{
    Formaiuto help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QSize size = help.size();
    button(help, "Command1")->click();
    const QStringList once = help.writtenLines();
    const QImage afterOne = help.grab().toImage();
    button(help, "Command1")->click();
    QCOMPARE(help.writtenLines().size(), 48);
    // Entries 24 to 47 are the second copy, which must repeat the first line for line.
    QCOMPARE(help.writtenLines().mid(24), once);
    QCOMPARE(help.size(), size);
    // The second copy starts below the bottom edge of the designed window: nothing
    // scrolls, so the surface looks as it did after one press.
    QCOMPARE(help.grab().toImage(), afterOne);
    // Written at a height where the second copy shows, it starts where the first ended.
    help.resize(size.width(), 2 * size.height());
    const int lineHeight = QFontMetrics(help.font()).lineSpacing();
    const QImage tall = help.grab().toImage();
    QVERIFY(hasInk(tall, 28 * lineHeight, 29 * lineHeight, tall.width()));
}

void FormaiutoTest::leadingBlanksAreDrawnAsBlanks()
{
    Formaiuto help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    button(help, "Command1")->click();
    const QImage image = help.grab().toImage();
    const QFontMetrics metrics(help.font());
    const int h = metrics.lineSpacing();
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    const int line5 = firstInkColumn(image, 4 * h, 5 * h);
    QVERIFY(line5 >= 0 && line5 < blank);
    // The first entry spells out std::pair because the type of the list is deduced from it; the
    // others are bare braces.
    for (const auto &[n, blanks] : {std::pair{7, 38}, {14, 11}, {16, 19}, {17, 20}, {20, 20}}) {
        const int x = firstInkColumn(image, (n - 1) * h, n * h);
        const int indent = metrics.horizontalAdvance(QString(blanks, QLatin1Char(' ')));
        QVERIFY2(x >= indent && x < indent + 2 * blank, qPrintable(QString::number(n)));
    }
}

void FormaiutoTest::writtenTextSurvivesBeingHiddenAndRepainted()
{
    Formaiuto help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    button(help, "Command1")->click();
    // Below the buttons, whose focus frame may change meanwhile.
    const QRect surface(0, 60, help.width(), help.height() - 60);
    const QImage before = help.grab(surface).toImage();
    help.hide();
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    help.repaint();
    QCOMPARE(help.grab(surface).toImage(), before);
    // Two blank images would also be equal, so the comparison only means something if there was
    // text to lose. Row 0 here is row 60 of the window.
    QVERIFY(hasInk(before, 0, before.height(), before.width()));
}

void FormaiutoTest::chiudiUnloadsAndNextOpeningIsEmpty()
{
    // The window is on the heap because closing it deletes it, and QPointer turns null when that
    // happens.
    QPointer<Formaiuto> help = new Formaiuto;
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    button(*help, "Command1")->click();
    button(*help, "Command1")->click();
    QTest::mouseClick(button(*help, "Commandchiudi"), Qt::LeftButton);
    // Deletion is deferred, so the object still exists just after the click; its text must already
    // be gone and the window hidden.
    QVERIFY(help);
    QVERIFY(help->writtenLines().isEmpty());
    QVERIFY(!help->isVisible());
    // Runs the pending deletion at once instead of waiting for the event loop. The checks on the
    // old window have to come before this line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(help.isNull());

    Formaiuto again;
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QVERIFY(again.writtenLines().isEmpty());
    QVERIFY(!hasInk(again.grab().toImage(), 60, again.height(), again.width()));
}

QTEST_MAIN(FormaiutoTest)
#include "FormaiutoTest.moc"
