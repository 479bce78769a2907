// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Makes the fonts in the folder "fonts" beside the program known to this run,
// so that the screens find their design's families on a system that lacks
// them. A missing folder, or a file in it that is not a font, is passed over.
// Returns how many font files were loaded. Needs the QGuiApplication.
int loadBundledFonts(const QString &programFolder = {});
