// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/Bank.h"
#include "content/Codes.h"
#include "exercise/FormB.h"
#include "fakes/TestPlatform.h"
#include "services/ApplicationSetup.h"
#include "state/Modulo1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

// Closes every grade screen as soon as it is shown, through its "PROSEGUI",
// and remembers what it showed: the grade screen opens in the middle of an
// answer and waits for the pupil, so a test presses its button from a timer.
class GradeScreenCloser : public QObject
{
public:
    GradeScreenCloser() { qApp->installEventFilter(this); }
    ~GradeScreenCloser() override { qApp->removeEventFilter(this); }

    QStringList risultati; // RISULTATO of each grade screen, in order
    int voto = 0;          // Modulo1::voto when the last one opened
    const Modulo1 *state = nullptr;
    std::function<void()> whileOpen; // runs on the open grade screen, before PROSEGUI

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("classificaform")) {
            auto *screen = static_cast<QWidget *>(watched);
            if (auto *label = screen->findChild<QLabel *>(QStringLiteral("RISULTATO")))
                risultati << label->text();
            if (state)
                voto = state->voto;
            QTimer::singleShot(0, screen, [this] {
                if (whileOpen)
                    whileOpen();
                QWidget *modal = QApplication::activeModalWidget();
                if (!modal)
                    return;
                const auto buttons = modal->findChildren<QAbstractButton *>();
                for (QAbstractButton *b : buttons) {
                    if (b->text() == QLatin1String("PROSEGUI"))
                        b->click();
                }
            });
        }
        return false;
    }
};

// One exercise screen on the fakes, shown, with the bank as the pupil reads
// it. The program's end is recorded, not performed.
struct Exercise
{
    explicit Exercise(int modo = 0, std::chrono::milliseconds wait = std::chrono::milliseconds(0))
    {
        caricafrasi(bank);
        state.modo = static_cast<qint16>(modo);
        tp.platform.feedbackWait = wait;
        closer.state = &state;
        form = std::make_unique<FormB>(state, tp.platform);
        form->setOnExit([this] { ++uscite; });
        form->show();
    }

    template <typename T = QWidget>
    T *get(const QString &name) const
    {
        T *w = form->findChild<T *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    QAbstractButton *button(const QString &name) const { return get<QAbstractButton>(name); }
    QLabel *label(const QString &name) const { return get<QLabel>(name); }
    QString text(const QString &name) const { return label(name)->text(); }
    bool shown(const QString &name) const { return get(name)->isVisibleTo(form.get()); }

    // A click that starts an answer returns when the answer has been shown
    // to its end (its feedback second and any grade screen over); one made
    // during an answer, as a probe of the feedback second, returns at once.
    void click(const QString &name)
    {
        const bool before = form->answering();
        QTest::mouseClick(button(name), Qt::LeftButton);
        if (!before)
            settle();
    }

    // Lets the answer on its road, if any, run to its end.
    void settle() const
    {
        QEventLoop loop;
        QObject::connect(form.get(), &FormB::outcomeShown, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, [] { qFatal("an answer never ended"); });
        while (form->answering())
            loop.exec();
    }

    // Presses VIA with the draw scripted to give sentence f.
    void startSentence(int f)
    {
        tp.random.script.push_back((f + 0.5) / numeroFrasiBanca);
        click(QStringLiteral("VIA"));
    }

    int categoria() const { return bank.categoria[state.numfrase][state.posizione].value_or(0); }
    int code(const BankTable<qint16> &table) const { return table[state.numfrase][state.posizione].value_or(0); }

    // The right answers of every step of word p of sentence f, in order.
    QStringList rightPresses(int f, int p) const
    {
        const int cat = bank.categoria[f][p].value_or(0);
        QStringList presses{isVariabile(cat) ? QStringLiteral("Com10") : QStringLiteral("Com11"),
                            QStringLiteral("Com%1").arg(cat)};
        if (cat == Categoria::Nome) {
            presses << QStringLiteral("art%1").arg(bank.tiponome[f][p].value_or(0))
                    << QStringLiteral("Masfem%1").arg(bank.animato[f][p].value_or(0))
                    << QStringLiteral("Singplu%1").arg(bank.genere[f][p].value_or(0))
                    << QStringLiteral("xy%1").arg(bank.numero[f][p].value_or(0));
        }
        return presses;
    }
    QStringList rightPresses() const { return rightPresses(state.numfrase, state.posizione); }

    // Answers every word right up to, not including, word p of the sentence
    // on screen (complete analysis).
    void answerUpTo(int p)
    {
        while (state.posizione < p) {
            for (const QString &press : rightPresses())
                click(press);
        }
    }

    // The first (sentence, position) whose entry has category cat.
    std::pair<int, int> findWord(int cat) const
    {
        for (int f = 0; f < numeroFrasiBanca; ++f) {
            for (int p = 1; p <= bank.categoria[f][0].value_or(0); ++p) {
                if (bank.categoria[f][p] == cat)
                    return {f, p};
            }
        }
        qFatal("no word of category %d in the bank", cat);
    }

    // The word labels whose text is red.
    QList<int> redWords() const
    {
        QList<int> red;
        for (int i = 1; i <= 22; ++i) {
            if (label(QStringLiteral("Lbmostra%1").arg(i))->palette().color(QPalette::WindowText) == QColor(0xFF0000))
                red << i;
        }
        return red;
    }

    QColor background() const { return form->palette().color(QPalette::Window); }

    GradeScreenCloser closer;
    Bank bank;
    TestPlatform tp;
    Modulo1 state;
    std::unique_ptr<FormB> form;
    int uscite = 0;
};
