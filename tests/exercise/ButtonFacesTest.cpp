// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every button of the exercise screen wears its designed caption and face.
// The design is written out again here, apart from the program's own table,
// so that a wrong colour in that table shows.

#include "ExerciseFixture.h"

#include <QStyleFactory>

namespace {

struct DesignedButton
{
    const char *name;
    const char *caption;
    QRgb face;
};

const DesignedButton designedButtons[] = {
    {"Com10", "PARTE VARIABILE", 0xFFFF00},
    {"Com11", "PARTE  INVARIABILE", 0xFF8080},
    {"Com1", "Articolo", 0xFFE0C0},
    {"Com2", "Nome", 0xFFC080},
    {"Com3", "Aggettivo", 0xFFFFC0},
    {"Com4", "Pronome", 0xFFFF80},
    {"Com5", "Verbo", 0x80FF80},
    {"Com6", "Avverbio  e locuzione avv.", 0xC0C000},
    {"Com7", "Preposizione  e locuzione prep.", 0x00FF00},
    {"Com8", "Congiunzione  e locuzione cong.", 0x8080FF},
    {"Com9", "Esclamazione  e locuzione escl.", 0xFF00FF},
    {"art1", "Comune", 0xC0FFC0},
    {"art2", "Proprio", 0xFFFFC0},
    {"art3", "Collettivo", 0xAE8C62},
    {"Masfem1", "Inanimato   ", 0x808080},
    {"Masfem2", "Animato ", 0x00FF00},
    {"Singplu1", "Maschile", 0x00C0C0},
    {"Singplu2", "Femminile", 0xFFC0C0},
    {"xy1", "Singolare", 0xFFFFFF},
    {"xy2", "Plurale", 0xFF80FF},
    {"VIA", "VIA", 0xC0C0C0},
    {"Command8", "mostra errori", 0xFFC0C0},
    {"FINE", "FINE", 0x00C0C0},
};

} // namespace

class ButtonFacesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void everyButtonHasItsDesignedFace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("face");
        for (const DesignedButton &b : designedButtons)
            QTest::newRow(b.name) << QString::fromLatin1(b.name) << QString::fromLatin1(b.caption) << QColor(b.face);
    }

    // Enabled or not: the answer buttons are disabled until VIA is pressed.
    void everyButtonHasItsDesignedFace()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QColor, face);
        Exercise ex;
        const QAbstractButton *button = ex.button(name);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->palette().color(QPalette::Active, QPalette::Button), face);
        QCOMPARE(button->palette().color(QPalette::Disabled, QPalette::Button), face);
    }
};

QTEST_MAIN(ButtonFacesTest)
#include "ButtonFacesTest.moc"
