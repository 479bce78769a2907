// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/ApplicationSetup.h"

#include "services/BundledFonts.h"
#include "services/RunningMark.h"
#include "services/ScreenReaderArrival.h"

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QStyleFactory>
#include <QTranslator>

void setUpApplication()
{
#ifdef Q_OS_WIN
    markRunning();
#endif

#ifndef Q_OS_WIN
    // On Windows a screen reader asks the program for what is on screen when
    // it arrives; the Linux desktop's reader waits to be told.
    new ScreenReaderArrival(qApp);
#endif

    // Where the design's fonts travel with the program (the Windows packages),
    // they are known before the first screen asks for them.
    loadBundledFonts();

    // The coloured answer buttons take their face from the palette, which Fusion honours on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // A task bar links a window to its menu entry by the entry's name: on X11
    // through the window's class, which Qt takes from the application's name,
    // on Wayland through the desktop file name. Window titles stay as designed.
    const QString desktopEntry = QStringLiteral("it.frasolino.Frasolino");
    QCoreApplication::setApplicationName(desktopEntry);
    QGuiApplication::setDesktopFileName(desktopEntry);
    // Read as the PNG it is: Qt asks its image format plugins first whether
    // they know the file better, and loading them costs 0.3 MiB and a few ms.
    QImageReader icon(QStringLiteral(":/frasolino/icon.png"), "png");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
    // Qt's own words in the desktop's language, among them the names of the
    // controls' roles that a screen reader says ("pulsante"); English where
    // Qt's translations are not installed.
    auto *qtWords = new QTranslator(qApp);
    if (qtWords->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtWords);
    else
        delete qtWords;
}

void prepareProcessEnvironment()
{
    qputenv("NO_AT_BRIDGE", QByteArrayLiteral("1"));
}
