// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnswerFloor.h"

#include "exercise/FormBDesign.h"
#include "services/ControlBuilder.h"
#include "services/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <map>

namespace {

// Builds the exercise screen's controls from its design table as plain Qt widgets and plays right
// answers through on them. The constructor makes the controls, gathers the answer buttons into
// groups and the summary labels in the same order, and starts the clock. A click goes to answer(),
// which starts the single-shot wait; its timeout runs afterWait(), which moves m_group on to the
// next group. m_group indexes both lists, so they must stay equally long. Controls get their
// places from fitToWindow(), which resizeEvent() calls.
void setColour(QWidget *widget, QPalette::ColorRole role, QColor colour)
{
    QPalette pal = widget->palette();
    pal.setColor(role, colour);
    widget->setPalette(pal);
}

// The default case makes a label of every kind but Button and Frame. The parent must not be null,
// since a frame with no background of its own takes its parent's button colour.
QWidget *plainControl(const ControlSpec &row, QWidget *parent)
{
    const QString caption = QString::fromUtf8(row.caption);
    QWidget *widget = nullptr;
    switch (row.kind) {
    case ControlKind::Button: {
        auto *button = new QPushButton(caption, parent);
        if (row.background)
            setColour(button, QPalette::Button, QColor(*row.background));
        widget = button;
        break;
    }
    case ControlKind::Frame:
        widget = new QGroupBox(caption, parent);
        widget->setAutoFillBackground(true);
        setColour(widget, QPalette::Window,
                  row.background ? QColor(*row.background) : parent->palette().color(QPalette::Button));
        break;
    default: {
        auto *label = new QLabel(caption, parent);
        label->setAlignment(row.align);
        label->setWordWrap(row.fit == LabelFit::Wrapped);
        if (row.opaque && row.background) {
            label->setAutoFillBackground(true);
            setColour(label, QPalette::Window, QColor(*row.background));
        }
        widget = label;
        break;
    }
    }
    if (row.text) {
        setColour(widget, QPalette::WindowText, QColor(*row.text));
        setColour(widget, QPalette::ButtonText, QColor(*row.text));
    }
    widget->setObjectName(controlName(row));
    widget->setFont(designFont(row.font.family, row.font.points, row.font.weight, row.font.italic));
    widget->setVisible(row.visible);
    return widget;
}

} // namespace

AnswerFloor::AnswerFloor(int waitMs)
{
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, QColor(FormBDesign::window.background));
    resize(twipsToPixels(FormBDesign::window.clientWidth), twipsToPixels(FormBDesign::window.clientHeight));
    std::map<QString, QWidget *> byName;
    for (const ControlSpec &row : FormBDesign::controls()) {
        // A container's row must come before the rows it holds: at() throws if no widget of that
        // name has been made yet.
        QWidget *parent = row.container.empty() ? this : byName.at(QString::fromUtf8(row.container));
        QWidget *widget = plainControl(row, parent);
        byName[widget->objectName()] = widget;
        if (row.scaled)
            m_placed.push_back({widget, twipsToRect(row.left, row.top, row.width, row.height), row.font.points});
    }
    // The casts are unchecked, so a name must belong to a row of the matching kind; an unknown
    // name makes at() throw.
    const auto button = [&byName](const QString &name) { return static_cast<QPushButton *>(byName.at(name)); };
    const auto label = [&byName](const QString &name) { return static_cast<QLabel *>(byName.at(name)); };
    const auto group = [&](const QString &name, int count) {
        std::vector<QPushButton *> buttons;
        for (int i = 1; i <= count; ++i)
            buttons.push_back(button(count == 1 ? name : name + QString::number(i)));
        return buttons;
    };
    // This is the order of play: answering group 0 (Com10, Com11) fills the summary display1 and
    // brings on group 1, Com1 to Com9.
    m_groups = {{button(QStringLiteral("Com10")), button(QStringLiteral("Com11"))},
                group(QStringLiteral("Com"), 9),
                group(QStringLiteral("art"), 3),
                group(QStringLiteral("Masfem"), 2),
                group(QStringLiteral("Singplu"), 2),
                group(QStringLiteral("xy"), 2)};
    for (int i = 1; i <= 6; ++i)
        m_summaries.push_back(label(QStringLiteral("display%1").arg(i)));
    m_feedback = label(QStringLiteral("gratifica"));
    m_clock = label(QStringLiteral("Lbclock"));
    m_answers = label(QStringLiteral("Lrisposte"));
    m_errors = label(QStringLiteral("Lerrori"));
    m_percent = label(QStringLiteral("Lpercentuale"));
    // As the screen is after its first VIA: the first group alone.
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        for (QPushButton *b : m_groups[g]) {
            b->setVisible(g == 0);
            connect(b, &QPushButton::clicked, this, &AnswerFloor::answer);
        }
    }
    button(QStringLiteral("VIA"))->hide();
    for (QLabel *summary : m_summaries)
        summary->hide();
    m_wait.setSingleShot(true);
    m_wait.setInterval(waitMs);
    connect(&m_wait, &QTimer::timeout, this, &AnswerFloor::afterWait);
    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, [this] { m_clock->setText(QString::number(++m_seconds)); });
    m_tick.start();
}

void AnswerFloor::fitToWindow()
{
    const double fx = width() / double(twipsToPixels(FormBDesign::window.clientWidth));
    const double fy = height() / double(twipsToPixels(FormBDesign::window.clientHeight));
    for (const Placed &p : m_placed) {
        // Worked out from the design rectangle, not the current one, so the fractions cut by int()
        // don't add up over repeated resizes: x 101 at fx 1.5 gives 151.
        p.widget->setGeometry(int(p.design.x() * fx), int(p.design.y() * fy), int(p.design.width() * fx),
                              int(p.design.height() * fy));
        QFont font = p.widget->font();
        // The font follows the height alone: 8 points at fy 1.5 becomes 12, whatever the width.
        font.setPointSizeF(p.points * fy);
        p.widget->setFont(font);
    }
}

void AnswerFloor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitToWindow();
}

QPushButton *AnswerFloor::nextButton() const
{
    // Null during the wait, when answer() would drop a click.
    return m_wait.isActive() ? nullptr : m_groups[m_group].front();
}

void AnswerFloor::answer()
{
    if (m_wait.isActive())
        return;
    m_feedback->setText(QStringLiteral("bravo!"));
    m_feedback->adjustSize();
    for (QPushButton *b : m_groups[m_group])
        b->setEnabled(false);
    m_wait.start();
}

void AnswerFloor::afterWait()
{
    m_feedback->clear();
    // Enabled again as it leaves the screen, since the group comes back after a full round and
    // must then take clicks.
    for (QPushButton *b : m_groups[m_group]) {
        b->setEnabled(true);
        b->hide();
    }
    QLabel *summary = m_summaries[m_group];
    // The summary takes the caption of the group's first button, whichever one was clicked.
    summary->setText(m_groups[m_group].front()->text());
    summary->show();
    // After the sixth group (5 + 1) % 6 is 0: a new round starts and the summaries are hidden
    // again.
    m_group = (m_group + 1) % m_groups.size();
    if (m_group == 0) {
        for (QLabel *s : m_summaries)
            s->hide();
    }
    for (QPushButton *b : m_groups[m_group])
        b->show();
    ++m_done;
    m_answers->setText(QString::number(m_done));
    m_errors->setText(QStringLiteral("0"));
    m_percent->setText(QStringLiteral("0"));
}
