// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScriptedPupil.h"

#include "exercise/FormB.h"
#include "state/Modulo1.h"

#include <QAbstractButton>

ScriptedPupil::ScriptedPupil(FormB &screen, const Modulo1 &state) : m_screen(screen), m_state(state) {}

QAbstractButton *ScriptedPupil::offered(const char *name, int index) const
{
    auto *button = m_screen.findChild<QAbstractButton *>(QLatin1String(name) + QString::number(index));
    return button && button->isVisibleTo(&m_screen) ? button : nullptr;
}

QAbstractButton *ScriptedPupil::next() const
{
    if (auto *via = m_screen.findChild<QAbstractButton *>(QStringLiteral("VIA")); via && via->isVisibleTo(&m_screen))
        return via;
    // In every step the expected code is the index of the right button in the
    // group on screen; the first step's two buttons are Com10 and Com11.
    for (const char *group : {"art", "Masfem", "Singplu", "xy", "Com"}) {
        if (QAbstractButton *button = offered(group, m_state.soluzione))
            return button;
    }
    const int categoria = m_state.bank.categoria[m_state.numfrase][m_state.posizione].value_or(0);
    return offered("Com", categoria < 6 ? 10 : 11);
}

bool ScriptedPupil::isVia(const QAbstractButton *button) const
{
    return button && button->objectName() == QLatin1String("VIA");
}

QAbstractButton *ScriptedPupil::wrong() const
{
    QAbstractButton *right = next();
    if (!right || isVia(right))
        return nullptr;
    QString group = right->objectName();
    while (!group.isEmpty() && group.back().isDigit())
        group.chop(1);
    for (int index = 1; index <= 12; ++index) {
        QAbstractButton *button = offered(group.toLatin1().constData(), index);
        if (button && button != right)
            return button;
    }
    return nullptr;
}
