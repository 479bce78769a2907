#include "start/Iniziale.h"

#include "exercise/Modulo1.h"
#include "services/Audio.h"
#include "services/ColourButton.h"
#include "services/DesignFont.h"
#include "services/Platform.h"
#include "services/Ridimschermo.h"
#include "services/Twips.h"
#include "start/CaptionLabel.h"
#include "start/InizialeControls.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int timer1Interval = 8000; // ms

QRect designRect(const StartControl &c)
{
    return {twipsToPixels(c.left), twipsToPixels(c.top), twipsToPixels(c.width), twipsToPixels(c.height)};
}

QWidget *makeLabel(const StartControl &c, QWidget *window)
{
    const bool wraps = c.kind == StartControlKind::WrappedLabel;
    auto *label = new CaptionLabel(c.caption.toString(), wraps ? CaptionLabel::Fit::WrappedBox : CaptionLabel::Fit::Caption,
                                   window);
    label->setFont(designFont(DesignFamily::BookmanOldStyle, c.points, c.weight));
    QPalette yellow = label->palette();
    yellow.setColor(QPalette::WindowText, QColor::fromRgb(inizialeLabelText));
    label->setPalette(yellow);
    label->setAlignment(wraps ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignCenter);
    label->setGeometry(designRect(c));
    return label;
}

QPushButton *makeButton(const StartControl &c, QWidget *window)
{
    auto *button = new ColourButton(c.caption.toString(), window);
    button->setFont(designFont(DesignFamily::MsSansSerif, c.points, c.weight));
    button->setFace(QColor::fromRgb(c.background));
    button->setGeometry(designRect(c));
    return button;
}

} // namespace

Iniziale::Iniziale(Modulo1 &state, Platform &platform, ExerciseFactory createExercise, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_state(state)
    , m_platform(platform)
    , m_createExercise(std::move(createExercise))
    , m_timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("Iniziale"));
    setWindowTitle(QStringLiteral("Form1"));
    setAccessibleName(QStringLiteral("Frasolino"));
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette blue = palette();
    blue.setColor(QPalette::Window, QColor::fromRgb(inizialeBackground));
    setPalette(blue);
    setAutoFillBackground(true);
    resize(twipsToPixels(inizialeClientWidth), twipsToPixels(inizialeClientHeight));

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setSingleShot(true);
    connect(m_timer1, &QTimer::timeout, this, &Iniziale::Timer1_Timer);

    buildControls();
    Form_Load();
}

void Iniziale::buildControls()
{
    for (const StartControl &c : inizialeControls) {
        QWidget *control = nullptr;
        if (c.kind == StartControlKind::Button) {
            QPushButton *button = makeButton(c, this);
            connect(button, &QPushButton::clicked, this,
                    QLatin1String(c.name) == QLatin1String("Command1") ? &Iniziale::Command1_Click
                                                                        : &Iniziale::Command2_Click);
            control = button;
        } else {
            control = makeLabel(c, this);
        }
        control->setObjectName(QLatin1String(c.name));
    }
}

void Iniziale::Form_Load()
{
    QList<QWidget *> controls;
    for (const StartControl &c : inizialeControls)
        controls << findChild<QWidget *>(QLatin1String(c.name), Qt::FindDirectChildrenOnly);
    m_platform.ridimschermo.registra(this, controls);
    m_platform.audio.suona(cue::conga);
    m_timer1->start(timer1Interval);
}

void Iniziale::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Once the exercise screen has registered, its layout is no business of ours.
    if (m_platform.ridimschermo.finestra == this)
        m_platform.ridimschermo.ridimensiona();
}

void Iniziale::Command1_Click()
{
    if (m_unloading)
        return;
    m_state.modo = 0;
    apriEsercizio();
}

void Iniziale::Command2_Click()
{
    if (m_unloading)
        return;
    m_state.modo = 1;
    apriEsercizio();
}

void Iniziale::Form_Click()
{
    apriEsercizio();
}

void Iniziale::Timer1_Timer()
{
    apriEsercizio();
}

void Iniziale::mousePressEvent(QMouseEvent *event)
{
    // Only presses on the background reach here: buttons and labels keep theirs.
    m_pressedOnBackground = event->button() == Qt::LeftButton;
    event->accept();
}

void Iniziale::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressedOnBackground && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressedOnBackground = false;
    event->accept();
    if (click)
        Form_Click();
}

// Loads the exercise screen first (its load registers its own controls for
// scaling in place of ours), shows it, then unloads this screen for good.
void Iniziale::apriEsercizio()
{
    if (m_unloading)
        return;
    m_unloading = true;
    m_timer1->stop();
    if (QWidget *exercise = m_createExercise())
        exercise->show();
    close();
}
