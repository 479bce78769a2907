# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a Windows executable says about itself, read from its bytes: the
strings of its version resource and its application manifest."""

import re
import struct


def _align(offset):
    return (offset + 3) & ~3


def _key_end(data, start):
    """Where the NUL-terminated UTF-16 string at start ends (past its NUL)."""
    end = start
    while data[end:end + 2] != b"\0\0":
        end += 2
    return end + 2


def version_strings(data):
    """ProductName, FileVersion, ... of the version resource's first string
    table, as a dict; empty if there is none."""
    at = data.find("StringFileInfo".encode("utf-16-le"))
    if at < 6:
        return {}
    block = at - 6
    block_end = block + struct.unpack_from("<H", data, block)[0]
    table = _align(_key_end(data, at))
    table_end = min(block_end, table + struct.unpack_from("<H", data, table)[0])
    entry = _align(_key_end(data, table + 6))
    strings = {}
    while entry < table_end:
        length, value_length, _ = struct.unpack_from("<HHH", data, entry)
        if length == 0:
            break
        key_end = _key_end(data, entry + 6)
        key = data[entry + 6:key_end - 2].decode("utf-16-le")
        value = _align(key_end)
        strings[key] = data[value:value + 2 * value_length].decode("utf-16-le").rstrip("\0")
        entry = _align(entry + length)
    return strings


def manifest(data):
    """The application manifest's XML, or None."""
    found = re.search(rb"<assembly[^>]*urn:schemas-microsoft-com:asm\.v1.*?</assembly>", data, re.S)
    return found.group(0).decode("utf-8") if found else None
