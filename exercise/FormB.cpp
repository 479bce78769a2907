// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/FormB.h"

#include "content/Bank.h"
#include "exercise/FormBDesign.h"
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
#include "services/SpokenSentence.h"
#include "start/Formaiuto.h"
#include "state/Modulo1.h"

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
    : QWidget(parent), m_state(state), m_platform(platform), m_readAloud(platform.speech, platform.assistiveTechnology),
      m_onExit([] { QCoreApplication::exit(0); })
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
    for (std::size_t g = 0; g < ExerciseModel::answerGroups.size(); ++g) {
        const ExerciseModel::AnswerGroup &group = ExerciseModel::answerGroups[g];
        const QString name = QString::fromUtf8(group.name.data(), static_cast<qsizetype>(group.name.size()));
        for (int i = 0; i < group.size; ++i)
            m_answerButtons[g].push_back(control<ColourButton>(this, name + QString::number(group.code(i))));
    }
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

// Every button reaches its handler through the gate, which drops what does
// not count.
void FormB::connectControls()
{
    using ExerciseModel::Step;
    const auto onClick = [this](ColourButton *button, auto handler) { m_gate.onClick(button, this, handler); };
    onClick(VIA, [this] { VIA_Click(); });
    onClick(Com[Risposta::ParteVariabile], [this] { Com10_Click(); });
    onClick(Com[Risposta::ParteInvariabile], [this] { Com11_Click(); });
    for (int i = Categoria::Prima; i <= Categoria::Ultima; ++i)
        onClick(Com[i], [this, i] { com_Click(i); });
    const struct
    {
        Step step;
        void (FormB::*handler)(int);
    } nounHandlers[] = {
        {Step::nounKind, &FormB::art_Click},
        {Step::animacy, &FormB::Masfem_Click},
        {Step::gender, &FormB::Singplu_Click},
        {Step::number, &FormB::xy_Click},
    };
    for (const auto &noun : nounHandlers) {
        for (int code = 1; ColourButton *button = answerButton(noun.step, code); ++code)
            onClick(button, [this, handler = noun.handler, code] { (this->*handler)(code); });
    }
    onClick(Command8, [this] { Command8_Click(); });
    onClick(FINE, [this] { FINE_Click(); });
    onClick(comaiuto, [this] { comaiuto_Click(); });
    for (std::size_t g = 0; g < ExerciseModel::answerGroups.size(); ++g) {
        for (ColourButton *button : m_answerButtons[g]) {
            ScreenReader::askOnArrival(button, [this, g] {
                return screenReading()
                           ? wordSaid() + QLatin1Char(' ') + ScreenReader::question(ExerciseModel::answerGroups[g])
                           : QString();
            });
        }
    }
    m_finePress = new SecondPress(FINE, m_platform.clock);
    connect(m_finePress, &SecondPress::windowEnded, this, &FormB::dropFineAsk);
    new ArrowFocus(this, [this] { return answerButtons(); });
    auto *counters = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(counters, &QShortcut::activated, this, &FormB::sayCounters);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &FormB::Timer1_Timer);
    m_feedback.setSingleShot(true);
    // A coarse timer may end the second up to 5% early or late; the next
    // question, which a screen reader says after it, would wait as long.
    m_feedback.setTimerType(Qt::PreciseTimer);
    connect(&m_feedback, &QTimer::timeout, this, &FormB::feedbackOver);
    if (m_platform.speech)
        connectReadAloud();
}

