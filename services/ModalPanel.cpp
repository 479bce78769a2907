// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/ModalPanel.h"

#include "services/WindowSystem.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <algorithm>

namespace {

constexpr const char *panelMark = "frasolinoModalPanel";

// What shows of a panel: its face from its topmost control down. On a window
// of its own the part above the controls sits under the title bar and reads
// as the window's head; a panel has no head, and that part would be a bare
// band of the screen's colour over the window below.
QRect faceOf(const QWidget *panel)
{
    int top = panel->height();
    for (const QObject *child : panel->children()) {
        if (const auto *control = qobject_cast<const QWidget *>(child))
            top = std::min(top, control->y());
    }
    // No control at all: nothing to go by.
    return panel->rect().adjusted(0, top < panel->height() ? std::max(top, 0) : 0, 0, 0);
}

// A dialog for a screen reader, whose rectangle is what shows of the panel:
// what a screen reader's highlight or a magnifier frames.
class PanelAccessible final : public QAccessibleWidget
{
public:
    explicit PanelAccessible(QWidget *panel) : QAccessibleWidget(panel, QAccessible::Dialog) {}

    QRect rect() const override
    {
        const QWidget *panel = widget();
        const QRect face = panel->mask().isEmpty() ? panel->rect() : panel->mask().boundingRect();
        return {panel->mapToGlobal(face.topLeft()), face.size()};
    }
};

QAccessibleInterface *panelAccessible(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || !widget->property(panelMark).toBool())
        return nullptr;
    return new PanelAccessible(widget);
}

// Follows the panel's showing and hiding and the window's resizing.
class PanelPresenter final : public QObject
{
public:
    PanelPresenter(QWidget *panel, QWidget *host, QWidget *firstFocus)
        : QObject(panel), m_panel(panel), m_host(host), m_firstFocus(firstFocus), m_shield(new QWidget(host))
    {
        // Transparent: the window stays in sight under the panel, as it would
        // under a dialog window.
        m_shield->setObjectName(QStringLiteral("%1Shield").arg(panel->objectName()));
        m_shield->setAttribute(Qt::WA_NoMousePropagation);
        m_shield->hide();
        panel->installEventFilter(this);
        host->installEventFilter(this);
        place();
    }

    ~PanelPresenter() override { delete m_shield.data(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window minimized and restored hides and shows its children
        // spontaneously; the panel and its shield go and come back together.
        if (event->spontaneous())
            return false;
        if (watched == m_host && event->type() == QEvent::Resize)
            place();
        else if (watched == m_panel && event->type() == QEvent::Show)
            cover();
        else if (watched == m_panel && event->type() == QEvent::Hide)
            uncover();
        return false;
    }

private:
    void place()
    {
        m_shield->setGeometry(m_host->rect());
        const QRect face = faceOf(m_panel);
        if (face == m_panel->rect())
            m_panel->clearMask();
        else
            m_panel->setMask(face);
        QRect area = face;
        area.moveCenter(m_host->rect().center());
        m_panel->move(area.topLeft() - face.topLeft());
    }

    void cover()
    {
        place();
        QWidget *focused = QApplication::focusWidget();
        m_returnFocus = focused && m_host->isAncestorOf(focused) ? focused : nullptr;
        m_shield->show();
        m_shield->raise();
        m_panel->raise();
        if (m_firstFocus)
            m_firstFocus->setFocus(Qt::OtherFocusReason);
    }

    void uncover()
    {
        m_shield->hide();
        if (m_returnFocus)
            m_returnFocus->setFocus(Qt::OtherFocusReason);
        m_returnFocus = nullptr;
    }

    QWidget *m_panel;
    QWidget *m_host;
    QPointer<QWidget> m_firstFocus;
    QPointer<QWidget> m_shield;
    QPointer<QWidget> m_returnFocus;
};

// Centres a window of its own over its owner's window as it shows.
class CentreOnShow final : public QObject
{
public:
    CentreOnShow(QWidget *screen, QWidget *owner) : QObject(screen), m_screen(screen), m_owner(owner)
    {
        screen->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_screen && event->type() == QEvent::Show && !event->spontaneous() && m_owner) {
            QRect outer = m_screen->frameGeometry();
            outer.moveCenter(m_owner->window()->frameGeometry().center());
            m_screen->move(outer.topLeft());
        }
        return false;
    }

private:
    QWidget *m_screen;
    QPointer<QWidget> m_owner;
};

} // namespace

void presentCentredOverOwner(QWidget *screen, QWidget *owner, QWidget *firstFocus)
{
    if (!owner)
        return;
    if (isWayland())
        presentInsideOwnerWindow(screen, owner, firstFocus);
    else
        new CentreOnShow(screen, owner);
}

void presentInsideOwnerWindow(QWidget *panel, QWidget *owner, QWidget *firstFocus)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(panelAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled)

    QWidget *host = owner->window();
    panel->setProperty(panelMark, true);
    // An accessible object made for it before is a plain one: made again.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(panel))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    // A sub-window keeps Tab and Backtab among its own controls.
    panel->setParent(host, Qt::SubWindow);
    // Shown when its caller shows it, not with the window.
    panel->hide();
    new PanelPresenter(panel, host, firstFocus);
}
