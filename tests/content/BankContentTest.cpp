// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The content of the built-in bank: the rules every entry obeys, the form of
// the texts, the four rows given word for word, and the make-up of the whole
// bank, so that an edit of the sentences that breaks any of them fails here.

#include "content/Bank.h"
#include "content/Codes.h"

#include <QList>
#include <QTest>

#include <memory>

namespace {

// Names one cell of the bank's tables: f is the row counted from 0, p the position counted from 1,
// because column 0 of `categoria` holds the row's number of entries.
struct Entry
{
    int f;
    int p;
};

// Every word entry of the bank, rows 0 .. 25, positions 1 .. n (a count
// beyond the last column fails the longest-sentence measure, not here).
QList<Entry> entries(const Bank &bank)
{
    QList<Entry> all;
    // A row with no count reads as 0 and adds nothing. The clamp to bankPositions keeps p inside
    // the tables even when the count is too large.
    for (int f = 0; f < numeroFrasiBanca; ++f)
        for (int p = 1; p <= qMin<int>(bank.categoria[f][0].value_or(0), bankPositions); ++p)
            all.append({f, p});
    return all;
}

QString testo(const Bank &bank, const Entry &e)
{
    // A missing text becomes an empty one, which textsHaveTheirForm then refuses.
    return bank.parola[e.f][e.p].value_or(QString());
}
int categoria(const Bank &bank, const Entry &e)
{
    // The -1 lies outside the categories, so an entry without a code is never taken for a noun and
    // fails the range test.
    return bank.categoria[e.f][e.p].value_or(-1);
}
bool isNome(const Bank &bank, const Entry &e)
{
    return categoria(bank, e) == Categoria::Nome;
}
int blanksAfter(const QString &t)
{
    // Counts back from the end: "Le  " gives 2. The size check comes first, so a text of blanks
    // alone stops at its own length.
    int n = 0;
    while (n < t.size() && t[t.size() - 1 - n] == QLatin1Char(' '))
        ++n;
    return n;
}
// The text without the blanks that follow it.
QString parole(const Bank &bank, const Entry &e)
{
    const QString t = testo(bank, e);
    return t.chopped(blanksAfter(t));
}
QString where(const Entry &e)
{
    return QStringLiteral("row %1 position %2").arg(e.f).arg(e.p);
}

// Counts by code 1 .. n of one of the tables, over the entries that pass.
QList<int> byCode(const Bank &bank, const BankTable<qint16> Bank::*table, int n,
                  bool (*passes)(const Bank &, const Entry &))
{
    // Code c is counted at index c - 1. A missing code reads as 0 and, like one above n, is
    // counted nowhere, so a total that falls short reveals it: the nouns by kind, 115 + 11 + 15,
    // must make the 141 nouns of category 2.
    QList<int> counts(n, 0);
    for (const Entry &e : entries(bank)) {
        const int code = (bank.*table)[e.f][e.p].value_or(0);
        if (passes(bank, e) && code >= 1 && code <= n)
            ++counts[code - 1];
    }
    return counts;
}

// The filter for measures that take in every entry, whatever its category.
bool any(const Bank &, const Entry &)
{
    return true;
}
// The proper nouns of the bank are all names of people.
bool isProprio(const Bank &bank, const Entry &e)
{
    // An empty `tiponome` compares unequal to any code, so it needs no check of its own.
    return isNome(bank, e) && bank.tiponome[e.f][e.p] == TipoNome::Proprio;
}

QList<int> lastEntryCategories(const Bank &bank, bool longOnly)
{
    QList<int> counts(Categoria::Ultima, 0);
    for (int f = 0; f < numeroFrasiBanca; ++f) {
        const int n = bank.categoria[f][0].value_or(0);
        // Column 0 holds the count, so n must be at least 1 to name a word, and at most
        // bankPositions to stay in the row. A missing category is counted as 1, where both
        // expected lists have 0, so it shows up as a mismatch.
        if (n >= 1 && n <= bankPositions && (!longOnly || n == bankPositions))
            ++counts[bank.categoria[f][n].value_or(1) - 1];
    }
    return counts;
}

// One row of the make-up table: makeUpTotals runs `count` on the loaded bank and compares the
// result with `want` as whole lists, so their lengths must agree too. `count` is a plain function
// pointer, so the lambdas below cannot capture anything.
struct Measure
{
    const char *name;
    QList<int> (*count)(const Bank &);
    QList<int> want;
};

// The make-up of the bank as designed.
const Measure makeUp[] = {
    {"entries in all", [](const Bank &b) { return QList<int>{int(entries(b).size())}; }, {424}},
    {"entries per category 1..9",
     [](const Bank &b) { return byCode(b, &Bank::categoria, Categoria::Ultima, any); },
     {64, 141, 54, 14, 52, 9, 81, 9, 0}},
    {"shortest and longest sentence",
     [](const Bank &b) {
         // The raw counts are read here, without the clamp that entries() applies, so a count
         // beyond the last column appears as the longest sentence and a missing one as a shortest
         // of 0.
         QList<int> n;
         for (int f = 0; f < numeroFrasiBanca; ++f)
             n.append(b.categoria[f][0].value_or(0));
         return QList<int>{*std::min_element(n.begin(), n.end()), *std::max_element(n.begin(), n.end())};
     },
     {8, 22}},
    {"sentences of 22 entries",
     [](const Bank &b) {
         // Each comparison adds 1 or 0; a missing count equals nothing and adds 0.
         int n = 0;
         for (int f = 0; f < numeroFrasiBanca; ++f)
             n += b.categoria[f][0] == bankPositions;
         return QList<int>{n};
     },
     {4}},
    {"fewest and most nouns in a sentence",
     [](const Bank &b) {
         // One slot a row, starting at 0, so a sentence without nouns still takes part and pulls
         // the minimum down to 0.
         QList<int> n(numeroFrasiBanca, 0);
         for (const Entry &e : entries(b))
             n[e.f] += isNome(b, e);
         return QList<int>{*std::min_element(n.begin(), n.end()), *std::max_element(n.begin(), n.end())};
     },
     {3, 8}},
    {"nouns by kind", [](const Bank &b) { return byCode(b, &Bank::tiponome, 3, isNome); }, {115, 11, 15}},
    {"nouns by animacy", [](const Bank &b) { return byCode(b, &Bank::animato, 2, isNome); }, {88, 53}},
    {"nouns by gender", [](const Bank &b) { return byCode(b, &Bank::genere, 2, isNome); }, {83, 58}},
    {"nouns by number", [](const Bank &b) { return byCode(b, &Bank::numero, 2, isNome); }, {101, 40}},
    {"last entries per category 1..9",
     [](const Bank &b) { return lastEntryCategories(b, false); },
     {0, 15, 9, 0, 0, 2, 0, 0, 0}},
    {"last entries of 22-entry sentences per category 1..9",
     [](const Bank &b) { return lastEntryCategories(b, true); },
     {0, 1, 3, 0, 0, 0, 0, 0, 0}},
    {"entries by trailing blanks 0..6",
     [](const Bank &b) {
         // Slot n holds the entries with n blanks after them, and the last slot also takes any
         // with more than 6. The seven expected numbers add up to the 424 entries.
         QList<int> n(7, 0);
         for (const Entry &e : entries(b))
             ++n[qMin(blanksAfter(testo(b, e)), 6)];
         return n;
     },
     {37, 91, 127, 104, 45, 15, 5}},
    {"entries of several words per category 1..9",
     [](const Bank &b) {
         // The trailing blanks are cut off first, so only a blank between words counts: "di fronte
         // alle    " is counted, "Le  " is not. Apart from the 13 in category 5, the expected
         // numbers add up to the five texts that severalWordEntriesBesideVerbs lists.
         QList<int> n(Categoria::Ultima, 0);
         for (const Entry &e : entries(b))
             if (parole(b, e).contains(QLatin1Char(' ')))
                 ++n[categoria(b, e) - 1];
         return n;
     },
     {0, 0, 1, 2, 13, 1, 1, 0, 0}},
    {"sentences whose first noun lies at position 1 to 4",
     [](const Bank &b) {
         // 0 means no noun found yet, which works because positions start at 1. Since entries()
         // goes through each row in rising order, the first noun met is the leftmost; a row left
         // at 0 is not counted and the total falls short.
         QList<int> first(numeroFrasiBanca, 0);
         for (const Entry &e : entries(b))
             if (isNome(b, e) && first[e.f] == 0)
                 first[e.f] = e.p;
         return QList<int>{int(std::count_if(first.begin(), first.end(), [](int p) { return p >= 1 && p <= 4; }))};
     },
     {numeroFrasiBanca}},
    {"proper nouns by animacy", [](const Bank &b) { return byCode(b, &Bank::animato, 2, isProprio); }, {0, 11}},
    {"elided entries per category 1..9",
     [](const Bank &b) {
         // The apostrophe is looked for after the trailing blanks are cut, so an elided word such
         // as "dell'" counts with or without blanks after it.
         QList<int> n(Categoria::Ultima, 0);
         for (const Entry &e : entries(b))
             if (parole(b, e).endsWith(QLatin1Char('\'')))
                 ++n[categoria(b, e) - 1];
         return n;
     },
     {3, 0, 0, 0, 0, 0, 6, 0, 0}},
};

// The expected content of one position. The four noun codes default to 0, which is also what the
// comparison reads for a missing code, so other words give just their text and category.
struct KnownEntry
{
    // Written in UTF-8 and compared with its trailing blanks, which are part of the text.
    const char *testo;
    qint16 categoria;
    qint16 tiponome = 0, animato = 0, genere = 0, numero = 0;
};

// The four rows that the design gives character for character.
const std::pair<int, QList<KnownEntry>> knownRows[] = {
    {0,
     {{"Le  ", 1},
      {"nubi ", 2, 1, 1, 2, 2},
      {"sul ", 7},
      {"mare", 2, 1, 1, 1, 1},
      {"sembrano  ", 5},
      {"delle", 1},
      {"isolette", 2, 1, 1, 2, 2},
      {"divise", 5},
      {"dalla  ", 7},
      {"luce.", 2, 1, 1, 2, 1}}},
    {3,
     {{"La  ", 1},
      {"partita  ", 2, 1, 1, 2, 1},
      {"fu vinta   ", 5},
      {"dagli ", 7},
      {"avversari  ", 2, 1, 2, 1, 2},
      {"per  ", 7},
      {"un  ", 1},
      {"evidente   ", 3},
      {"errore   ", 2, 1, 1, 1, 1},
      {"dell'", 7},
      {"arbitro.    ", 2, 1, 2, 1, 1}}},
    {20,
     {{"Un   ", 1},
      {"colonnato  ", 2, 3, 1, 1, 1},
      {"circondava ", 5},
      {"da ", 7},
      {"tre ", 3},
      {"parti ", 2, 1, 1, 2, 2},
      {"la  ", 1},
      {"piazza.   ", 2, 1, 1, 2, 1}}},
    {23,
     {{"Il  ", 1},
      {"quadro ", 2, 1, 1, 1, 1},
      {"rappresentava   ", 5},
      {"la  ", 1},
      {"flotta  ", 2, 3, 1, 2, 1},
      {"inglese  ", 3},
      {"con  ", 7},
      {"le  ", 1},
      {"vele  ", 2, 1, 1, 2, 2},
      {"al   ", 7},
      {"vento,    ", 2, 1, 1, 1, 1},
      {"di fronte alle    ", 7},
      {"coste  ", 2, 1, 1, 2, 2},
      {"spagnole.     ", 3}}},
};

} // namespace

