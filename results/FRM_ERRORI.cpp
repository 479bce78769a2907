// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/FRM_ERRORI.h"

#include "results/FRM_ERRORIDesign.h"
#include "results/SpokenSummary.h"
#include "results/classificaform.h"
#include "services/ControlBuilder.h"
#include "services/InputGate.h"
#include "services/ModalPanel.h"
#include "state/Modulo1.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The exercise screen's button whose caption names row k.
QString sourceButtonName(int k)
{
    return QStringLiteral("Com%1").arg(k);
}

} // namespace

// The order matters: bindControls creates Command1, which is looked up for
// presentCentredOverOwner, and fills the label arrays that Form_Load writes to.
FRM_ERRORI::FRM_ERRORI(Modulo1 &state, Platform &platform, InputGate &gate, QWidget *exerciseScreen)
    : QWidget(exerciseScreen, Qt::Window), m_state(state), m_platform(platform), m_gate(gate)
{
    dressWindow(this, FRM_ERRORIDesign::window);
    setAccessibleName(QStringLiteral("Frasolino: errori"));
    setAttribute(Qt::WA_DeleteOnClose);
    bindControls();
    presentCentredOverOwner(this, exerciseScreen, findChild<QPushButton *>(QStringLiteral("Command1")));
    Form_Load(exerciseScreen);
}

void FRM_ERRORI::bindControls()
{
    // The labels are looked up below by the design's name and index joined, such as RR1 or
    // Lberrori11.
    buildControls(FRM_ERRORIDesign::controls, this);
    for (int k = 1; k <= rowCount; ++k) {
        // Rows count from 1 and the arrays from 0, so row 11 is kept at index 10.
        m_RR[k - 1] = findChild<QLabel *>(QStringLiteral("RR%1").arg(k));
        m_Lberrori[k - 1] = findChild<QLabel *>(QStringLiteral("Lberrori%1").arg(k));
    }
    auto *command1 = findChild<QPushButton *>(QStringLiteral("Command1"));
    auto *command2 = findChild<QPushButton *>(QStringLiteral("Command2"));
    command1->setFocus();
    m_gate.onClick(command1, this, [this] { Command1_Click(); });
    m_gate.onClick(command2, this, [this] { Command2_Click(); });
}

void FRM_ERRORI::Form_Load(const QWidget *exerciseScreen)
{
    for (int k = 1; k <= rowCount; ++k) {
        // Without an exercise screen, or without a button of that name, the row's name is left
        // blank.
        const auto *source = exerciseScreen ? exerciseScreen->findChild<QAbstractButton *>(sourceButtonName(k))
                                            : nullptr;
        QLabel *name = m_Lberrori[k - 1];
        name->setText(source ? source->text() : QString());
        // The count alone would not tell a screen reader which kind of question it belongs to.
        m_RR[k - 1]->setAccessibleDescription(QStringLiteral("errori: %1").arg(name->text()));
    }
}

QLabel *FRM_ERRORI::RR(int k) const
{
    // A row outside 1 .. 11 gives nullptr, so a caller with an unchecked row number has to test
    // the result.
    return (k >= 1 && k <= rowCount) ? m_RR[k - 1] : nullptr;
}

void FRM_ERRORI::describeCounts()
{
    QList<std::pair<QString, QString>> rows;
    // Every row is handed over as shown; SpokenSummary::errors leaves out those without a positive
    // count.
    for (int k = 0; k < rowCount; ++k)
        rows.append({m_Lberrori[k]->text(), m_RR[k]->text()});
    findChild<QPushButton *>(QStringLiteral("Command1"))->setAccessibleDescription(SpokenSummary::errors(rows));
}

void FRM_ERRORI::open()
{
    // On a window already open this changes nothing, and the two calls after it bring the window
    // to the front.
    show();
    raise();
    activateWindow();
}

void FRM_ERRORI::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Emitted while the close event is still being handled, so directly connected slots run before
    // the deletion that WA_DeleteOnClose brings. A refused close emits nothing.
    if (event->isAccepted())
        emit finished();
}

void FRM_ERRORI::Command1_Click()
{
    close();
}

// The grade screen for viewing, above the report, which is usable again when
// it closes.
void FRM_ERRORI::Command2_Click()
{
    // No level has the grade 6, so the screen opened here adds no series to the standings and sets
    // no record. The value stays in the shared state after the screen closes.
    m_state.voto = 6;
    auto *grade = new classificaform(m_state, m_platform, this);
    // The grade screen does not delete itself. deleteLater waits for the event loop, because
    // finished() is emitted from inside one of the screen's own methods.
    connect(grade, &classificaform::finished, grade, &QObject::deleteLater);
    grade->open();
}
