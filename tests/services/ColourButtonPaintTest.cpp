// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What an answer button paints by itself: its face, border and caption, the
// pressed and disabled looks, the focus mark, and no repaint for a change
// that leaves the look as it was.

#include "services/ColourButton.h"
#include "services/DesignFont.h"
#include "services/FocusMark.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

namespace {

// The dark pixels of a picture: the caption on a light face.
QRect inkOf(const QImage &image, const QRect &within)
{
    QRect ink;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (image.pixelColor(x, y).lightness() < 80)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

class CountingButton : public ColourButton
{
public:
    using ColourButton::ColourButton;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        ColourButton::paintEvent(event);
    }
};

// The paints a change causes once the events it posted have been handled.
template <typename Change>
int paintsAfter(CountingButton &button, Change change)
{
    QApplication::processEvents();
    button.paints = 0;
    change();
    QApplication::processEvents();
    return button.paints;
}

} // namespace

class ColourButtonPaintTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    // The face shows the button's colour, a dark border frames it, and the
    // caption is dark, centred and well inside the border.
    void restingButtonShowsFaceBorderAndCaption()
    {
        ColourButton button(QStringLiteral("Nome"));
        button.setFace(QColor(0xFFC080));
        button.setFont(designFont(DesignFamily::Arial, 14.25, 700));
        button.resize(160, 60);
        const QImage image = button.grab().toImage();
        const QColor face = image.pixelColor(8, 30);
        QVERIFY2(qAbs(face.hsvHue() - QColor(0xFFC080).hsvHue()) <= 4, qPrintable(face.name()));
        QVERIFY(face.lightness() > 190);
        // Lighter at the top than at the bottom.
        QVERIFY(image.pixelColor(8, 4).lightness() > image.pixelColor(8, 55).lightness());
        for (const QPoint edge : {QPoint(80, 0), QPoint(80, 59), QPoint(0, 30), QPoint(159, 30)})
            QVERIFY(image.pixelColor(edge).lightness() < face.lightness() - 40);
        const QRect ink = inkOf(image, image.rect().adjusted(1, 1, -1, -1));
        QVERIFY(ink.width() > 30 && ink.height() > 10);
        QVERIFY(qAbs(ink.center().x() - 80) <= 2);
        QVERIFY(qAbs(ink.center().y() - 30) <= 2);
    }

    // Pressed, the face is flat and darker; disabled, the caption turns grey
    // and the face keeps its colour.
    void pressedAndDisabledLooks()
    {
        ColourButton button(QStringLiteral("Verbo"));
        button.setFace(QColor(0x80FF80));
        button.resize(160, 60);
        const QImage resting = button.grab().toImage();
        button.setDown(true);
        const QImage pressed = button.grab().toImage();
        button.setDown(false);
        QCOMPARE(pressed.pixelColor(8, 5), pressed.pixelColor(8, 54));
        QVERIFY(pressed.pixelColor(8, 30).lightness() < resting.pixelColor(8, 30).lightness());

        button.setEnabled(false);
        const QImage disabled = button.grab().toImage();
        QVERIFY(inkOf(disabled, disabled.rect().adjusted(2, 2, -2, -2)).isNull());
        QVERIFY(!inkOf(resting, resting.rect().adjusted(2, 2, -2, -2)).isNull());
        QCOMPARE(disabled.pixelColor(8, 30).hsvHue(), resting.pixelColor(8, 30).hsvHue());
    }

    void captionKeepsAMarginInsideTheFocusMark_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("points");
        // As the designed captions meet buttons on screens of several sizes.
        QTest::newRow("two words, wide enough for one line")
            << QStringLiteral("PARTE VARIABILE") << QSize(300, 250) << 14.25;
        QTest::newRow("two words that just do not fit")
            << QStringLiteral("PARTE VARIABILE") << QSize(180, 250) << 14.25;
        QTest::newRow("wrapped onto two lines") << QStringLiteral("analisi completa") << QSize(300, 90) << 24.0;
        QTest::newRow("too large even when wrapped")
            << QStringLiteral("Preposizione  e locuzione prep.") << QSize(90, 36) << 14.25;
    }

    void captionKeepsAMarginInsideTheFocusMark()
    {
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(double, points);
        ColourButton button(caption);
        button.setFace(QColor(0xFFFF00));
        button.setFont(designFont(DesignFamily::Arial, points, 700));
        button.resize(size);
        const QImage image = button.grab().toImage();
        const QRect insideMark = FocusMark::room(button.rect());
        const QRect ink = inkOf(image, insideMark.adjusted(-1, -1, 1, 1));
        QVERIFY(!ink.isNull());
        QVERIFY2(insideMark.adjusted(2, 2, -2, -2).contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4 in %5x%6")
                                                                                 .arg(ink.x())
                                                                                 .arg(ink.y())
                                                                                 .arg(ink.width())
                                                                                 .arg(ink.height())
                                                                                 .arg(size.width())
                                                                                 .arg(size.height())));
    }

    // The pointer passing over a button and the focus arriving from the
    // mouse repaint nothing; a new enabled state, caption or press does.
    void onlyAChangedLookRepaints()
    {
        QWidget window;
        window.resize(300, 120);
        auto *button = new CountingButton(QStringLiteral("Comune"), &window);
        button->setFace(QColor(0xC0FFC0));
        button->setGeometry(10, 10, 160, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(button->paints > 0);

        QCOMPARE(paintsAfter(*button, [&] { QTest::mouseMove(button, QPoint(20, 20)); }), 0);
        QCOMPARE(paintsAfter(*button, [&] { QTest::mouseMove(&window, QPoint(250, 100)); }), 0);
        QCOMPARE(paintsAfter(*button, [&] { button->setFocus(Qt::MouseFocusReason); }), 0);

        // Disabled, the caption greys: that is a new look.
        QCOMPARE(paintsAfter(*button, [&] { button->setEnabled(false); }), 1);
        QCOMPARE(paintsAfter(*button, [&] { button->setEnabled(true); }), 1);
        QCOMPARE(paintsAfter(*button, [&] { button->setText(QStringLiteral("Proprio")); }), 1);
        QCOMPARE(paintsAfter(*button, [&] { button->setDown(true); }), 1);
    }

    // A sibling stacked over the lower edge of the focused button (as
    // "Proprio" lies over "Comune") leaves the whole mark in sight.
    void focusMarkIsDrawnWholeBesideAnOverlappingSibling()
    {
        QWidget window;
        window.resize(300, 200);
        auto *comune = new ColourButton(QStringLiteral("Comune"), &window);
        auto *proprio = new ColourButton(QStringLiteral("Proprio"), &window);
        comune->setFace(QColor(0xC0FFC0));
        proprio->setFace(QColor(0xFFFFC0));
        comune->setGeometry(10, 10, 160, 60);
        proprio->setGeometry(10, 66, 160, 60); // 4 px over comune's lower edge
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        comune->setFocus();
        QTest::keyClick(comune, Qt::Key_Shift); // the keyboard is in use from now on
        QVERIFY(FocusMark::shown());
        QApplication::processEvents();
        const QImage shown = window.grab().toImage();
        // The mark's lower line lies within the part of comune that shows.
        int darkRows = 0;
        for (int y = 50; y < 66; ++y)
            darkRows += shown.pixelColor(90, y).lightness() < 60;
        QVERIFY2(darkRows >= 3, qPrintable(QString::number(darkRows)));
    }
};

QTEST_MAIN(ColourButtonPaintTest)
#include "ColourButtonPaintTest.moc"
