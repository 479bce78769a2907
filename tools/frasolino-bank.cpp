// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lists the sentence bank as caricafrasi fills it.
//   frasolino-bank          one table per sentence: position, text in quotes
//                           with its blanks, category and, for nouns, the codes
//   frasolino-bank --json   every row 0 .. 25 with all 23 cells, null where unset

#include "content/Bank.h"
#include "content/Codes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTextStream>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// Indexed by the stored code, so an entry's position is its meaning: inserting or reordering names
// relabels the output.
constexpr std::array<const char *, 10> nomiCategoria = {"(nessuna)",    "Articolo",    "Nome",     "Aggettivo",
                                                        "Pronome",      "Verbo",       "Avverbio", "Preposizione",
                                                        "Congiunzione", "Esclamazione"};
constexpr std::array<const char *, 4> nomiTipo = {"?", "Comune", "Proprio", "Collettivo"};
constexpr std::array<const char *, 3> nomiAnimato = {"?", "Inanimato", "Animato"};
constexpr std::array<const char *, 3> nomiGenere = {"?", "Maschile", "Femminile"};
constexpr std::array<const char *, 3> nomiNumero = {"?", "Singolare", "Plurale"};

// N is deduced from the table passed in, so the range check follows the table when names are
// added. With nomiGenere, code 1 gives "1 Maschile", code 5 gives "5 ?" and an unset code gives
// "-".
template <std::size_t N>
QString nomeCodice(const std::array<const char *, N> &nomi, std::optional<qint16> codice)
{
    if (!codice)
        return QStringLiteral("-");
    const bool noto = *codice >= 0 && static_cast<std::size_t>(*codice) < N;
    // The raw number is printed even when no name fits, and the table is indexed only once noto
    // holds.
    return QStringLiteral("%1 %2").arg(*codice).arg(QLatin1String(noto ? nomi[*codice] : "?"));
}

// Keeps unset apart from empty or zero: an unset cell becomes null, while an empty string stays ""
// and a zero stays 0.
template <typename T>
QJsonValue cella(const std::optional<T> &valore)
{
    if (!valore)
        return QJsonValue(QJsonValue::Null);
    return QJsonValue(*valore);
}

QByteArray json(const Bank &bank)
{
    QJsonArray righe;
    for (int f = 0; f < numeroFrasiBanca; ++f) {
        QJsonArray celle;
        // The bound is inclusive and starts at 0, so cell 0 is exported too; its categoria is the
        // entry count that tabella reads, not a category code.
        for (int p = 0; p <= bankPositions; ++p) {
            celle.append(QJsonObject{
                {QStringLiteral("parola"), cella(bank.parola[f][p])},
                {QStringLiteral("categoria"), cella(bank.categoria[f][p])},
                {QStringLiteral("tiponome"), cella(bank.tiponome[f][p])},
                {QStringLiteral("animato"), cella(bank.animato[f][p])},
                {QStringLiteral("genere"), cella(bank.genere[f][p])},
                {QStringLiteral("numero"), cella(bank.numero[f][p])},
            });
        }
        righe.append(QJsonObject{{QStringLiteral("row"), f}, {QStringLiteral("cells"), celle}});
    }
    return QJsonDocument(righe).toJson(QJsonDocument::Indented);
}

void tabella(const Bank &bank, QTextStream &out)
{
    for (int f = 0; f < numeroFrasiBanca; ++f) {
        // Column 0 of categoria holds the number of entries; when unset it counts as 0 and only
        // the heading and a blank line are printed.
        const int n = bank.categoria[f][0].value_or(0);
        out << "Frase " << f << " (" << n << " voci)\n";
        for (int p = 1; p <= n; ++p) {
            // An unset text prints as "" just like an empty one; only the JSON output tells them
            // apart.
            const QString testo = QLatin1Char('"') + bank.parola[f][p].value_or(QString()) + QLatin1Char('"');
            // The text is substituted last, so a percent sequence inside it is not taken for a
            // placeholder. The category starts after 4 + 2 + 34 = 40 characters; longer text is
            // not cut and pushes it right.
            QString riga = QStringLiteral("%1  %2").arg(p, 4).arg(testo, -34)
                           + nomeCodice(nomiCategoria, bank.categoria[f][p]);
            // An unset category compares unequal, so such a row gets no noun codes.
            if (bank.categoria[f][p] == Categoria::Nome) {
                riga = riga.leftJustified(56) + nomeCodice(nomiTipo, bank.tiponome[f][p]) + QStringLiteral("  ")
                       + nomeCodice(nomiAnimato, bank.animato[f][p]) + QStringLiteral("  ")
                       + nomeCodice(nomiGenere, bank.genere[f][p]) + QStringLiteral("  ")
                       + nomeCodice(nomiNumero, bank.numero[f][p]);
            }
            out << riga << '\n';
        }
        out << '\n';
    }
}

} // namespace

int main(int argc, char **argv)
{
    const bool comeJson = argc == 2 && std::strcmp(argv[1], "--json") == 0;
    if (argc > 2 || (argc == 2 && !comeJson)) {
        std::fputs("usage: frasolino-bank [--json]\n", stderr);
        return 2;
    }
    // The tables are large; keep them off the stack.
    const auto bank = std::make_unique<Bank>();
    caricafrasi(*bank);
    if (comeJson) {
        const QByteArray testo = json(*bank);
        // toJson returns UTF-8, written as raw bytes with no further conversion.
        std::fwrite(testo.constData(), 1, static_cast<std::size_t>(testo.size()), stdout);
        return 0;
    }
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    // The stream is buffered; its destructor flushes the rest when main returns.
    tabella(*bank, out);
    return 0;
}
