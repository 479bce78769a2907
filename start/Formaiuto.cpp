#include "start/Formaiuto.h"

#include "services/DesignFont.h"
#include "services/Twips.h"
#include "start/HelpReminder.h"

#include <QPainter>
#include <QPushButton>

namespace {

constexpr double clientWidth = 8835;
constexpr double clientHeight = 6345;

QPushButton *makeButton(QWidget *window, const char *name, const QString &caption, double left, double width,
                        double points)
{
    auto *button = new QPushButton(caption, window);
    button->setObjectName(QLatin1String(name));
    button->setFont(designFont(DesignFamily::MsSansSerif, points, 700));
    button->setGeometry(twipsToPixels(left), 0, twipsToPixels(width), twipsToPixels(735));
    // Enter presses the focused button as Space does, also outside a dialog.
    button->setAutoDefault(true);
    return button;
}

} // namespace

Formaiuto::Formaiuto(QWidget *parent)
    : QWidget(parent, Qt::Window)
    // "chiudi" comes first in the tab order and has the focus when the window opens.
    , m_chiudi(makeButton(this, "Commandchiudi", QStringLiteral("chiudi"), 4680, 1215, 18))
    , m_mostra(makeButton(this, "Command1", QStringLiteral("MOSTRA  INFORMAZIONI"), 120, 4215, 13.5))
{
    setObjectName(QStringLiteral("Formaiuto"));
    setWindowTitle(QStringLiteral("Formaiuto"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(designFont(DesignFamily::MsSansSerif, 12, 700));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    resize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));

    setTabOrder(m_chiudi, m_mostra);
    m_chiudi->setFocus();
    connect(m_mostra, &QPushButton::clicked, this, &Formaiuto::Command1_Click);
    connect(m_chiudi, &QPushButton::clicked, this, &Formaiuto::Commandchiudi_Click);
}

void Formaiuto::Command1_Click()
{
    for (const HelpReminderLine &line : helpReminder)
        m_written << writtenLine(line);
    // A screen reader cannot read pixels: the written text is also the window's description.
    setAccessibleDescription(m_written.join(QLatin1Char('\n')));
    update();
}

void Formaiuto::Commandchiudi_Click()
{
    clearSurface();
    close();
}

void Formaiuto::clearSurface()
{
    m_written.clear();
    setAccessibleDescription(QString());
    update();
}

void Formaiuto::paintEvent(QPaintEvent *)
{
    if (m_written.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    int top = 0;
    for (const QString &line : std::as_const(m_written)) {
        if (top >= height())
            break;
        // Drawn as one string from a point, so its leading blanks stay blanks.
        if (!line.isEmpty())
            painter.drawText(QPoint(0, top + metrics.ascent()), line);
        top += metrics.lineSpacing();
    }
}
