// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NoDisplayExit.h"
#include "exercise/FormB.h"
#include "services/ApplicationSetup.h"
#include "services/RealPlatform.h"
#include "start/Iniziale.h"
#include "state/Modulo1.h"

#include <QApplication>
#include <QPointer>

#include <memory>

int main(int argc, char *argv[])
{
    exitPlainlyWithoutDisplay();
    QApplication app(argc, argv);
    setUpApplication();

    RealPlatform real;
    Modulo1 state;
    std::unique_ptr<FormB> exercise;
    QPointer<Iniziale> start = new Iniziale(state, real.platform(), [&] {
        exercise = std::make_unique<FormB>(state, real.platform());
        return exercise.get();
    });
    start->show();
    const int status = QApplication::exec();
    // The start screen unloads itself, but not if the program ends while it is still up.
    delete start;
    return status;
}
