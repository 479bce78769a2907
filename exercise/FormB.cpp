#include "exercise/FormB.h"

#include "content/Bank.h"
#include "exercise/AutoSizeLabel.h"
#include "exercise/ControlBuilder.h"
#include "exercise/FormBDesign.h"
#include "exercise/Modulo1.h"
#include "results/FRM_ERRORI.h"
#include "services/Audio.h"
#include "services/ColourButton.h"
#include "services/Platform.h"
#include "services/Ridimschermo.h"
#include "services/Twips.h"
#include "start/Formaiuto.h"

#include <QCloseEvent>
#include <QCoreApplication>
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
    : QWidget(parent), s(state), m_platform(platform), m_uscita([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("FormB"));
    setWindowTitle(QString::fromUtf8(FormBDesign::caption));
    setAutoFillBackground(true);
    setSfondo(QColor(FormBDesign::background));
    resize(twipsToPixels(FormBDesign::clientWidth), twipsToPixels(FormBDesign::clientHeight));
    buildControls(FormBDesign::controls(), this);
    bindControls();
    connectControls();
    Form_Load();
}

FormB::~FormB()
{
    delete m_errori.data();
    delete m_aiuto.data();
}

void FormB::setUscita(std::function<void()> uscita)
{
    m_uscita = std::move(uscita);
}

void FormB::bindControls()
{
    AVVISO = control<QLabel>(this, QStringLiteral("AVVISO"));
    gratifica = control<AutoSizeLabel>(this, QStringLiteral("gratifica"));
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
    Lbclock = control<AutoSizeLabel>(this, QStringLiteral("Lbclock"));
    Lrisposte = control<AutoSizeLabel>(this, QStringLiteral("Lrisposte"));
    Lerrori = control<AutoSizeLabel>(this, QStringLiteral("Lerrori"));
    Lpercentuale = control<AutoSizeLabel>(this, QStringLiteral("Lpercentuale"));
    Label1 = control<AutoSizeLabel>(this, QStringLiteral("Label1"));
    MOSTRATEMPO = control<AutoSizeLabel>(this, QStringLiteral("MOSTRATEMPO"));
    // The counters show bare numbers; a screen reader also says what they count.
    Lbclock->setAccessibleDescription(QStringLiteral("tempo in secondi"));
    Lrisposte->setAccessibleDescription(QStringLiteral("risposte della serie"));
    Lerrori->setAccessibleDescription(QStringLiteral("errori della serie"));
    Lpercentuale->setAccessibleDescription(QStringLiteral("percentuale di errori"));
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
                m_pressioniScartate.insert(button);
            else
                m_pressioniScartate.remove(button);
        });
        connect(button, &QAbstractButton::clicked, this, [this, button, handler] {
            if (m_pressioniScartate.remove(button) || button->isHidden())
                return;
            handler();
        });
    };
    onPress(VIA, [this] { VIA_Click(); });
    onPress(Com[10], [this] { Com10_Click(); });
    onPress(Com[11], [this] { Com11_Click(); });
    for (int i = 1; i <= 9; ++i)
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
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &FormB::Timer1_Timer);
}

void FormB::Form_Load()
{
    QList<QWidget *> scaled;
    const auto design = FormBDesign::controls();
    for (const ControlSpec &row : design) {
        if (row.scaled)
            scaled << findChild<QWidget *>(controlName(row));
    }
    m_platform.ridimschermo.registra(this, scaled);
    AVVISO->setText(QStringLiteral("Clicca sul tasto VIA per partire"));
    s.temporecord = 200;
    s.risposte = 0;
    s.errori = 0;
    s.cronometro = false;
    abilitaPartiDelDiscorso(false);
    for (int i = 1; i <= 3; ++i)
        art[i]->hide();
    Com[10]->setEnabled(false);
    Com[11]->setEnabled(false);
    s.maxrisposte = 20;
    s.numerofrasi = numeroFrasiBanca;
    caricafrasi(s.bank);
    azzerapulsanti();
    m_platform.audio.suona(cue::premivia);
    Timer1->start();
    rimettiFuoco();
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
    m_uscita();
}

void FormB::setSfondo(QColor colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
}

// After every step the keyboard focus goes to the first button the pupil can
// press now: the first of the answer group on screen, or VIA.
void FormB::rimettiFuoco()
{
    std::vector<ColourButton *> order{Com[10], Com[11]};
    order.insert(order.end(), Com.begin() + 1, Com.begin() + 10);
    for (GruppoNome g : {GruppoNome::art, GruppoNome::Masfem, GruppoNome::Singplu, GruppoNome::xy}) {
        const auto buttons = gruppo(g);
        order.insert(order.end(), buttons.begin(), buttons.end());
    }
    order.push_back(VIA);
    order.push_back(Command8);
    for (ColourButton *button : order) {
        if (!button->isHidden() && button->isEnabled()) {
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

std::span<ColourButton *const> FormB::gruppo(GruppoNome g) const
{
    switch (g) {
    case GruppoNome::art:
        return {art.begin() + 1, art.end()};
    case GruppoNome::Masfem:
        return {Masfem.begin() + 1, Masfem.end()};
    case GruppoNome::Singplu:
        return {Singplu.begin() + 1, Singplu.end()};
    case GruppoNome::xy:
        return {xy.begin() + 1, xy.end()};
    }
    return {};
}
