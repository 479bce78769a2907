// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Shows a results screen centred over its owner's window, every time it is
// shown (by show(), open() or exec()). Call it once, before the first show;
// without an owner it does nothing.
//
// A window of its own, moved there as it shows, wherever the program may
// place its windows. Not on Wayland: there the compositor puts a new window
// where it likes, and Qt cannot ask it to centre a dialog over its owner, so
// the screen becomes a modal panel inside the owner's window
// (presentInsideOwnerWindow).
void presentCentredOverOwner(QWidget *screen, QWidget *owner, QWidget *firstFocus);

// Makes the screen a modal panel inside the owner's window, centred over it.
// It shows the screen as its window shows it but for the title bar: the
// screen's face above its topmost control, which sits under the title bar on
// a window, is left out. It keeps its window-like face for a screen reader:
// its accessible object is a dialog with the screen's accessible name and
// the rectangle of what shows. While the panel is showing, a
// shield under it takes every press of the pointer meant for the rest of the
// window, Tab goes round the panel's own controls, and the keyboard focus
// starts on firstFocus; when it hides, the focus goes back to where it was.
void presentInsideOwnerWindow(QWidget *screen, QWidget *owner, QWidget *firstFocus);