// In read-aloud mode the voice is told what each outcome shows new, once it
// is shown. F5 reads the sentence and the word again: the space bar presses
// the button with the focus, and F5 is the key that shows a page again
// elsewhere.
void FormB::connectReadAloud()
{
    connect(this, &FormB::outcomeShown, this, [this](const ExerciseModel::Outcome &shown) {
        if (!shown.news.sentence.isEmpty())
            m_readAloud.newSentence(shown.news.sentence, shown.news.word);
        else if (shown.news.word != 0)
            m_readAloud.wordMarked(shown.news.word);
        else if (shown.wordEnd == ExerciseModel::WordEnd::sentenceDone)
            m_readAloud.sentenceDone();
    });
    auto *again = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(again, &QShortcut::activated, this, [this] { m_readAloud.repeat(); });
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
    for (ColourButton *button : buttonsOf(*ExerciseModel::groupOf(ExerciseModel::Step::nounKind)))
        button->hide();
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
    for (const std::vector<ColourButton *> &group : m_answerButtons)
        order.insert(order.end(), group.begin(), group.end());
    return order;
}

// After every step the keyboard focus goes to the first button the pupil can
// press now: the first of the answer group on screen, or VIA; never to the
// commands beside FINE, where one more key would end the run. While assistive
// technology is active it carries the news of the outcome just shown.
void FormB::restoreFocus(const ExerciseModel::Outcome *shown)
{
    std::vector<QWidget *> order = answerButtons();
    order.push_back(VIA);
    const auto target = std::ranges::find_if(order, [](const QWidget *b) { return !b->isHidden() && b->isEnabled(); });
    // A button described ahead for a focus that goes elsewhere says nothing.
    if (m_describedAhead && (target == order.end() || *target != m_describedAhead))
        m_describedAhead->setAccessibleDescription(QString());
    m_describedAhead = nullptr;
    if (target == order.end())
        return;
    if (!screenReading()) {
        (*target)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Without an outcome (back from the report) the group on screen asks.
    const ExerciseModel::AnswerGroup *asked = shown ? shown->offered : groupOf(*target);
    const bool inAsked = asked && std::ranges::find(buttonsOf(*asked), *target) != buttonsOf(*asked).end();
    ScreenReader::giveFocus(*target, shown ? shown->news : ExerciseModel::News{}, inAsked ? wordSaid() : QString(),
                            inAsked ? ScreenReader::question(*asked) : AVVISO->text());
}

const ExerciseModel::AnswerGroup *FormB::groupOf(const QWidget *button) const
{
    for (std::size_t g = 0; g < m_answerButtons.size(); ++g) {
        if (std::ranges::find(m_answerButtons[g], button) != m_answerButtons[g].end())
            return &ExerciseModel::answerGroups[g];
    }
    return nullptr;
}

QString FormB::wordSaid() const
{
    return wordSaid(m_state.posizione);
}

QString FormB::wordSaid(int posizione) const
{
    QStringList words;
    for (int i = 1; i <= bankPositions; ++i)
        words << m_state.bank.parola[m_state.numfrase][i].value_or(QString());
    return wordToClassify(words, posizione);
}

// During the feedback second the outcome is known: the first button of the
// group it offers will take the focus, and is described now with what it
// will say. The screen reader works through that change while the second
// lasts instead of before the next question. With only VIA offered, the
// screen's notice changes at the second's end, and VIA is described then.
void FormB::describeNextFocus(const ExerciseModel::Outcome &outcome)
{
    if (!outcome.offered)
        return;
    QWidget *next = buttonsOf(*outcome.offered).front();
    const bool moves = outcome.right && outcome.wordEnd != ExerciseModel::WordEnd::none;
    ScreenReader::describeAhead(next, outcome.news, wordSaid(moves ? outcome.posizione : m_state.posizione),
                                ScreenReader::question(*outcome.offered));
    m_describedAhead = next;
}

std::span<ColourButton *const> FormB::buttonsOf(const ExerciseModel::AnswerGroup &group) const
{
    return m_answerButtons[static_cast<std::size_t>(&group - ExerciseModel::answerGroups.data())];
}

// The button with code in step; none if the step has no such button.
ColourButton *FormB::answerButton(ExerciseModel::Step step, int code) const
{
    const ExerciseModel::AnswerGroup *group = ExerciseModel::groupOf(step, code);
    return group ? buttonsOf(*group)[static_cast<std::size_t>(code - group->first)] : nullptr;
}
