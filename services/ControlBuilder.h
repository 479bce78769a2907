// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/ControlSpec.h"

#include <QList>
#include <QString>

#include <span>
#include <vector>

class QWidget;

// The objectName of a designed control: its name, followed by its index for
// an element of a control array ("Com3", "Lbmostra12").
QString controlName(const ControlSpec &row);

// Turns a design table into widgets on `window`, in table order, so that a
// later row stacks above an earlier one and buttons take the keyboard focus in
// table order. A container must come before the controls it holds, and the
// window must already have its design size (outlines stop at its edge).
// Caption labels keep their design box, unmeasured, until they are placed,
// shown or given a new caption (CaptionFittingHeld).
// Returns the widgets in table order.
std::vector<QWidget *> buildControls(std::span<const ControlSpec> design, QWidget *window);

// The built controls that the screen-scaling service stretches, in table order.
QList<QWidget *> scaledControls(std::span<const ControlSpec> design, const QWidget *window);

// Gives a window its design name, title, face and client size.
void dressWindow(QWidget *window, const WindowSpec &design);
