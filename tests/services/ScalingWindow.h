// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Ridimschermo.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <memory>

// A small screen as the scaling service sees one: a label, and a button
// inside a frame, registered at load; its resize handler calls ridimensiona.
class ScalingWindow final : public QWidget
{
public:
    // Design geometry in pixels, and fonts in points.
    static constexpr QRect labelDesign{20, 30, 100, 40};
    static constexpr QRect frameDesign{140, 60, 120, 80};
    static constexpr QRect buttonDesign{10, 20, 80, 30}; // within the frame
    static constexpr double labelPoints = 12;
    static constexpr double buttonPoints = 10;

    explicit ScalingWindow(Ridimschermo &scaling, QSize inner) : m_scaling(scaling)
    {
        resize(inner);
        label = new QLabel(QStringLiteral("Etichetta"), this);
        label->setGeometry(labelDesign);
        label->setFont(pointFont(labelPoints));
        frame = new QGroupBox(QStringLiteral("Cornice"), this);
        frame->setGeometry(frameDesign);
        button = new QPushButton(QStringLiteral("Tasto"), frame);
        button->setGeometry(buttonDesign);
        button->setFont(pointFont(buttonPoints));
        m_scaling.registra(this, {label, frame, button});
    }

    QLabel *label;
    QGroupBox *frame;
    QPushButton *button;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        if (m_scaling.finestra == this)
            m_scaling.ridimensiona();
    }

private:
    static QFont pointFont(double points)
    {
        QFont font;
        font.setPointSizeF(points);
        return font;
    }

    Ridimschermo &m_scaling;
};
