// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/ModalPanel.h"
#include "services/WindowSystem.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

// A screen of the program's own, as the results screens are.
class Screen : public QWidget
{
    Q_OBJECT
public:
    Screen() : QWidget(nullptr, Qt::Window) {}
};

namespace {

// A window with a button of its own in its top-left corner, and a screen of
// two buttons to show over it.
struct Scene
{
    Scene()
    {
        window->resize(800, 600);
        below = new QPushButton(QStringLiteral("below"), window.get());
        below->setGeometry(10, 10, 100, 40);
        screen->setObjectName(QStringLiteral("screen"));
        screen->setAccessibleName(QStringLiteral("Frasolino: prova"));
        screen->setFixedSize(300, 200);
        first = new QPushButton(QStringLiteral("first"), screen);
        first->setGeometry(10, 10, 120, 40);
        second = new QPushButton(QStringLiteral("second"), screen);
        second->setGeometry(150, 10, 120, 40);
    }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPushButton *below;
    QPointer<QWidget> screen = new Screen;
    QPushButton *first;
    QPushButton *second;
};

void clickAt(QWidget *window, QPoint pos)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pos);
}

} // namespace

class ModalPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyWaylandInEveryVariantIsWayland_data();
    void onlyWaylandInEveryVariantIsWayland();
    void aWindowOfItsOwnShowsCentredOverItsOwner();
    void panelShowsItsFaceCentredInTheWindow_data();
    void panelShowsItsFaceCentredInTheWindow();
    void panelTakesThePointerFromTheWindowUntilItHides();
    void tabGoesRoundThePanelAndTheFocusComesBack();
    void panelIsADialogForAScreenReader();
};

// Qt names its Wayland platform after the graphics integration it picks.
void ModalPanelTest::onlyWaylandInEveryVariantIsWayland_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("wayland");
    QTest::newRow("wayland") << "wayland" << true;
    QTest::newRow("wayland-egl") << "wayland-egl" << true;
    QTest::newRow("xcb") << "xcb" << false;
    QTest::newRow("offscreen") << "offscreen" << false;
    QTest::newRow("windows") << "windows" << false;
}

void ModalPanelTest::onlyWaylandInEveryVariantIsWayland()
{
    QFETCH(QString, platform);
    QFETCH(bool, wayland);
    QCOMPARE(isWayland(platform), wayland);
}

void ModalPanelTest::aWindowOfItsOwnShowsCentredOverItsOwner()
{
    Scene scene;
    scene.window->move(100, 50);
    scene.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(scene.window.get()));
    scene.screen->setParent(scene.window.get(), Qt::Dialog);
    presentCentredOverOwner(scene.screen, scene.below, scene.first);
    scene.screen->show();
    QVERIFY(scene.screen->isWindow());
    QCOMPARE(scene.screen->frameGeometry().center(), scene.window->frameGeometry().center());
    // Shown again after the owner moved: centred again.
    scene.screen->hide();
    scene.window->move(300, 100);
    scene.screen->show();
    QCOMPARE(scene.screen->frameGeometry().center(), scene.window->frameGeometry().center());
}

// What shows of the panel is centred in the window, and is what a screen
// reader frames: the screen's face from its topmost control down, as the
// part above it sits under the title bar on a window of its own.
void ModalPanelTest::panelShowsItsFaceCentredInTheWindow_data()
{
    QTest::addColumn<int>("controlsTop");
    QTest::addColumn<QRect>("face");
    QTest::addColumn<QRect>("faceInLargerWindow");
    QTest::newRow("controls from the top edge") << 0 << QRect(250, 200, 300, 200) << QRect(350, 250, 300, 200);
    QTest::newRow("a strip above the controls") << 10 << QRect(250, 205, 300, 190) << QRect(350, 255, 300, 190);
}

void ModalPanelTest::panelShowsItsFaceCentredInTheWindow()
{
    QFETCH(int, controlsTop);
    QFETCH(QRect, face);
    QFETCH(QRect, faceInLargerWindow);
    Scene scene;
    scene.first->move(scene.first->x(), controlsTop);
    scene.second->move(scene.second->x(), controlsTop + 20);
    presentInsideOwnerWindow(scene.screen, scene.below, scene.first);
    scene.window->show();
    scene.screen->show();
    QVERIFY(!scene.screen->isWindow());
    QCOMPARE(scene.screen->window(), scene.window.get());
    const auto shown = [&scene] {
        const QRect part = scene.screen->mask().isEmpty() ? scene.screen->rect() : scene.screen->mask().boundingRect();
        return part.translated(scene.screen->pos());
    };
    QCOMPARE(shown(), face);
    QCOMPARE(QAccessible::queryAccessibleInterface(scene.screen)->rect(),
             QRect(scene.window->mapToGlobal(face.topLeft()), face.size()));
    scene.window->resize(1000, 700);
    QCOMPARE(shown(), faceInLargerWindow);
}

// The window's own button lies outside the panel, under its shield.
void ModalPanelTest::panelTakesThePointerFromTheWindowUntilItHides()
{
    Scene scene;
    int pressed = 0;
    connect(scene.below, &QPushButton::clicked, [&pressed] { ++pressed; });
    int pressedOnPanel = 0;
    connect(scene.first, &QPushButton::clicked, [&pressedOnPanel] { ++pressedOnPanel; });
    presentInsideOwnerWindow(scene.screen, scene.below, scene.first);
    scene.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(scene.window.get()));
    scene.screen->show();
    clickAt(scene.window.get(), QPoint(50, 30));
    clickAt(scene.window.get(), scene.first->mapTo(scene.window.get(), QPoint(20, 20)));
    QCOMPARE(pressed, 0);
    QCOMPARE(pressedOnPanel, 1);
    scene.screen->hide();
    clickAt(scene.window.get(), QPoint(50, 30));
    QCOMPARE(pressed, 1);
    // Shown again, it covers the window again.
    scene.screen->show();
    clickAt(scene.window.get(), QPoint(50, 30));
    QCOMPARE(pressed, 1);
}

void ModalPanelTest::tabGoesRoundThePanelAndTheFocusComesBack()
{
    Scene scene;
    presentInsideOwnerWindow(scene.screen, scene.below, scene.second);
    scene.window->show();
    scene.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(scene.window.get()));
    scene.below->setFocus();
    scene.screen->show();
    QVERIFY(scene.second->hasFocus());
    const QList<QPushButton *> expected{scene.first, scene.second, scene.first, scene.second};
    for (QPushButton *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), scene.first);
    scene.screen->hide();
    QCOMPARE(QApplication::focusWidget(), scene.below);
}

// A screen reader announces a dialog by name when the focus moves into it, as
// it would announce a window.
void ModalPanelTest::panelIsADialogForAScreenReader()
{
    Scene scene;
    presentInsideOwnerWindow(scene.screen, scene.below, scene.first);
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(scene.screen);
    QVERIFY(panel);
    QCOMPARE(panel->role(), QAccessible::Dialog);
    QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Frasolino: prova"));
    QCOMPARE(panel->parent()->object(), scene.window.get());
}

QTEST_MAIN(ModalPanelTest)
#include "ModalPanelTest.moc"
