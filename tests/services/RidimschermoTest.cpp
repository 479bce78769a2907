// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScalingWindow.h"

#include "services/Ridimschermo.h"

#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

QRect scaled(QRect design, double fx, double fy)
{
    return QRect(qRound(design.x() * fx), qRound(design.y() * fy), qRound(design.width() * fx),
                 qRound(design.height() * fy));
}

// Within one pixel: where a ratio makes a fraction of a pixel, the module
// may round each of Left and Width on its own.
bool near(QRect actual, QRect expected)
{
    return std::abs(actual.x() - expected.x()) <= 1 && std::abs(actual.y() - expected.y()) <= 1
           && std::abs(actual.width() - expected.width()) <= 1 && std::abs(actual.height() - expected.height()) <= 1;
}

QMargins frameOf(const QWidget &window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Gives the shown, restored window the outer size `outer`.
void setOuterSize(ScalingWindow &window, QSize outer)
{
    const QMargins frame = frameOf(window);
    window.resize(outer.shrunkBy(frame));
    QTRY_COMPARE(window.frameGeometry().size(), outer);
}

void showRestored(ScalingWindow &window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showNormal();
    QTRY_VERIFY(!window.isMaximized());
}

} // namespace

class RidimschermoTest : public QObject
{
    Q_OBJECT

private slots:
    void registrationRecordsTheDesignInTwips();
    void shownWindowIsMaximizedAtTheScreensCorner();
    void controlsFollowTheOuterSize_data();
    void controlsFollowTheOuterSize();
    void restoringAfterManySizesGivesTheDesignBack();
    void minimizedOrEmptyWindowLeavesControlsAsTheyAre();
    void controlsStayInsideASmallWindow();
    void aLaterRegistrationReplacesTheFirst();
};

// The design values are the controls' own, in twips and points, and the outer
// size is the window's before it is shown.
void RidimschermoTest::registrationRecordsTheDesignInTwips()
{
    Ridimschermo r;
    ScalingWindow window(r, QSize(296, 196));
    QCOMPARE(r.numcontrolli, 3);
    QCOMPARE(r.finestra.data(), &window);
    QCOMPARE(r.controlli.size(), std::size_t(4));
    QCOMPARE(r.controlli[3].data(), window.button);
    // Outer size: the frame is included where it is already known.
    QCOMPARE(r.larghezzainiziale, window.frameGeometry().width() * 15.0);
    QCOMPARE(r.altezzainiziale, window.frameGeometry().height() * 15.0);
    QVERIFY(r.larghezzainiziale >= 296 * 15.0);
    QCOMPARE(r.sinistra[1], 20 * 15.0);
    QCOMPARE(r.sopra[1], 30 * 15.0);
    QCOMPARE(r.larghezza[3], 80 * 15.0);
    QCOMPARE(r.altezza[3], 30 * 15.0);
    QCOMPARE(r.dimcarattere[1], ScalingWindow::labelPoints);
    QCOMPARE(r.dimcarattere[3], ScalingWindow::buttonPoints);
}

// Shown, the window fills the available area of its screen, and the controls
// are stretched to it.
void RidimschermoTest::shownWindowIsMaximizedAtTheScreensCorner()
{
    Ridimschermo r;
    ScalingWindow window(r, QSize(296, 196));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect area = window.screen()->availableGeometry();
    QTRY_COMPARE(window.frameGeometry(), area);
    QVERIFY(window.isMaximized());
    const QSize designOuter = QSize(296, 196).grownBy(frameOf(window));
    const double fx = double(area.width()) / designOuter.width();
    const double fy = double(area.height()) / designOuter.height();
    QVERIFY(near(window.label->geometry(), scaled(ScalingWindow::labelDesign, fx, fy)));
    QVERIFY(near(window.button->geometry(), scaled(ScalingWindow::buttonDesign, fx, fy)));
    QCOMPARE(window.label->font().pointSizeF(), ScalingWindow::labelPoints * std::min(fx, fy));

    window.showNormal();
    QTRY_COMPARE(window.frameGeometry().topLeft(), area.topLeft());
}

