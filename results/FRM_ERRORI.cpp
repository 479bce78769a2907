// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/FRM_ERRORI.h"

#include "exercise/Modulo1.h"
#include "results/FRM_ERRORIDesign.h"
#include "results/classificaform.h"
#include "services/ControlBuilder.h"
#include "services/InputPause.h"
#include "services/ModalPanel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// The exercise screen's button whose caption names row k.
QString sourceButtonName(int k)
{
    return QStringLiteral("Com%1").arg(k);
}

} // namespace

FRM_ERRORI::FRM_ERRORI(Modulo1 &state, Platform &platform, QWidget *exerciseScreen)
    : QWidget(exerciseScreen, Qt::Window), m_state(state), m_platform(platform)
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
    buildControls(FRM_ERRORIDesign::controls, this);
    for (int k = 1; k <= rowCount; ++k) {
        m_RR[k - 1] = findChild<QLabel *>(QStringLiteral("RR%1").arg(k));
        m_Lberrori[k - 1] = findChild<QLabel *>(QStringLiteral("Lberrori%1").arg(k));
    }
    auto *command1 = findChild<QPushButton *>(QStringLiteral("Command1"));
    auto *command2 = findChild<QPushButton *>(QStringLiteral("Command2"));
    command1->setFocus();
    connect(command1, &QPushButton::clicked, this, &FRM_ERRORI::Command1_Click);
    connect(command2, &QPushButton::clicked, this, &FRM_ERRORI::Command2_Click);
}

void FRM_ERRORI::Form_Load(const QWidget *exerciseScreen)
{
    for (int k = 1; k <= rowCount; ++k) {
        const auto *source = exerciseScreen ? exerciseScreen->findChild<QAbstractButton *>(sourceButtonName(k))
                                            : nullptr;
        QLabel *name = m_Lberrori[k - 1];
        name->setText(source ? source->text() : QString());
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
