// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/FormB.h"

#include "content/Bank.h"
#include "exercise/FormBDesign.h"
#include "exercise/Modulo1.h"
#include "exercise/ScreenReader.h"
#include "results/FRM_ERRORI.h"
#include "results/Record.h"
#include "services/ArrowFocus.h"
#include "services/Audio.h"
#include "services/CaptionLabel.h"
#include "services/CaptionedName.h"
#include "services/ColourButton.h"
#include "services/ControlBuilder.h"
#include "services/Platform.h"
#include "services/Ridimschermo.h"
#include "services/SecondPress.h"
#include "start/Formaiuto.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QShortcut>
#include <QTimer>

namespace {

template <typename T>
T *control(const QWidget *screen, const QString &name)
{
    T *found = screen->findChild<T *>(name);
    Q_ASSERT_X(found, "FormB", qPrintable(name));
    return found;
}

template <typename T, std::size_t N>
void bindArray(const QWidget *screen, std::array<T *, N> &elements, const QString &name, std::size_t count = N - 1)
{
    for (std::size_t i = 1; i <= count; ++i)
        elements[i] = control<T>(screen, name + QString::number(i));
}

} // namespace

FormB::FormB(Modulo1 &state, Platform &platform, QWidget *parent)
    : QWidget(parent), m_state(state), m_platform(platform), m_onExit([] { QCoreApplication::exit(0); })
{
    dressWindow(this, FormBDesign::window);
    setAccessibleName(QStringLiteral("Frasolino: esercizio"));
    buildControls(FormBDesign::controls(), this);
    bindControls();
    connectControls();
    Form_Load();
}

FormB::~FormB()
{
    if (m_errorReport)
        m_errorReport->disconnect(this);
    delete m_errorReport.data();
    delete m_help.data();
}

void FormB::setOnExit(std::function<void()> onExit)
{
    m_onExit = std::move(onExit);
}

void FormB::bindControls()
{
    AVVISO = control<QLabel>(this, QStringLiteral("AVVISO"));
    gratifica = control<CaptionLabel>(this, QStringLiteral("gratifica"));
    bindArray(this, Lbmostra, QStringLiteral("Lbmostra"));
    bindArray(this, display, QStringLiteral("display"));
    bindArray(this, Com, QStringLiteral("Com"), 11);
    bindArray(this, art, QStringLiteral("art"));
    bindArray(this, Masfem, QStringLiteral("Masfem"));
    bindArray(this, Singplu, QStringLiteral("Singplu"));
    bindArray(this, xy, QStringLiteral("xy"));
    VIA = control<ColourButton>(this, QStringLiteral("VIA"));
    Command8 = control<ColourButton>(this, QStringLiteral("Command8"));
    FINE = control<ColourButton>(this, QStringLiteral("FINE"));
    comaiuto = control<ColourButton>(this, QStringLiteral("comaiuto"));
    Lbclock = control<CaptionLabel>(this, QStringLiteral("Lbclock"));
    Lrisposte = control<CaptionLabel>(this, QStringLiteral("Lrisposte"));
    Lerrori = control<CaptionLabel>(this, QStringLiteral("Lerrori"));
    Lpercentuale = control<CaptionLabel>(this, QStringLiteral("Lpercentuale"));
    Label1 = control<CaptionLabel>(this, QStringLiteral("Label1"));
    MOSTRATEMPO = control<CaptionLabel>(this, QStringLiteral("MOSTRATEMPO"));
    // The counters show bare numbers; a screen reader also says what they count.
    Lbclock->setAccessibleDescription(QStringLiteral("tempo in secondi"));
    Lrisposte->setAccessibleDescription(QStringLiteral("risposte della serie"));
    Lerrori->setAccessibleDescription(QStringLiteral("errori della serie"));
    Lpercentuale->setAccessibleDescription(QStringLiteral("percentuale di errori"));
    CaptionedName::nameAs(Lrisposte, QStringLiteral("risposte %1"));
    CaptionedName::nameAs(Lerrori, QStringLiteral("errori %1"));
    CaptionedName::nameAs(Lpercentuale, QStringLiteral("errori %1 per cento"));
    CaptionedName::nameAs(control<QLabel>(this, QStringLiteral("Label8")), QString()); // "per cento" says it
    CaptionedName::nameAs(Label1, QStringLiteral("%1"));
}

