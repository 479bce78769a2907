// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/Ridimschermo.h"

#include "services/CaptionLabel.h"
#include "services/MaximizeFallback.h"
#include "services/Twips.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace {

// A window that is not shown yet belongs to the primary screen. It opens
// instead where the pupil is: on the screen of the window in use (the start
// screen, for the exercise screen), or else on the screen under the pointer.
void placeOnScreenInUse(QWidget *window)
{
    if (window->isVisible())
        return;
    QScreen *screen = nullptr;
    if (const QWidget *active = QApplication::activeWindow(); active && active != window)
        screen = active->screen();
    // Among the monitors of the window's own desktop: a display with several
    // separate X screens gives each its own desktop, all starting at 0,0.
    if (!screen) {
        QScreen *desktop = window->screen();
        screen = desktop->virtualSiblingAt(QCursor::pos(desktop));
    }
    if (screen)
        window->setScreen(screen);
}

// A window restored from minimized is placed again: its size may have changed
// while it was minimized, when the controls are left alone.
class RelayoutOnRestore final : public QObject
{
public:
    static constexpr const char *name = "RelayoutOnRestore";

    RelayoutOnRestore(Ridimschermo &ridimschermo, QWidget *window) : QObject(window), m_ridimschermo(ridimschermo)
    {
        setObjectName(QLatin1String(name));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange && watched == m_ridimschermo.finestra
            && (static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized))
            m_ridimschermo.ridimensiona();
        return false;
    }

private:
    Ridimschermo &m_ridimschermo;
};

// Holds a window's updates for as long as it lives, as they were before.
class UpdatesHeld
{
public:
    explicit UpdatesHeld(QWidget *window) : m_window(window), m_were(window && window->updatesEnabled())
    {
        if (m_were)
            m_window->setUpdatesEnabled(false);
    }
    ~UpdatesHeld()
    {
        if (m_were && m_window)
            m_window->setUpdatesEnabled(true);
    }
    UpdatesHeld(const UpdatesHeld &) = delete;
    UpdatesHeld &operator=(const UpdatesHeld &) = delete;

private:
    QPointer<QWidget> m_window;
    bool m_were;
};

} // namespace

ScaledPlacement scalePlacement(const DesignPlacement &design, double fx, double fy)
{
    const QRect geometry(twipsToPixels(design.left * fx), twipsToPixels(design.top * fy),
                         twipsToPixels(design.width * fx), twipsToPixels(design.height * fy));
    // A control whose font is sized in pixels has no design size in points.
    return {geometry, design.points > 0 ? design.points * std::min(fx, fy) : 0.0};
}

int Ridimschermo::registeredCount() const
{
    return std::min(numcontrolli, static_cast<int>(controlli.size()) - 1);
}

void Ridimschermo::preparaelenco()
{
    const auto size = static_cast<std::size_t>(std::max(numcontrolli, 0)) + 1;
    controlli.assign(size, nullptr);
    sinistra.assign(size, 0);
    sopra.assign(size, 0);
    larghezza.assign(size, 0);
    altezza.assign(size, 0);
    dimcarattere.assign(size, 0);
}

void Ridimschermo::adattaschermo()
{
    if (!finestra)
        return;
    // Takes effect when the window is first shown: the sizes read below are
    // still the design sizes.
    finestra->setWindowState(finestra->windowState() | Qt::WindowMaximized);
    // After the state: a new window state forgets the screen chosen before.
    placeOnScreenInUse(finestra);
    fillScreenWhereMaximizeIsIgnored(finestra);
    m_designInnerSize = finestra->geometry().size();
    larghezzainiziale = pixelsToTwips(finestra->frameGeometry().width());
    altezzainiziale = pixelsToTwips(finestra->frameGeometry().height());
    for (int i = 1; i <= registeredCount(); ++i) {
        const QWidget *c = controlli[i];
        if (!c)
            continue;
        // A label that fits itself to its caption was designed with its box.
        const auto *label = qobject_cast<const CaptionLabel *>(c);
        const QRect g = label ? label->box() : c->geometry();
        sinistra[i] = pixelsToTwips(g.x());
        sopra[i] = pixelsToTwips(g.y());
        larghezza[i] = pixelsToTwips(g.width());
        altezza[i] = pixelsToTwips(g.height());
        dimcarattere[i] = c->font().pointSizeF();
    }
    const QScreen *screen = finestra->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    if (!m_designInnerSize.isEmpty())
        placeControls(pixelsToTwips(area.width()) / larghezzainiziale, pixelsToTwips(area.height()) / altezzainiziale);
    // The place the window comes back to when it is restored; move() places
    // the outer frame.
    finestra->move(area.topLeft());
}