// Loads the bank once and checks it from several sides; the tests only read it, so their order
// does not matter. QTest runs each private slot as a test, apart from initTestCase and the slots
// ending in _data, which supply the rows for the test of the same name.
class BankContent : public QObject
{
    Q_OBJECT

    std::unique_ptr<Bank> m_bank;

private slots:
    void initTestCase()
    {
        // QTest calls this once before the first test, so every test finds `m_bank` set and
        // filled.
        m_bank = std::make_unique<Bank>();
        caricafrasi(*m_bank);
    }

    // Every noun carries all four attribute codes, in range; no other entry has any.
    void nounsAndOnlyNounsCarryTheirCodes()
    {
        const Bank &b = *m_bank;
        for (const Entry &e : entries(b)) {
            const std::optional<qint16> codes[] = {b.tiponome[e.f][e.p], b.animato[e.f][e.p], b.genere[e.f][e.p],
                                                   b.numero[e.f][e.p]};
            // In the same order as `codes`, since the loop pairs the two by index: a new attribute
            // must be added at the same place in both, and the loop bound raised.
            const int highest[] = {TipoNome::Collettivo, Animato::Animato, Genere::Femminile, Numero::Plurale};
            for (int k = 0; k < 4; ++k) {
                // The presence of the code is tested before its value is read. A failed QVERIFY2
                // leaves the test at once, so only the first bad entry is reported, by row and
                // position.
                if (isNome(b, e))
                    QVERIFY2(codes[k] && *codes[k] >= 1 && *codes[k] <= highest[k], qPrintable(where(e)));
                else
                    QVERIFY2(!codes[k], qPrintable(where(e)));
            }
        }
    }

