#pragma once

#include "exercise/ControlSpec.h"

#include <QString>

#include <span>
#include <vector>

class QWidget;

// The objectName of a designed control: its name, followed by its index for
// an element of a control array ("Com3", "Lbmostra12").
QString controlName(const ControlSpec &row);

// Turns a design table into widgets on `window`, in table order, so that a
// later row stacks above an earlier one and buttons take the keyboard focus in
// table order. A container must come before the controls it holds. Returns
// the widgets in table order.
std::vector<QWidget *> buildControls(std::span<const ControlSpec> design, QWidget *window);
