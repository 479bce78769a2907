// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a label meets its caption. A caption wider or taller than the box it
// was given never gets cut by the label itself: the box grows on the side its
// alignment leaves free (a right-aligned label grows to the left, a centred
// one on both sides), or, for a wrapped label, downwards.
enum class LabelFit
{
    Box,            // keeps its box, grows only for a caption that needs more
    Caption,        // sized to its caption, from its top-left corner
    CentredCaption, // sized to its caption, about the centre of its box
    Wrapped,        // keeps its width, wraps between words, grows downwards
};