    // Word categories are 1 .. 8: the exclamation button has no word in the bank.
    void categoriesLieInRangeAndNoneIsAnExclamation()
    {
        for (const Entry &e : entries(*m_bank)) {
            const int c = categoria(*m_bank, e);
            // The upper bound is exclusive, which is what keeps the exclamation out.
            QVERIFY2(c >= Categoria::Prima && c < Categoria::Esclamazione, qPrintable(where(e)));
        }
    }

    // The nouns-only mode looks for the next noun and relies on one being there.
    void everySentenceHasANoun()
    {
        // Goes by row rather than through entries(): a row with a count of 0 yields no entries and
        // would pass unnoticed there, while here `found` stays false and the row fails.
        for (int f = 0; f < numeroFrasiBanca; ++f) {
            bool found = false;
            for (int p = 1; p <= qMin<int>(m_bank->categoria[f][0].value_or(0), bankPositions); ++p)
                found = found || m_bank->categoria[f][p] == Categoria::Nome;
            QVERIFY2(found, qPrintable(QStringLiteral("row %1").arg(f)));
        }
    }

    // A capital first, the full stop on the last entry only, no leading blank,
    // punctuation and apostrophes attached, locutions of two or three words.
    void textsHaveTheirForm()
    {
        const Bank &b = *m_bank;
        for (const Entry &e : entries(b)) {
            const QString t = testo(b, e);
            const QString words = parole(b, e);
            const bool last = e.p == b.categoria[e.f][0];
            // The trailing blanks are already gone from `words`, so a difference after trimming
            // means white space at the start, or some other than a blank at the end.
            QVERIFY2(!words.isEmpty() && words == words.trimmed() && blanksAfter(t) <= 6, qPrintable(where(e)));
            // front() needs a text that is not empty, which the check above has ensured by leaving
            // the test otherwise.
            if (e.p == 1)
                QVERIFY2(words.front().isUpper(), qPrintable(where(e)));
            // Comparing the two truths checks both ways: the last entry must end in a full stop
            // and no other may.
            QVERIFY2(words.endsWith(QLatin1Char('.')) == last, qPrintable(where(e)));
            // Leaves out the last character, judged just above, to find a full stop inside the
            // text.
            QVERIFY2(!words.chopped(1).contains(QLatin1Char('.')), qPrintable(where(e)));
            QVERIFY2(words.split(QLatin1Char(' ')).size() <= 3, qPrintable(where(e)));
            // Not covered by the word limit: two words with two blanks between them split into
            // three parts, one of them empty, and would pass it.
            QVERIFY2(!words.contains(QStringLiteral("  ")), qPrintable(where(e)));
        }
    }

