// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

// The ten cue names, each the name of its recording in suoni/. A misspelt
// name would be silent by design, so every caller takes its name from here.
namespace cue {

inline const QString esatto = QStringLiteral("esatto");
inline const QString esatto2 = QStringLiteral("esatto2");
inline const QString esatto3 = QStringLiteral("esatto3");
inline const QString esatto4 = QStringLiteral("esatto4");
inline const QString esatto5 = QStringLiteral("esatto5");
inline const QString sbagliato1 = QStringLiteral("sbagliato1");
inline const QString rumorevia = QStringLiteral("rumorevia");
inline const QString premivia = QStringLiteral("premivia");
inline const QString conga = QStringLiteral("conga");
inline const QString congafine = QStringLiteral("congafine");

// The five right-answer recordings, in the order of the draw.
inline const std::array<QString, 5> rightAnswer = {esatto, esatto2, esatto3, esatto4, esatto5};

inline const std::array<QString, 10> all = {esatto,     esatto2,   esatto3,  esatto4, esatto5,
                                            sbagliato1, rumorevia, premivia, conga,   congafine};

} // namespace cue
