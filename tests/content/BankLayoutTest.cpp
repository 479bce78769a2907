// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The row layout that caricafrasi writes: word count in column 0, words in
// 1 .. n, filler ("" and category 0) up to 22, noun codes only on nouns, and
// nothing at all in the rows beyond the bank.

#include "content/Bank.h"
#include "content/Codes.h"

#include <QTest>

#include <memory>

class BankLayout : public QObject
{
    Q_OBJECT

    std::unique_ptr<Bank> m_bank;

    bool attributesUnset(int f, int p) const
    {
        return !m_bank->tiponome[f][p] && !m_bank->animato[f][p] && !m_bank->genere[f][p] && !m_bank->numero[f][p];
    }

private slots:
    void initTestCase()
    {
        m_bank = std::make_unique<Bank>();
        caricafrasi(*m_bank);
    }

    // A sentence of 22 entries uses every position: no cell of it is filler.
    void twentyTwoEntrySentencesHaveNoFiller()
    {
        int rows = 0;
        for (int f = 0; f < numeroFrasiBanca; ++f) {
            if (m_bank->categoria[f][0] != bankPositions)
                continue;
            ++rows;
            for (int p = 1; p <= bankPositions; ++p) {
                QVERIFY2(m_bank->categoria[f][p].value_or(0) >= Categoria::Prima,
                         qPrintable(QStringLiteral("row %1 position %2").arg(f).arg(p)));
                QVERIFY(!m_bank->parola[f][p].value_or(QString()).isEmpty());
            }
        }
        QCOMPARE(rows, 4);
    }

    // Row 20 has eight entries; positions 9 to 22 are filler with no noun codes.
    void eightEntrySentenceHasFillerFromNineOn()
    {
        const int f = 20;
        QCOMPARE(m_bank->categoria[f][0], qint16(8));
        for (int p = 1; p <= 8; ++p)
            QVERIFY(!m_bank->parola[f][p].value_or(QString()).isEmpty());
        for (int p = 9; p <= bankPositions; ++p) {
            QVERIFY2(m_bank->parola[f][p].has_value() && m_bank->parola[f][p]->isEmpty(),
                     qPrintable(QStringLiteral("position %1").arg(p)));
            QCOMPARE(m_bank->categoria[f][p], std::optional<qint16>(Categoria::Nessuna));
            QVERIFY(attributesUnset(f, p));
        }
    }

    // Column 0 holds only the count; noun codes sit on nouns alone; the cells
    // past a sentence's end are filler; every cell of the rows beyond the bank
    // stays unset.
    void unsetCellsStayUnset()
    {
        for (int f = 0; f < numeroFrasiBanca; ++f) {
            QVERIFY(m_bank->categoria[f][0].has_value());
            QVERIFY(!m_bank->parola[f][0].has_value());
            QVERIFY(attributesUnset(f, 0));
            const int n = m_bank->categoria[f][0].value_or(0);
            for (int p = 1; p <= bankPositions; ++p) {
                const QString where = QStringLiteral("row %1 position %2").arg(f).arg(p);
                QVERIFY(m_bank->parola[f][p].has_value());
                if (m_bank->categoria[f][p] != Categoria::Nome)
                    QVERIFY2(attributesUnset(f, p), qPrintable(where));
                // Past the last word every cell is filler.
                if (p > n)
                    QVERIFY2(m_bank->parola[f][p]->isEmpty() && m_bank->categoria[f][p] == Categoria::Nessuna,
                             qPrintable(where));
            }
        }
        for (int f = numeroFrasiBanca; f < bankRows; ++f) {
            for (int p = 0; p <= bankPositions; ++p) {
                QVERIFY(!m_bank->parola[f][p] && !m_bank->categoria[f][p]);
                QVERIFY(attributesUnset(f, p));
            }
        }
    }
};

QTEST_GUILESS_MAIN(BankLayout)
#include "BankLayoutTest.moc"
