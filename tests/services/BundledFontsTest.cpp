// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/BundledFonts.h"
#include "services/DesignFont.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A program folder whose fonts/ holds the two design families, a file that
// only looks like a font, and a file that is no font at all.
void fillProgramFolder(const QString &folder)
{
    QVERIFY(QDir(folder).mkpath(QStringLiteral("fonts")));
    for (const char *font : {"LiberationSans-Regular.ttf", "URWBookman-Light.otf"}) {
        const QString copy = folder + QStringLiteral("/fonts/") + QLatin1String(font);
        QVERIFY(QFile::copy(QStringLiteral(":/testfonts/") + QLatin1String(font), copy));
        // A copy out of the resources is read-only, which would keep the folder from going.
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
    }
    for (const char *other : {"damaged.ttf", "LEGGIMI.txt"}) {
        QFile file(folder + QStringLiteral("/fonts/") + QLatin1String(other));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a font\n");
    }
}

// A family's name without the foundry that Qt adds when the system has the
// same family too ("URW Bookman [urw]").
QString withoutFoundry(QString family)
{
    return family.remove(QRegularExpression(QStringLiteral(" \\[[^]]*\\]$")));
}

QString resolvedFamily(DesignFamily family, int weight = 400)
{
    return withoutFoundry(QFontInfo(designFont(family, 12, weight)).family());
}

} // namespace

class BundledFontsTest : public QObject
{
    Q_OBJECT

private slots:
    void missingFolderLoadsNothing()
    {
        QTemporaryDir folder;
        QCOMPARE(loadBundledFonts(folder.path()), 0);
    }

    // Every font file is loaded; the other files are passed over.
    void loadsTheFontsAndPassesOverTheRest()
    {
        QTemporaryDir folder;
        fillProgramFolder(folder.path());
        QCOMPARE(loadBundledFonts(folder.path()), 2);
        QStringList families = QFontDatabase::families();
        for (QString &family : families)
            family = withoutFoundry(family);
        QVERIFY2(families.contains(QStringLiteral("Liberation Sans")), qPrintable(families.join(", ")));
        QVERIFY2(families.contains(QStringLiteral("URW Bookman")), qPrintable(families.join(", ")));
    }

    // What the screens ask for is what the folder brought, also where the
    // system has neither family.
    void designFamiliesResolveToTheBundledFonts()
    {
        QTemporaryDir folder;
        fillProgramFolder(folder.path());
        loadBundledFonts(folder.path());
        QCOMPARE(resolvedFamily(DesignFamily::Arial), QStringLiteral("Liberation Sans"));
        QCOMPARE(resolvedFamily(DesignFamily::MsSansSerif, 700), QStringLiteral("Liberation Sans"));
        QCOMPARE(resolvedFamily(DesignFamily::BookmanOldStyle), QStringLiteral("URW Bookman"));
    }
};

QTEST_MAIN(BundledFontsTest)
#include "BundledFontsTest.moc"
