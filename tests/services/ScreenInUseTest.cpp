// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs on an offscreen platform with two screens side by side (see
// CMakeLists.txt): a registered window opens on the screen in use, not
// always on the primary one.
#include "ScalingWindow.h"

#include "services/Ridimschermo.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

class ScreenInUseTest : public QObject
{
    Q_OBJECT

private slots:
    void windowOpensOnTheScreenUnderThePointer_data();
    void windowOpensOnTheScreenUnderThePointer();
    void nextScreenOpensWhereTheActiveWindowIs();
};

void ScreenInUseTest::windowOpensOnTheScreenUnderThePointer_data()
{
    QTest::addColumn<int>("screenIndex");
    QTest::newRow("primary") << 0;
    QTest::newRow("second") << 1;
}

// The window sits at the top-left corner of that screen's available area and
// its controls are stretched to that screen's size.
void ScreenInUseTest::windowOpensOnTheScreenUnderThePointer()
{
    QFETCH(int, screenIndex);
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QScreen *target = screens[screenIndex];
    QCursor::setPos(target->geometry().center());

    Ridimschermo r;
    ScalingWindow window(r, QSize(120, 80));
    QCOMPARE(window.screen(), target);
    QCOMPARE(window.frameGeometry().topLeft(), target->availableGeometry().topLeft());
    const double fx = double(target->availableGeometry().width()) / window.frameGeometry().width();
    QCOMPARE(window.label->geometry().width(), qRound(ScalingWindow::labelDesign.width() * fx));
}

void ScreenInUseTest::nextScreenOpensWhereTheActiveWindowIs()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCursor::setPos(screens[0]->geometry().center());
    Ridimschermo r;
    QWidget first;
    first.setScreen(screens[1]);
    first.move(screens[1]->geometry().topLeft());
    first.show();
    first.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &first);

    ScalingWindow second(r, QSize(120, 80));
    QCOMPARE(second.screen(), screens[1]);
    QCOMPARE(second.frameGeometry().topLeft(), screens[1]->availableGeometry().topLeft());
}

QTEST_MAIN(ScreenInUseTest)
#include "ScreenInUseTest.moc"
