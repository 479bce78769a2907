// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes pictures of the maximized exercise screen, for a person to look at:
// after load, in each step of a noun, during and after a wrong answer, and
// after "COMPLETATA". Not a test: run it by hand, once per screen size, with
// an offscreen screen of that size, e.g.
//     echo '{"screens":[{"name":"s","width":1366,"height":768,"logicalDpi":96}]}' >/tmp/s.json
//     QT_QPA_PLATFORM=offscreen:configfile=/tmp/s.json exercise_render <folder> [focus]
// With "focus", the keyboard is in use and the first answer button shown
// has the focus in every picture, so that the focus mark shows.

#include "ExerciseFixture.h"
#include "services/ApplicationSetup.h"

#include <QDir>
#include <QScreen>

namespace {

bool markFocus = false;

void focusFirstAnswer(Exercise &ex)
{
    for (QAbstractButton *b : ex.form->findChildren<QAbstractButton *>()) {
        if (b->isVisible() && b->isEnabled() && b->objectName() != QLatin1String("VIA")
            && b->parentWidget() == ex.form.get()) {
            b->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void save(Exercise &ex, const QString &folder, QSize size, const QString &what)
{
    if (markFocus) {
        QTest::keyClick(ex.form.get(), Qt::Key_Shift);
        focusFirstAnswer(ex);
    }
    QApplication::processEvents();
    const QString file =
        QDir(folder).filePath(QStringLiteral("%1x%2-%3.png").arg(size.width()).arg(size.height()).arg(what));
    ex.form->grab().save(file);
}

// The first sentence of the bank whose first word is an article followed by
// a noun, so that the noun steps come early.
int sentenceWithEarlyNoun(const Bank &bank)
{
    for (int f = 0; f < numeroFrasiBanca; ++f) {
        if (bank.categoria[f][2] == Categoria::Nome)
            return f;
    }
    return 0;
}

void render(const QString &folder, QSize size)
{
    Exercise ex(0, std::chrono::milliseconds(30));
    QApplication::processEvents();
    save(ex, folder, size, QStringLiteral("1-load"));
    ex.startSentence(sentenceWithEarlyNoun(ex.bank));
    save(ex, folder, size, QStringLiteral("2-first-step"));
    QTimer::singleShot(10, ex.form.get(), [&] { save(ex, folder, size, QStringLiteral("3-wrong-during")); });
    ex.click(isVariabile(ex.categoria()) ? QStringLiteral("Com11") : QStringLiteral("Com10"));
    save(ex, folder, size, QStringLiteral("4-wrong-after"));
    QStringList presses = ex.rightPresses();
    ex.click(presses.takeFirst());
    save(ex, folder, size, QStringLiteral("5-part-of-speech"));
    ex.click(presses.takeFirst()); // the article
    presses = ex.rightPresses();
    const QStringList steps{QStringLiteral("6-variable"), QStringLiteral("7-nome"),    QStringLiteral("8-kind"),
                            QStringLiteral("9-animacy"),  QStringLiteral("10-gender"), QStringLiteral("11-number")};
    for (int k = 0; k < presses.size(); ++k) {
        QTimer::singleShot(10, ex.form.get(),
                           [&, k] { save(ex, folder, size, steps[k] + QStringLiteral("-feedback")); });
        ex.click(presses[k]);
        save(ex, folder, size, steps[k]);
    }
    while (!ex.shown(QStringLiteral("VIA"))) {
        for (const QString &press : ex.rightPresses())
            ex.click(press);
    }
    save(ex, folder, size, QStringLiteral("12-completata"));
    ex.startSentence(sentenceWithEarlyNoun(ex.bank) + 1);
    while (!isInvariabile(ex.categoria()) && !ex.shown(QStringLiteral("VIA"))) {
        for (const QString &press : ex.rightPresses())
            ex.click(press);
    }
    ex.click(QStringLiteral("Com11"));
    save(ex, folder, size, QStringLiteral("13-invariable"));
    while (!ex.shown(QStringLiteral("VIA"))) {
        for (const QString &press : ex.rightPresses())
            ex.click(press);
    }
    for (int f = 0; f < numeroFrasiBanca; ++f) {
        if (ex.bank.categoria[f][0] == 22 && ex.state.frasiusate[f] == 0) {
            ex.startSentence(f);
            save(ex, folder, size, QStringLiteral("14-long-sentence"));
            break;
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    markFocus = argc > 2 && QByteArray(argv[2]) == "focus";
    QDir().mkpath(folder);
    render(folder, QGuiApplication::primaryScreen()->geometry().size());
    return 0;
}
