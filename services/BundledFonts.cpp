// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/BundledFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

// Registers the .ttf and .otf files directly inside the fonts folder, in name order, and counts
// files rather than the families they hold.
int loadBundledFonts(const QString &programFolder)
{
    const QDir folder((programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder)
                      + QLatin1String("/fonts"));
    int loaded = 0;
    const QStringList patterns{QStringLiteral("*.ttf"), QStringLiteral("*.otf")};
    for (const QString &file : folder.entryList(patterns, QDir::Files, QDir::Name)) {
        // A file Qt cannot load gives -1 and stays out of the count.
        if (QFontDatabase::addApplicationFont(folder.filePath(file)) != -1)
            ++loaded;
    }
    return loaded;
}
