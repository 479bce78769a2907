// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/ApplicationSetup.h"

#include "services/BundledFonts.h"
#include "services/RunningMark.h"
#include "services/ScreenReaderArrival.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QStyleFactory>
#include <QTranslator>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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
    // The window system is handed every size of the icon (on X11 as pixels
    // in a property of each window), so it gets the sizes a frame and a task
    // bar show rather than the 256-pixel picture of the desktop entry. They
    // are bitmaps, read without a PNG decoder; naming the format keeps Qt
    // from asking its image format plugins about them (0.3 MiB and a few ms),
    // and listing the folder without a name filter from building a regular
    // expression (0.5 MiB of PCRE).
    QIcon windowIcon;
    const QDir icons(QStringLiteral(":/frasolino/icon"));
    for (const QString &file : icons.entryList()) {
        QImageReader picture(icons.filePath(file), "bmp");
        picture.setAutoDetectImageFormat(false);
        windowIcon.addPixmap(QPixmap::fromImage(picture.read()));
    }
    QApplication::setWindowIcon(windowIcon);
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
#ifdef __GLIBC__
    // The helper threads (sound, the accessibility bus, the display
    // connection) allocate a few KiB each, rarely; glibc would give each
    // its own heap, every one with pages of its own in memory.
    mallopt(M_ARENA_MAX, 1);
#endif
}
