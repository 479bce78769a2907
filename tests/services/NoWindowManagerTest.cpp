// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs on Qt's minimal platform, which, like a bare X server with no window
// manager, ignores a request to maximize.
#include "ScalingWindow.h"

#include "services/MaximizeFallback.h"
#include "services/Ridimschermo.h"

#include <QScreen>
#include <QTest>

#include <algorithm>

class NoWindowManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void maximizedWindowFillsTheScreenAnyway();
    void waylandInEveryVariantIsLeftAlone_data();
    void waylandInEveryVariantIsLeftAlone();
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

// A Wayland compositor ends a client that sizes its maximized window itself;
// Qt names its Wayland platform after the graphics integration it picks.
void NoWindowManagerTest::waylandInEveryVariantIsLeftAlone_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("resizes");
    QTest::newRow("wayland") << "wayland" << false;
    QTest::newRow("wayland-egl") << "wayland-egl" << false;
    QTest::newRow("xcb") << "xcb" << true;
    QTest::newRow("minimal") << "minimal" << true;
    QTest::newRow("windows") << "windows" << true;
}

void NoWindowManagerTest::waylandInEveryVariantIsLeftAlone()
{
    QFETCH(QString, platform);
    QFETCH(bool, resizes);
    QCOMPARE(windowSystemLetsClientSizeMaximized(platform), resizes);
}

QTEST_MAIN(NoWindowManagerTest)
#include "NoWindowManagerTest.moc"