void Ridimschermo::ridimensiona()
{
    if (!finestra || finestra->isMinimized())
        return;
    const QRect outer = finestra->frameGeometry();
    const QRect inner = finestra->geometry();
    if (outer.width() <= 0 || outer.height() <= 0 || m_designInnerSize.isEmpty())
        return;
    larghezzainiziale = pixelsToTwips(m_designInnerSize.width() + outer.width() - inner.width());
    altezzainiziale = pixelsToTwips(m_designInnerSize.height() + outer.height() - inner.height());
    // Every control moves and changes its font: each move would add its old
    // and its new place to the window's dirty region one rectangle at a time,
    // and the region's merging grows with every control. With the window's
    // updates held the moves mark nothing, and taking them up again marks the
    // whole window once, which a new size repaints anyway.
    const UpdatesHeld held(shownIn());
    placeControls(pixelsToTwips(outer.width()) / larghezzainiziale, pixelsToTwips(outer.height()) / altezzainiziale);
    keepInside();
}

// The window the controls are shown in: finestra, but for a stand-in of
// another size that re-places a shown screen's controls.
QWidget *Ridimschermo::shownIn() const
{
    for (int i = 1; i <= registeredCount(); ++i) {
        if (controlli[i])
            return controlli[i]->window();
    }
    return finestra;
}

void Ridimschermo::placeControls(double fx, double fy)
{
    for (int i = 1; i <= registeredCount(); ++i) {
        QWidget *c = controlli[i];
        if (!c)
            continue;
        const ScaledPlacement placed =
            scalePlacement({sinistra[i], sopra[i], larghezza[i], altezza[i], dimcarattere[i]}, fx, fy);
        QFont font = c->font();
        if (placed.points > 0)
            font.setPointSizeF(placed.points);
        // A caption label measures its caption for a new box or font: given
        // both at once, it does so once.
        if (auto *label = qobject_cast<CaptionLabel *>(c)) {
            label->place(placed.geometry, font);
            continue;
        }
        c->setGeometry(placed.geometry);
        if (placed.points > 0)
            c->setFont(font);
    }
}

// The ratios are taken between outer sizes, so in a window smaller than its
// design the frame's share does not shrink, and the controls along the right
// and bottom edges would reach past the window by up to the frame's size. They
// are cut at the edge of their container instead, containers first; nothing
// moves in a window as large as its design or larger.
void Ridimschermo::keepInside()
{
    const auto depth = [this](const QWidget *c) {
        int d = 0;
        for (const QWidget *w = c; w && w != finestra; w = w->parentWidget())
            ++d;
        return d;
    };
    std::vector<QWidget *> ordered;
    for (int i = 1; i <= registeredCount(); ++i) {
        if (controlli[i])
            ordered.push_back(controlli[i]);
    }
    std::ranges::stable_sort(ordered, {}, depth);
    for (QWidget *c : ordered) {
        const QWidget *container = c->parentWidget();
        if (!container)
            continue;
        const QRect g = c->geometry();
        const int left = std::min(g.left(), container->width());
        const int top = std::min(g.top(), container->height());
        const QRect kept(left, top, std::clamp(container->width() - left, 0, g.width()),
                         std::clamp(container->height() - top, 0, g.height()));
        if (kept != c->geometry())
            c->setGeometry(kept);
    }
}

void Ridimschermo::registra(QWidget *window, const QList<QWidget *> &controls)
{
    numcontrolli = static_cast<int>(controls.size());
    preparaelenco();
    finestra = window;
    for (int i = 1; i <= numcontrolli; ++i)
        controlli[i] = controls[i - 1];
    adattaschermo();
    // Only now: adattaschermo itself changes the window's state.
    if (!window->findChild<QObject *>(QLatin1String(RelayoutOnRestore::name), Qt::FindDirectChildrenOnly))
        new RelayoutOnRestore(*this, window);
}
