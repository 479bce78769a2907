// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class FormB;
class QAbstractButton;
struct Modulo1;

// Picks the button a pupil who always knows the answer presses next on the
// exercise screen: VIA when it is offered, otherwise the right button of the
// step on screen, read from the bank like the screen itself does.
class ScriptedPupil
{
public:
    ScriptedPupil(FormB &screen, const Modulo1 &state);

    QAbstractButton *next() const;
    // A wrong button of the step on screen: another button of the right
    // one's group; null when the next press is VIA.
    QAbstractButton *wrong() const;
    // True for VIA, which starts a sentence and is no answer.
    bool isVia(const QAbstractButton *button) const;

private:
    QAbstractButton *offered(const char *name, int index) const;

    FormB &m_screen;
    const Modulo1 &m_state;
};
