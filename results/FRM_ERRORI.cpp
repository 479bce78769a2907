#include "results/FRM_ERRORI.h"

#include "exercise/Modulo1.h"
#include "results/DesignControls.h"
#include "results/classificaform.h"
#include "services/InputPause.h"
#include "services/Twips.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr int clientWidth = 9495;
constexpr int clientHeight = 6765;
constexpr QRgb windowBackground = 0xFFC0C0;
constexpr int rowPitch = 360;
constexpr Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;

// The count of row k: red, in a box of the design's size, which holds any
// count a run can reach. The exercise screen rewrites these captions, so they
// keep their box instead of resizing to each one.
DesignLabel countDesign(int k)
{
    const bool ninth = k == 9;
    const bool wider = k == 1 || k == 9;
    return {"", "Label1", ninth ? 1170 : 1200, ninth ? 2835 : rowPitch * (k - 1), wider ? 975 : 972, wider ? 375 : 372,
            DesignFamily::MsSansSerif, 13.5, 700, 0xFF0000, {}, topLeft, false};
}

DesignLabel nameDesign()
{
    return {"", "c1", 1560, 0, 288, 300, DesignFamily::MsSansSerif, 12, 700, {}, {}, topLeft, false};
}

constexpr DesignButton chiudi{"Command1", "CHIUDI FINESTRA", 4095, 5580, 5250, 1125, DesignFamily::MsSansSerif, 18,
                              700};
constexpr DesignButton mostraClassifica{"Command2", "mostra classifica", 180, 5565, 3225, 1140,
                                        DesignFamily::MsSansSerif, 18, 700};

// The exercise screen's button whose caption names row k.
QString sourceButtonName(int k)
{
    return QStringLiteral("Com%1").arg(k);
}

} // namespace

FRM_ERRORI::FRM_ERRORI(Modulo1 &state, Platform &platform, QWidget *exerciseScreen)
    : QWidget(exerciseScreen, Qt::Window), m_state(state), m_platform(platform)
{
    setObjectName(QStringLiteral("FRM_ERRORI"));
    setWindowTitle(QStringLiteral("Form2"));
    setAccessibleName(QStringLiteral("Frasolino: errori"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    Form_Load(exerciseScreen);
}

void FRM_ERRORI::buildControls()
{
    setFixedSize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(windowBackground));
    setPalette(background);
    setAutoFillBackground(true);

    for (int k = 1; k <= rowCount; ++k) {
        m_RR[k - 1] = buildLabel(countDesign(k), this);
        m_RR[k - 1]->setObjectName(QStringLiteral("RR%1").arg(k));
        DesignLabel name = nameDesign();
        name.top = rowPitch * (k - 1);
        m_Lberrori[k - 1] = buildLabel(name, this);
        m_Lberrori[k - 1]->setObjectName(QStringLiteral("Lberrori%1").arg(k));
    }

    auto *command1 = buildButton(chiudi, this);
    auto *command2 = buildButton(mostraClassifica, this);
    setTabOrder(command1, command2);
    command1->setFocus();
    connect(command1, &QPushButton::clicked, this, &FRM_ERRORI::Command1_Click);
    connect(command2, &QPushButton::clicked, this, &FRM_ERRORI::Command2_Click);
}

void FRM_ERRORI::Form_Load(const QWidget *exerciseScreen)
{
    for (int k = 1; k <= rowCount; ++k) {
        const auto *source =
            exerciseScreen ? exerciseScreen->findChild<QAbstractButton *>(sourceButtonName(k)) : nullptr;
        QLabel *name = m_Lberrori[k - 1];
        name->setText(source ? source->text() : QString());
        fitToCaption(name);
        m_RR[k - 1]->setAccessibleDescription(QStringLiteral("errori: %1").arg(name->text()));
    }
}

QLabel *FRM_ERRORI::RR(int k) const
{
    return (k >= 1 && k <= rowCount) ? m_RR[k - 1] : nullptr;
}

void FRM_ERRORI::Command1_Click()
{
    close();
}

void FRM_ERRORI::Command2_Click()
{
    // A screen reader's press during the exercise screen's feedback second
    // would restart the series under the answer being judged.
    if (InputPause::active())
        return;
    m_state.voto = 6;
    // Held through a guard: whatever closes the report while the grade screen
    // is open also deletes the grade screen, its child.
    QPointer<classificaform> grade = new classificaform(m_state, m_platform, this);
    grade->exec();
    delete grade.data();
}
