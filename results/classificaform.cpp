#include "results/classificaform.h"

#include "results/DesignControls.h"
#include "results/FilledCircle.h"
#include "results/Record.h"
#include "results/RectangleOutline.h"
#include "results/SpokenSummary.h"
#include "services/Clock.h"
#include "services/Platform.h"
#include "services/Twips.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int clientWidth = 7665;
constexpr int clientHeight = 6690;
constexpr QRgb windowBackground = 0xC0C0C0;
constexpr QRgb red = 0xFF0000;
constexpr QRgb blue = 0x0000FF;
constexpr int outlinePixels = 10;

constexpr Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;

// The labels outside the standings; every one of them fits its caption.
constexpr std::array<DesignLabel, 6> labelTable{{
    {"Label5", "livello raggiunto nell'ultima serie di domande", 960, 240, 5565, 360, DesignFamily::MsSansSerif, 13.5,
     400, {}, {}, topLeft, true},
    {"RISULTATO", "RISULTATO", 1725, 720, 2925, 615, DesignFamily::Arial, 26.25, 700, blue, 0xFFFF80,
     Qt::AlignHCenter | Qt::AlignTop, true},
    {"LbNuovoRecord", "nuovo record", 360, 1665, 3750, 675, DesignFamily::Arial, 29.25, 700, red, {}, topLeft, true},
    {"Label2", "tempo migliore", 4995, 1530, 1695, 285, DesignFamily::Arial, 12, 700, {}, {}, topLeft, true},
    {"LbTrecord", "xxx", 4815, 1800, 720, 510, DesignFamily::Arial, 21.75, 700, red, {}, topLeft, true},
    {"Label1", "secondi", 5760, 1980, 915, 285, DesignFamily::Arial, 12, 700, red, {}, topLeft, true},
}};

constexpr DesignButton prosegui{"Command1", "PROSEGUI", 540, 5490, 6156, 876, DesignFamily::MsSansSerif, 18, 700};

DesignLabel rowLabelDesign(const Level &level)
{
    return {level.rowLabelName, level.rowLabelText, level.rowLabelLeft, level.rowLabelTop, level.rowLabelWidth,
            rowLabelHeight, DesignFamily::Arial, 13.5, 700, 0x000000, level.colour, Qt::AlignRight | Qt::AlignTop,
            false};
}

QString rowMeaning(const Level &level, int series)
{
    const QString name = QString::fromUtf8(level.rowLabelText);
    if (series == 0)
        return QStringLiteral("%1: nessuna serie").arg(name);
    return QStringLiteral("%1: %2 serie").arg(name).arg(series);
}

} // namespace

classificaform::classificaform(Modulo1 &state, Platform &platform, QWidget *owner)
    : QDialog(owner), m_state(state), m_platform(platform)
{
    setObjectName(QStringLiteral("classificaform"));
    setWindowTitle(QStringLiteral("Form1"));
    setAccessibleName(QStringLiteral("Frasolino: livello raggiunto"));
    setModal(true);
    buildControls();
    Form_Load();
}

void classificaform::buildControls()
{
    setFixedSize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(windowBackground));
    setPalette(background);
    setAutoFillBackground(true);

    auto *outline = new RectangleOutline(designRect(45, 225, 7545, 6375), QColor(blue), outlinePixels, this);
    outline->setObjectName(QStringLiteral("Shape1"));

    for (const DesignLabel &design : labelTable)
        buildLabel(design, this);
    m_RISULTATO = findChild<QLabel *>(QStringLiteral("RISULTATO"));
    m_LbNuovoRecord = findChild<QLabel *>(QStringLiteral("LbNuovoRecord"));
    m_LbTrecord = findChild<QLabel *>(QStringLiteral("LbTrecord"));

    for (std::size_t row = 0; row < levels.size(); ++row) {
        const Level &level = levels[row];
        m_rowLabels[row] = buildLabel(rowLabelDesign(level), this);
        for (int i = 1; i <= maxDotsPerRow; ++i) {
            auto *dot = new FilledCircle(QColor(level.colour), this);
            dot->setObjectName(QStringLiteral("%1%2").arg(QString::fromUtf8(level.dotsName)).arg(i));
            dot->setGeometry(designRect(firstDotLeft + dotPitch * (i - 1), level.dotsTop, dotSize, dotSize));
            m_dots[row][i - 1] = dot;
        }
    }

    m_Command1 = buildButton(prosegui, this);
    m_Command1->setDefault(true);
    m_Command1->setFocus();
    connect(m_Command1, &QPushButton::clicked, this, &classificaform::Command1_Click);

    // The outline is a backdrop: every control is drawn over it.
    outline->lower();
}

void classificaform::Form_Load()
{
    for (auto &row : m_dots)
        for (FilledCircle *dot : row)
            dot->show();

    if (const Level *level = levelForVoto(m_state.voto)) {
        m_RISULTATO->setText(QString::fromUtf8(level->resultText));
        setLabelBackground(m_RISULTATO, level->colour);
        Tally &counter = m_state.*(level->counter);
        counter.set(std::min(counter.value() + 1, maxDotsPerRow));
    }

    for (std::size_t row = 0; row < levels.size(); ++row) {
        const int shown = (m_state.*(levels[row].counter)).value();
        for (int i = shown + 1; i <= maxDotsPerRow; ++i)
            m_dots[row][i - 1]->hide();
    }

    m_LbNuovoRecord->clear();
    const double seriesSeconds = m_platform.clock.seconds() - m_state.inizioserie;
    const RecordUpdate record = updateRecord(m_state.voto, seriesSeconds, m_state.temporecord);
    if (record.nuovoRecord) {
        m_LbNuovoRecord->setText(QStringLiteral("Nuovo Record!"));
        m_state.temporecord = record.temporecord;
    }
    m_LbTrecord->setText(QString::number(m_state.temporecord));

    for (QLabel *label : {m_RISULTATO, m_LbNuovoRecord, m_LbTrecord})
        fitToCaption(label);
    announceRows();
}

// A screen reader cannot see how many dots a row shows: the row label and
// its dots say it in words.
void classificaform::announceRows()
{
    for (std::size_t row = 0; row < levels.size(); ++row) {
        const QString meaning = rowMeaning(levels[row], (m_state.*(levels[row].counter)).value());
        m_rowLabels[row]->setAccessibleDescription(meaning);
        for (FilledCircle *dot : m_dots[row])
            dot->setAccessibleName(meaning);
    }
    m_Command1->setAccessibleDescription(
        SpokenSummary::grade(m_RISULTATO->text(), m_LbNuovoRecord->text(), m_LbTrecord->text()));
}

void classificaform::Command1_Click()
{
    m_state.risposte = 0;
    m_state.errori = 0;
    m_state.inizioserie = m_platform.clock.seconds();
    accept();
}

void classificaform::reject()
{
    Command1_Click();
}