void RidimschermoTest::controlsFollowTheOuterSize_data()
{
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::newRow("1.5 wider, 1.2 higher") << 1.5 << 1.2;
    QTest::newRow("narrower and higher") << 0.75 << 1.25;
}

// The ratios are those of the window's outer size to its outer size at
// registration (the arithmetic for each ratio is ScalePlacementTest's); the
// button keeps its place inside its frame.
void RidimschermoTest::controlsFollowTheOuterSize()
{
    QFETCH(double, fx);
    QFETCH(double, fy);
    Ridimschermo r;
    // Inner size chosen so that with the offscreen frame of 2 pixels a side
    // the outer size is 300 x 200, which every ratio above maps to whole pixels.
    ScalingWindow window(r, QSize(296, 196));
    showRestored(window);
    const QSize designOuter = QSize(296, 196).grownBy(frameOf(window));
    const QSize target(qRound(designOuter.width() * fx), qRound(designOuter.height() * fy));
    setOuterSize(window, target);
    const bool whole = target.width() == designOuter.width() * fx && target.height() == designOuter.height() * fy;
    const auto check = [&](QRect actual, QRect design) {
        const QRect expected = scaled(design, fx, fy);
        if (whole)
            QCOMPARE(actual, expected);
        else
            QVERIFY2(near(actual, expected), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                            .arg(actual.x())
                                                            .arg(actual.y())
                                                            .arg(actual.width())
                                                            .arg(actual.height())));
    };
    check(window.label->geometry(), ScalingWindow::labelDesign);
    check(window.frame->geometry(), ScalingWindow::frameDesign);
    check(window.button->geometry(), ScalingWindow::buttonDesign);
    QCOMPARE(window.button->parentWidget(), window.frame);
    // Fonts by the smaller of the ratios the window really got, which are fx
    // and fy where the size came out whole.
    const double fontRatio = std::min(double(window.frameGeometry().width()) / designOuter.width(),
                                      double(window.frameGeometry().height()) / designOuter.height());
    QCOMPARE(window.label->font().pointSizeF(), ScalingWindow::labelPoints * fontRatio);
    QCOMPARE(window.button->font().pointSizeF(), ScalingWindow::buttonPoints * fontRatio);
}

// Every size is computed from the design, never from the previous size, so
// no rounding piles up: back at the design size, the design comes back exactly.
void RidimschermoTest::restoringAfterManySizesGivesTheDesignBack()
{
    Ridimschermo r;
    ScalingWindow window(r, QSize(296, 196));
    showRestored(window);
    const QSize designOuter = QSize(296, 196).grownBy(frameOf(window));
    for (const QSize odd : {QSize(437, 211), QSize(333, 517), QSize(301, 203)})
        setOuterSize(window, odd);
    setOuterSize(window, designOuter);
    QCOMPARE(window.size(), QSize(296, 196));
    QCOMPARE(window.label->geometry(), ScalingWindow::labelDesign);
    QCOMPARE(window.frame->geometry(), ScalingWindow::frameDesign);
    QCOMPARE(window.button->geometry(), ScalingWindow::buttonDesign);
    QCOMPARE(window.label->font().pointSizeF(), ScalingWindow::labelPoints);
    QCOMPARE(window.frame->font().pointSizeF(), r.dimcarattere[2]);
    QCOMPARE(window.button->font().pointSizeF(), ScalingWindow::buttonPoints);
}

