// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/Bank.h"
#include "content/Codes.h"
#include "state/Tally.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <optional>

// What the exercise screen should show and count, worked out from the bank
// and the presses a pupil made, without looking at the program's own state.
// Times are readings of the fake clock.
class PupilTally
{
public:
    enum class Passo
    {
        Via,
        Variabile,
        Categoria,
        Tipo,
        Animato,
        Genere,
        Numero
    };

    PupilTally(const Bank &bank, int modo) : m_bank(bank), m_modo(modo) {}

    Passo passo() const { return m_passo; }
    bool started() const { return m_started; }
    int frase() const { return m_f; }
    int posizione() const { return m_p; }
    // The word shown red: the one asked; when a sentence is closed, its last
    // word in a complete analysis and none in nouns-only mode.
    QList<int> red() const
    {
        if (m_passo == Passo::Via && m_modo == 1)
            return {};
        return {m_p};
    }

    // VIA was taken; the sentence drawn is told afterwards with newSentence.
    void via(double now)
    {
        if (!m_started) {
            m_started = true;
            m_iniziotempo = now;
            m_inizioserie = now;
        }
        m_passo = Passo::Variabile;
        m_f = -1;
    }
    bool waitingForDraw() const { return m_started && m_f < 0; }
    void newSentence(int f)
    {
        m_f = f;
        m_p = m_modo == 1 ? nextNoun(0).value_or(1) : 1;
    }

    // The buttons of the step on screen, by design name.
    QStringList group() const
    {
        switch (m_passo) {
        case Passo::Via:
            // Before the first VIA every first- and second-step button is
            // shown, and none can be pressed.
            return m_started ? QStringList()
                             : QStringList{QStringLiteral("Com10"), QStringLiteral("Com11")}
                                   + names(QStringLiteral("Com"), 1, 9);
        case Passo::Variabile:
            return {QStringLiteral("Com10"), QStringLiteral("Com11")};
        case Passo::Categoria:
            return isVariabile(categoria()) ? names(QStringLiteral("Com"), 1, 5) : names(QStringLiteral("Com"), 6, 9);
        case Passo::Tipo:
            return names(QStringLiteral("art"), 1, 3);
        case Passo::Animato:
            return names(QStringLiteral("Masfem"), 1, 2);
        case Passo::Genere:
            return names(QStringLiteral("Singplu"), 1, 2);
        case Passo::Numero:
            return names(QStringLiteral("xy"), 1, 2);
        }
        return {};
    }

    // The button a pupil who knows the answer presses now.
    QString right() const
    {
        switch (m_passo) {
        case Passo::Via:
            return QStringLiteral("VIA");
        case Passo::Variabile:
            return isVariabile(categoria()) ? QStringLiteral("Com10") : QStringLiteral("Com11");
        case Passo::Categoria:
            return QStringLiteral("Com%1").arg(categoria());
        case Passo::Tipo:
            return QStringLiteral("art%1").arg(code(m_bank.tiponome));
        case Passo::Animato:
            return QStringLiteral("Masfem%1").arg(code(m_bank.animato));
        case Passo::Genere:
            return QStringLiteral("Singplu%1").arg(code(m_bank.genere));
        case Passo::Numero:
            return QStringLiteral("xy%1").arg(code(m_bank.numero));
        }
        return {};
    }

    // An answer button of the step on screen was taken. Returns true when it
    // ended the series (the twentieth answer).
    bool answer(const QString &button)
    {
        const bool giusta = button == right();
        if (!giusta)
            errorivoce[slotFor(button)].add();
        risposte += 1;
        errori += giusta ? 0 : 1;
        shownRisposte = QString::number(risposte);
        shownErrori = QString::number(errori);
        shownPercentuale = QString::number(errori * 100 / risposte);
        if (giusta)
            advance();
        return risposte == 20;
    }

    // The grade screen closed: the next series starts.
    void nuovaSerie(double now)
    {
        risposte = 0;
        errori = 0;
        m_inizioserie = now;
    }

    // A graded grade screen opens: the level's text, and whether the series
    // sets a new record (the time cut to tenths, then rounded half to even).
    QString resultText() const
    {
        static const std::array<const char *, 5> texts{"ottimo!!!", "distinto!! ", "buono!", "sufficiente",
                                                       "occorre esercitarsi"};
        return QString::fromUtf8(texts[static_cast<std::size_t>(std::min(errori, 4))]);
    }
    bool gradeRecord(double now)
    {
        const double t = now - m_inizioserie;
        if (errori != 0 || !(t < temporecord))
            return false;
        temporecord = static_cast<int>(std::nearbyint(std::floor(t * 10.0) / 10.0));
        return true;
    }

    int elapsedClock(double now) const { return static_cast<int>(std::floor(now - m_iniziotempo)); }

    int risposte = 0;
    int errori = 0;
    std::array<Tally, 21> errorivoce{};
    QString shownRisposte = QStringLiteral("_");
    QString shownErrori = QStringLiteral("_");
    QString shownPercentuale = QStringLiteral("_");
    int temporecord = 200;

private:
    static QStringList names(const QString &base, int first, int last)
    {
        QStringList list;
        for (int i = first; i <= last; ++i)
            list << base + QString::number(i);
        return list;
    }
    int code(const BankTable<qint16> &table) const { return table[m_f][m_p].value_or(0); }
    int categoria() const { return code(m_bank.categoria); }
    int slotFor(const QString &button) const
    {
        if (m_passo == Passo::Variabile)
            return button == QLatin1String("Com10") ? Risposta::ParteVariabile : Risposta::ParteInvariabile;
        if (m_passo == Passo::Categoria)
            return categoria();
        return Categoria::Nome;
    }
    std::optional<int> nextNoun(int after) const
    {
        for (int p = after + 1; p <= m_bank.categoria[m_f][0].value_or(0); ++p) {
            if (m_bank.categoria[m_f][p] == Categoria::Nome)
                return p;
        }
        return std::nullopt;
    }
    void advance()
    {
        switch (m_passo) {
        case Passo::Variabile:
            m_passo = Passo::Categoria;
            return;
        case Passo::Categoria:
            if (categoria() == Categoria::Nome)
                m_passo = Passo::Tipo;
            else
                wordDone();
            return;
        case Passo::Tipo:
            m_passo = Passo::Animato;
            return;
        case Passo::Animato:
            m_passo = Passo::Genere;
            return;
        case Passo::Genere:
            m_passo = Passo::Numero;
            return;
        case Passo::Numero:
            wordDone();
            return;
        case Passo::Via:
            return;
        }
    }
    void wordDone()
    {
        const std::optional<int> next =
            m_modo == 1 ? nextNoun(m_p)
                        : (m_p < m_bank.categoria[m_f][0].value_or(0) ? std::optional<int>(m_p + 1) : std::nullopt);
        if (next) {
            m_p = *next;
            m_passo = Passo::Variabile;
        } else {
            m_passo = Passo::Via;
        }
    }

    const Bank &m_bank;
    int m_modo;
    Passo m_passo = Passo::Via;
    bool m_started = false;
    int m_f = 0;
    int m_p = 0;
    double m_iniziotempo = 0;
    double m_inizioserie = 0;
};
