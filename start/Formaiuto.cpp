// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start/Formaiuto.h"

#include "services/ControlBuilder.h"
#include "start/HelpReminder.h"

#include <QPainter>
#include <QPushButton>

#include <array>

// Laid out by hand as rows of the design, one control a row.
// clang-format off
namespace {

constexpr WindowSpec windowDesign{
    .name = "Formaiuto", .title = "Formaiuto", .background = 0xFFFFFF, .clientWidth = 8835, .clientHeight = 6345};

// "chiudi" comes first in the tab order and has the focus when the window opens.
constexpr auto design = std::to_array<ControlSpec>({
    {.name = "Commandchiudi", .kind = ControlKind::Button, .caption = "chiudi", .left = 4680, .width = 1215,
     .height = 735, .font = {DesignFamily::MsSansSerif, 18, 700}},
    {.name = "Command1", .kind = ControlKind::Button, .caption = "MOSTRA  INFORMAZIONI", .left = 120, .width = 4215,
     .height = 735, .font = {DesignFamily::MsSansSerif, 13.5, 700}},
});

// clang-format on
} // namespace

Formaiuto::Formaiuto(QWidget *parent) : QWidget(parent, Qt::Window)
{
    dressWindow(this, windowDesign);
    setAttribute(Qt::WA_DeleteOnClose);
    // The font the reminder is written in.
    setFont(designFont(DesignFamily::MsSansSerif, 12, 700));
    buildControls(design, this);
    Commandchiudi = findChild<QPushButton *>(QStringLiteral("Commandchiudi"));
    Command1 = findChild<QPushButton *>(QStringLiteral("Command1"));
    Commandchiudi->setFocus();
    connect(Command1, &QPushButton::clicked, this, &Formaiuto::Command1_Click);
    connect(Commandchiudi, &QPushButton::clicked, this, &Formaiuto::Commandchiudi_Click);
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
