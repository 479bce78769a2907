# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""One pixel of an X screen, read through libX11 in this process: a read
takes well under a millisecond, where a program started for it takes tens,
and seconds on a starved processor, longer than a flash it must see."""

import ctypes
import ctypes.util

_x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XGetImage.restype = ctypes.c_void_p
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_x11.XGetPixel.restype = ctypes.c_ulong
_x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
_x11.XDestroyImage.argtypes = [ctypes.c_void_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

_ALL_PLANES = 0xFFFFFFFF
_Z_PIXMAP = 2


def pixel(display, x, y):
    """The colour at (x, y) of display's root window as RRGGBB; the screens
    here are 24-bit TrueColor, whose pixel value is 0xRRGGBB."""
    connection = _x11.XOpenDisplay(display.encode())
    if not connection:
        raise RuntimeError(f"cannot open X display {display}")
    try:
        image = _x11.XGetImage(connection, _x11.XDefaultRootWindow(connection), round(x), round(y), 1, 1,
                               _ALL_PLANES, _Z_PIXMAP)
        if not image:
            raise RuntimeError(f"cannot read the pixel at {x},{y} of {display}")
        value = _x11.XGetPixel(image, 0, 0)
        _x11.XDestroyImage(image)
    finally:
        _x11.XCloseDisplay(connection)
    return f"{value & 0xFFFFFF:06X}"
