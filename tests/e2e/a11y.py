# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the program's windows and controls as a screen reader does, through
the accessibility bus: role, name (a button's or label's caption),
description, on-screen rectangle and whether it is showing. Each snapshot is
read afresh, so captions changed since the last one are seen. A dialog shown
as a panel inside a window counts as a window of its own, as a screen reader
announces it; press() works a control through the bus, on any display."""

from dataclasses import dataclass, field

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


@dataclass
class Node:
    role: str
    name: str
    description: str
    x: int
    y: int
    w: int
    h: int
    showing: bool
    window: int  # index of its window (or dialog panel) in the snapshot
    acc: object = field(default=None, repr=False, compare=False)

    @property
    def centre(self):
        return self.x + self.w / 2, self.y + self.h / 2


def applications(pid):
    """The applications on the accessibility bus that the process registered."""
    desktop = Atspi.get_desktop(0)
    found = []
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                found.append(app)
        except gi.repository.GLib.Error:
            continue
    return found


def _application(pid):
    """The process's application that shows windows, if it shows any."""
    found = applications(pid)
    with_windows = [app for app in found if app.get_child_count() > 0]
    return (with_windows or found or [None])[0]


def _node(acc, window):
    e = acc.get_extents(Atspi.CoordType.SCREEN)
    states = acc.get_state_set()
    return Node(acc.get_role_name(), acc.get_name() or "", acc.get_description() or "", e.x, e.y, e.width,
                e.height, states.contains(Atspi.StateType.SHOWING), window, acc)


def press(node):
    """Works a button as a screen reader's user does: its first action."""
    node.acc.get_action_iface().do_action(0)


def snapshot(pid):
    """All showing top-level windows of the process and their controls, or
    None while the program is not on the accessibility bus yet. A read that
    finds no showing window is None too: a running program always shows one,
    and under load the bus can answer a window list with nothing before it
    catches up, which says nothing about the program."""
    app = _application(pid)
    if app is None:
        return None
    app.clear_cache()
    windows, nodes = [], []
    try:
        for i in range(app.get_child_count()):
            top = app.get_child_at_index(i)
            if top is None:
                continue
            window = _node(top, len(windows))
            if not window.showing:
                continue
            windows.append(window)
            stack = [(top, window.window)]
            while stack:
                acc, index = stack.pop()
                for j in range(acc.get_child_count()):
                    child = acc.get_child_at_index(j)
                    if child is None:
                        continue
                    node = _node(child, index)
                    if node.role == "dialog" and node.showing:
                        node.window = len(windows)
                        windows.append(node)
                    else:
                        nodes.append(node)
                    stack.append((child, node.window))
    except gi.repository.GLib.Error:
        return None  # a window went away while it was read
    return Snapshot(windows, nodes) if windows else None


class Snapshot:
    def __init__(self, windows, nodes):
        self.windows = windows
        self.nodes = nodes

    def find(self, role=None, name=None, window=None, showing=True):
        return [n for n in self.nodes
                if (role is None or n.role == role) and (name is None or n.name == name)
                and (window is None or n.window == window) and (not showing or n.showing)]

    def button(self, name, window=None):
        found = self.find("push button", name, window)
        return found[0] if found else None

    def at(self, x, y, role=None, window=None):
        """The showing control whose rectangle starts nearest to (x, y)."""
        candidates = self.find(role, window=window)
        if not candidates:
            return None
        return min(candidates, key=lambda n: abs(n.x - x) + abs(n.y - y))
