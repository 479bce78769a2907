// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A text said on its own as a sentence: blanks tidied, and a full stop unless
// it already ends as a sentence ends ("buono!" stays, "Nome" becomes "Nome.").
inline QString spokenSentence(const QString &text)
{
    const QString t = text.simplified();
    if (t.isEmpty() || t.endsWith(QLatin1Char('.')) || t.endsWith(QLatin1Char('!')) || t.endsWith(QLatin1Char('?')))
        return t;
    return t + QLatin1Char('.');
}