// A minimized window keeps its controls as they were; a window with no size
// at all neither divides by zero nor gives a font of zero points: its
// controls keep their design.
void RidimschermoTest::minimizedOrEmptyWindowLeavesControlsAsTheyAre()
{
    {
        Ridimschermo r;
        ScalingWindow window(r, QSize(296, 196));
        showRestored(window);
        setOuterSize(window, QSize(450, 240));
        const QRect label = window.label->geometry();
        const double points = window.label->font().pointSizeF();
        window.showMinimized();
        QTRY_VERIFY(window.isMinimized());
        // Some platforms report a minimized window as a tiny one.
        window.resize(40, 10);
        r.ridimensiona();
        QCOMPARE(window.label->geometry(), label);
        QCOMPARE(window.label->font().pointSizeF(), points);
        // Restored, it is placed for the size it has now.
        window.showNormal();
        QTRY_VERIFY(!window.isMinimized());
        const QRect restored = window.label->geometry();
        r.ridimensiona();
        QCOMPARE(window.label->geometry(), restored);
    }
    {
        Ridimschermo r;
        ScalingWindow window(r, QSize(0, 0));
        QCOMPARE(window.label->geometry(), ScalingWindow::labelDesign);
        QCOMPARE(window.label->font().pointSizeF(), ScalingWindow::labelPoints);
        window.resize(600, 400);
        r.ridimensiona();
        QCOMPARE(window.label->geometry(), ScalingWindow::labelDesign);
        QCOMPARE(window.label->font().pointSizeF(), ScalingWindow::labelPoints);
    }
    {
        Ridimschermo nothingRegistered;
        nothingRegistered.ridimensiona();
        nothingRegistered.adattaschermo();
        QCOMPARE(nothingRegistered.numcontrolli, 0);
    }
}

// Ratios of outer sizes leave the frame's share unscaled: in a window smaller
// than its design, a control that reaches the design's edges is cut at the
// window's edge instead of lying past it. In a larger window it is not cut.
void RidimschermoTest::controlsStayInsideASmallWindow()
{
    Ridimschermo r;
    QWidget window;
    window.resize(296, 196);
    auto *label = new QLabel(QStringLiteral("Tutto"), &window);
    label->setGeometry(0, 0, 296, 196);
    r.registra(&window, {label});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showNormal();
    QTRY_VERIFY(!window.isMaximized());
    for (const QSize inner : {QSize(96, 60), QSize(40, 30), QSize(600, 400)}) {
        window.resize(inner);
        // A window manager may keep a window from getting very small.
        static_cast<void>(QTest::qWaitFor([&] { return window.size() == inner; }, 1000));
        r.ridimensiona();
        QVERIFY2(window.rect().contains(label->geometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(window.width()).arg(window.height())));
    }
    QTRY_COMPARE(window.size(), QSize(600, 400));
    r.ridimensiona();
    const QMargins frame = frameOf(window);
    const double fx = double(window.frameGeometry().width()) / (296 + frame.left() + frame.right());
    const double fy = double(window.frameGeometry().height()) / (196 + frame.top() + frame.bottom());
    QVERIFY(near(label->geometry(), QRect(0, 0, qRound(296 * fx), qRound(196 * fy))));
}

// The window that registers last owns the registration; the first one's
// controls are no longer touched.
void RidimschermoTest::aLaterRegistrationReplacesTheFirst()
{
    Ridimschermo r;
    ScalingWindow first(r, QSize(296, 196));
    const QRect firstLabel = first.label->geometry();
    QWidget second;
    second.resize(198, 98);
    auto *only = new QLabel(QStringLiteral("Sola"), &second);
    only->setGeometry(10, 10, 50, 20);
    r.registra(&second, {only});
    QCOMPARE(r.numcontrolli, 1);
    QCOMPARE(r.controlli.size(), std::size_t(2));
    QCOMPARE(r.finestra.data(), &second);
    const QSize designOuter = QSize(198, 98).grownBy(frameOf(second));
    second.resize((designOuter * 2).shrunkBy(frameOf(second)));
    r.ridimensiona();
    QCOMPARE(only->geometry(), QRect(20, 20, 100, 40));
    QCOMPARE(first.label->geometry(), firstLabel);
}

QTEST_MAIN(RidimschermoTest)
#include "RidimschermoTest.moc"
