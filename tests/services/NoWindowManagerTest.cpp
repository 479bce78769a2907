// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs on Qt's minimal platform, which, like a bare X server with no window
// manager, ignores a request to maximize.
#include "ScalingWindow.h"

#include "services/Ridimschermo.h"

#include <QScreen>
#include <QTest>

#include <algorithm>

class NoWindowManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void maximizedWindowFillsTheScreenAnyway();
};

// Nobody maximizes the window, so the scaling service makes it fill the
// screen's available area itself, and the controls stretch with it.
void NoWindowManagerTest::maximizedWindowFillsTheScreenAnyway()
{
    Ridimschermo r;
    ScalingWindow window(r, QSize(120, 80));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect area = window.screen()->availableGeometry();
    QVERIFY(window.frameGeometry().size() != area.size());
    QTRY_COMPARE(window.frameGeometry(), area);
    QVERIFY(window.isMaximized());
    const double fx = double(area.width()) / 120;
    const double fy = double(area.height()) / 80;
    QCOMPARE(window.label->geometry().width(), qRound(ScalingWindow::labelDesign.width() * fx));
    QCOMPARE(window.label->geometry().height(), qRound(ScalingWindow::labelDesign.height() * fy));
    QCOMPARE(window.label->font().pointSizeF(), ScalingWindow::labelPoints * std::min(fx, fy));
}

QTEST_MAIN(NoWindowManagerTest)
#include "NoWindowManagerTest.moc"
