// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a control goes for a pair of ratios, without a window: the design in
// twips, the result in whole pixels and points.

#include "services/Ridimschermo.h"

#include <QTest>

namespace {

// "Preposizione  e locuzione prep." on the exercise screen: edges that are
// not whole pixels, so every row shows which ratio each value follows and
// that each one is rounded on its own.
constexpr DesignPlacement button{5715, 4440, 2220, 842, 12};

} // namespace

class ScalePlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void placementFollowsTheRatios_data()
    {
        QTest::addColumn<double>("fx");
        QTest::addColumn<double>("fy");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<double>("points");
        QTest::newRow("design size") << 1.0 << 1.0 << QRect(381, 296, 148, 56) << 12.0;
        QTest::newRow("twice the size") << 2.0 << 2.0 << QRect(762, 592, 296, 112) << 24.0;
        QTest::newRow("1.5 wider, 1.2 higher: font by the height") << 1.5 << 1.2 << QRect(572, 355, 222, 67) << 14.4;
        QTest::newRow("only wider: the font stays") << 2.0 << 1.0 << QRect(762, 296, 296, 56) << 12.0;
        QTest::newRow("narrower and higher: font by the width") << 0.75 << 1.25 << QRect(286, 370, 111, 70) << 9.0;
        QTest::newRow("portrait 1080x1920 from 800x600") << 1.35 << 3.2 << QRect(514, 947, 200, 180) << 16.2;
    }
    void placementFollowsTheRatios()
    {
        QFETCH(double, fx);
        QFETCH(double, fy);
        QFETCH(QRect, geometry);
        QFETCH(double, points);
        const ScaledPlacement placed = scalePlacement(button, fx, fy);
        QCOMPARE(placed.geometry, geometry);
        QCOMPARE(placed.points, points);
    }

    // A font sized in pixels has no design size in points and is left alone
    // at every ratio.
    void pixelSizedFontIsNeverScaled()
    {
        DesignPlacement pixelFont = button;
        pixelFont.points = 0;
        for (const auto &[fx, fy] : {std::pair{1.0, 1.0}, {0.5, 3.0}, {3.0, 0.5}})
            QCOMPARE(scalePlacement(pixelFont, fx, fy).points, 0.0);
    }
};

QTEST_GUILESS_MAIN(ScalePlacementTest)
#include "ScalePlacementTest.moc"