    // Apart from the verb forms, the entries of several words are these five.
    void severalWordEntriesBesideVerbs()
    {
        QStringList texts;
        for (const Entry &e : entries(*m_bank))
            if (parole(*m_bank, e).contains(QLatin1Char(' ')) && categoria(*m_bank, e) != Categoria::Verbo)
                texts << parole(*m_bank, e);
        // Sorting makes the result independent of where the entries stand in the bank. Repeats are
        // kept, which is why "il quale" must be found exactly twice.
        texts.sort();
        QCOMPARE(texts,
                 (QStringList{QStringLiteral("a lungo."), QStringLiteral("di fronte alle"), QStringLiteral("il quale"),
                              QStringLiteral("il quale"), QStringLiteral("più sensibili")}));
    }

    void knownRowsAreWordForWord_data()
    {
        // Only the row number travels as test data; the test looks the words up again by it.
        QTest::addColumn<int>("row");
        for (const auto &[row, words] : knownRows)
            QTest::addRow("row %d", row) << row;
    }

    void knownRowsAreWordForWord()
    {
        QFETCH(int, row);
        const Bank &b = *m_bank;
        // The search always succeeds, because the row numbers come from knownRows itself.
        const auto known =
            std::find_if(std::begin(knownRows), std::end(knownRows), [row](const auto &k) { return k.first == row; });
        const QList<KnownEntry> &words = known->second;
        // The loop below covers just the known words, so this is what catches a bank row that has
        // more of them.
        QCOMPARE(b.categoria[row][0], qint16(words.size()));
        for (int p = 1; p <= words.size(); ++p) {
            // Positions in the bank start at 1, the list at 0: position 1 of row 0 is compared
            // with words[0], "Le  ".
            const KnownEntry &k = words[p - 1];
            QCOMPARE(b.parola[row][p].value_or(QString()), QString::fromUtf8(k.testo));
            QCOMPARE(b.categoria[row][p].value_or(0), k.categoria);
            QCOMPARE(b.tiponome[row][p].value_or(0), k.tiponome);
            QCOMPARE(b.animato[row][p].value_or(0), k.animato);
            QCOMPARE(b.genere[row][p].value_or(0), k.genere);
            QCOMPARE(b.numero[row][p].value_or(0), k.numero);
        }
    }

    void makeUpTotals_data()
    {
        QTest::addColumn<int>("measure");
        // The data is an index into makeUp, and the measure's name labels it, so a failure says
        // which total is off.
        for (int i = 0; i < int(std::size(makeUp)); ++i)
            QTest::newRow(makeUp[i].name) << i;
    }

    void makeUpTotals()
    {
        QFETCH(int, measure);
        QCOMPARE(makeUp[measure].count(*m_bank), makeUp[measure].want);
    }
};

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(BankContent)
#include "BankContentTest.moc"