// A press reaches its handler only while the button is shown: a hidden button
// cannot be clicked, also not through an accessibility action. A click whose
// press came while a handler was running is dropped when it completes: an
// accessibility action presses at once and clicks 100 ms later, and a mouse
// button may be released after the feedback second; neither may answer.
void FormB::connectControls()
{
    const auto onPress = [this](ColourButton *button, auto handler) {
        connect(button, &QAbstractButton::pressed, this, [this, button] {
            if (m_gate.busy())
                m_droppedPresses.insert(button);
            else
                m_droppedPresses.remove(button);
        });
        connect(button, &QAbstractButton::clicked, this, [this, button, handler] {
            if (m_droppedPresses.remove(button) || button->isHidden())
                return;
            handler();
        });
    };
    onPress(VIA, [this] { VIA_Click(); });
    onPress(Com[Risposta::ParteVariabile], [this] { Com10_Click(); });
    onPress(Com[Risposta::ParteInvariabile], [this] { Com11_Click(); });
    for (int i = Categoria::Prima; i <= Categoria::Ultima; ++i)
        onPress(Com[i], [this, i] { com_Click(i); });
    for (int i = 1; i <= 3; ++i)
        onPress(art[i], [this, i] { art_Click(i); });
    for (int i = 1; i <= 2; ++i) {
        onPress(Masfem[i], [this, i] { Masfem_Click(i); });
        onPress(Singplu[i], [this, i] { Singplu_Click(i); });
        onPress(xy[i], [this, i] { xy_Click(i); });
    }
    onPress(Command8, [this] { Command8_Click(); });
    onPress(FINE, [this] { FINE_Click(); });
    onPress(comaiuto, [this] { comaiuto_Click(); });
    m_finePress = new SecondPress(FINE, m_platform.clock);
    new ArrowFocus(this, [this] { return answerButtons(); });
    auto *counters = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(counters, &QShortcut::activated, this, &FormB::sayCounters);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &FormB::Timer1_Timer);
}

void FormB::Form_Load()
{
    m_platform.ridimschermo.registra(this, scaledControls(FormBDesign::controls(), this));
    AVVISO->setText(QStringLiteral("Clicca sul tasto VIA per partire"));
    m_state.temporecord = firstRecordLimit;
    m_state.risposte = 0;
    m_state.errori = 0;
    m_state.cronometro = false;
    enablePartsOfSpeech(false);
    for (int i = 1; i <= 3; ++i)
        art[i]->hide();
    for (int k : ExerciseModel::variabilityCodes)
        Com[static_cast<std::size_t>(k)]->setEnabled(false);
    m_state.maxrisposte = 20;
    m_state.numerofrasi = numeroFrasiBanca;
    caricafrasi(m_state.bank);
    azzerapulsanti();
    m_platform.audio.suona(cue::premivia);
    Timer1->start();
    restoreFocus();
}

void FormB::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void FormB::Form_Resize()
{
    if (m_platform.ridimschermo.finestra == this)
        m_platform.ridimschermo.ridimensiona();
}

// Closing the window from outside ends the program as FINE does, without its
// cue.
void FormB::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_onExit();
}

void FormB::setBackground(QColor colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
}

std::vector<QWidget *> FormB::answerButtons() const
{
    std::vector<QWidget *> order;
    for (int k : ExerciseModel::variabilityCodes)
        order.push_back(Com[static_cast<std::size_t>(k)]);
    order.insert(order.end(), Com.begin() + Categoria::Prima, Com.begin() + Categoria::Ultima + 1);
    for (ExerciseModel::Step step : ExerciseModel::nounSteps) {
        const auto buttons = buttonsOf(step);
        order.insert(order.end(), buttons.begin(), buttons.end());
    }
    return order;
}

// After every step the keyboard focus goes to the first button the pupil can
// press now: the first of the answer group on screen, or VIA; never to the
// commands beside FINE, where one more key would end the run.
void FormB::restoreFocus()
{
    std::vector<QWidget *> order = answerButtons();
    order.push_back(VIA);
    for (QWidget *button : order) {
        if (!button->isHidden() && button->isEnabled()) {
            ScreenReader::giveFocus(button);
            return;
        }
    }
}

std::span<ColourButton *const> FormB::buttonsOf(ExerciseModel::Step step) const
{
    using ExerciseModel::Step;
    switch (step) {
    case Step::nounKind:
        return {art.begin() + 1, art.end()};
    case Step::animacy:
        return {Masfem.begin() + 1, Masfem.end()};
    case Step::gender:
        return {Singplu.begin() + 1, Singplu.end()};
    case Step::number:
        return {xy.begin() + 1, xy.end()};
    case Step::waiting:
    case Step::variability:
    case Step::partOfSpeech:
    case Step::sentenceDone:
        break;
    }
    return {};
}
