// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <array>

// The reminder that "MOSTRA  INFORMAZIONI" writes on the help screen, one row
// a written line: the blanks that open the line, then its text. The four empty
// lines at the top bring the first text line below the two buttons.
struct HelpReminderLine
{
    int leadingBlanks;
    QStringView text;
};

inline constexpr std::array<HelpReminderLine, 24> helpReminder{{
    {0, u""},
    {0, u""},
    {0, u""},
    {0, u""},
    {0, u"Dividi le proposizioni in  Principali, Subordinate, Coordinate."},
    {0, u""},
    {38, u"Ricordati!"},
    {0, u""},
    {0, u"Proposizione principale: non dipende da nessun'altra, ha senso compiuto."},
    {0, u""},
    {0, u"Proposizione subordinata: dipende da un'altra."},
    {0, u""},
    {0, u"Proposizione coordinata: è unita ad un'altra frase con:"},
    {11, u"1) asindeto (virgola, punto e virgola, due punti);"},
    {11, u"2) congiunzioni coordinative:  copulative  (e, inoltre, anche, né, nemmeno ecc.)"},
    {19, u"disgiuntive  (o, oppure, ovvero ecc.)"},
    {20, u"avversative  (ma, però, tuttavia, anzi ecc.)"},
    {20, u"conclusive  (dunque, perciò, quindi, pertanto ecc.)"},
    {20, u"dichiarativi  (infatti, cioè, invero ecc.)"},
    {20, u"correlative  (e ... e; o ... o; né ... né; ora ... ora; così ... come ecc.)."},
    {0, u""},
    {0, u""},
    {0, u""},
    {0, u""},
}};

// The line as it is written: its leading blanks followed by its text.
inline QString writtenLine(const HelpReminderLine &line)
{
    return QString(line.leadingBlanks, QLatin1Char(' ')) + line.text.toString();
}
