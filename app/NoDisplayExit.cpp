// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NoDisplayExit.h"

#include <QCoreApplication>
#include <QMessageLogContext>
#include <QString>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

// Qt warns about each platform it fails to start before its final fatal
// message, so the messages of the platform's start are held until it is known
// whether it started: printed if it did, dropped for the plain line if not.
struct HeldMessage
{
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

QtMessageHandler g_previous = nullptr;
std::atomic<bool> g_holding{false};
std::mutex g_heldLock;
std::vector<HeldMessage> g_held;

// The fatal message Qt gives when no platform plugin could be started.
bool isNoPlatformMessage(QtMsgType type, const QString &text)
{
    return type == QtFatalMsg && text.contains(u"no Qt platform plugin could be initialized");
}

void passOnHeldMessages()
{
    const std::lock_guard lock(g_heldLock);
    g_holding = false;
    qInstallMessageHandler(g_previous);
    for (const HeldMessage &m : g_held) {
        const QMessageLogContext context(m.file, m.line, m.function, m.category);
        g_previous(m.type, context, m.text);
    }
    g_held.clear();
}

void holdPlatformStartMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (isNoPlatformMessage(type, text)) {
        std::fputs("Frasolino ha bisogno di un desktop grafico: nessuno schermo disponibile.\n"
                   "Frasolino needs a graphical desktop: no display is available.\n",
                   stderr);
        std::fflush(stderr);
        // The half-built application cannot be torn down: leave at once.
        std::_Exit(1);
    }
    {
        const std::lock_guard lock(g_heldLock);
        if (g_holding && type != QtFatalMsg) {
            g_held.push_back({type, context.file, context.line, context.function, context.category, text});
            return;
        }
    }
    // Any other fatal message ends the program as Qt means it to, after what led to it.
    passOnHeldMessages();
    g_previous(type, context, text);
}

} // namespace

void exitPlainlyWithoutDisplay()
{
    g_holding = true;
    g_previous = qInstallMessageHandler(holdPlatformStartMessages);
    // Pre-routines run once the application has started its platform.
    qAddPreRoutine(passOnHeldMessages);
}
