// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/ControlBuilder.h"

#include "services/CaptionFrame.h"
#include "services/CaptionLabel.h"
#include "services/ColourButton.h"
#include "services/FilledCircle.h"
#include "services/RectangleOutline.h"
#include "services/Twips.h"

namespace {

// Turns the rows of a design table into Qt widgets in two steps: makeControl constructs what the
// row's kind needs, then dress applies what the kinds share, such as name, font, text colour and
// visibility. Object names tie the rows together: the name dress gives a container is the one
// containerOf searches for when a later row asks for it, and scaledControls finds the finished
// widgets the same way. dressWindow sets up the window itself, before the build.
QString utf8(std::string_view text)
{
    // A string_view need not end in a zero byte, so its length goes along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Sets the role in all colour groups, so the colour stays the same when the widget is disabled or
// its window inactive.
void setColour(QWidget *widget, QPalette::ColorRole role, QColor colour)
{
    QPalette pal = widget->palette();
    pal.setColor(role, colour);
    widget->setPalette(pal);
}

QColor faceOf(const ControlSpec &row, const QWidget *parent)
{
    // Whether a colour is set decides, not its value: a background of 0 is black, not the
    // fallback.
    return row.background ? QColor(*row.background) : parent->palette().color(QPalette::Button);
}

QRect designRect(const ControlSpec &row)
{
    return twipsToRect(row.left, row.top, row.width, row.height);
}

QWidget *makeButton(const ControlSpec &row, QWidget *parent)
{
    auto *button = new ColourButton(QString::fromUtf8(row.caption), parent);
    if (row.background)
        button->setFace(QColor(*row.background));
    return button;
}

QWidget *makeLabel(const ControlSpec &row, QWidget *parent)
{
    auto *label = new CaptionLabel(row.fit, parent);
    label->setAlignment(row.align);
    if (row.border)
        label->setFrameShape(QFrame::Box);
    // Without the fill, the container's background shows through the label.
    if (row.opaque) {
        label->setAutoFillBackground(true);
        setColour(label, QPalette::Window, faceOf(row, parent));
    }
    return label;
}

QWidget *makeFrame(const ControlSpec &row, QWidget *parent)
{
    auto *frame = new CaptionFrame(QString::fromUtf8(row.caption), parent);
    setColour(frame, QPalette::Window, faceOf(row, parent));
    return frame;
}

// A new kind needs its own case here, because dress uses the result without a null check.
QWidget *makeControl(const ControlSpec &row, QWidget *parent)
{
    switch (row.kind) {
    case ControlKind::Button:
        return makeButton(row, parent);
    case ControlKind::Label:
        return makeLabel(row, parent);
    case ControlKind::Frame:
        return makeFrame(row, parent);
    case ControlKind::Outline:
        return new RectangleOutline(designRect(row), faceOf(row, parent), row.lineWidth, parent);
    case ControlKind::Dot:
        return new FilledCircle(faceOf(row, parent), parent);
    }
    return nullptr;
}

QWidget *containerOf(const ControlSpec &row, QWidget *window)
{
    if (row.container.empty())
        return window;
    // The search compares whole object names, so a container from a control array must be given
    // with its index, as controlName writes it.
    return window->findChild<QWidget *>(utf8(row.container));
}

void dress(QWidget *widget, const ControlSpec &row)
{
    widget->setObjectName(controlName(row));
    widget->setFont(designFont(row.font.family, row.font.points, row.font.weight, row.font.italic));
    if (row.text) {
        setColour(widget, QPalette::WindowText, QColor(*row.text));
        setColour(widget, QPalette::ButtonText, QColor(*row.text));
    }
    // An outline places itself around its rectangle.
    if (row.kind != ControlKind::Outline)
        widget->setGeometry(designRect(row));
    // Labels get their caption only here; buttons and frames took theirs at construction.
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(QString::fromUtf8(row.caption));
    // An explicit hide persists when the window is shown later.
    widget->setVisible(row.visible);
}

} // namespace

QString controlName(const ControlSpec &row)
{
    return row.index > 0 ? utf8(row.name) + QString::number(row.index) : utf8(row.name);
}

std::vector<QWidget *> buildControls(std::span<const ControlSpec> design, QWidget *window)
{
    // Measured in the font they are shown in, not in the design's.
    const CaptionFittingHeld unmeasured;
    std::vector<QWidget *> widgets;
    widgets.reserve(design.size());
    for (const ControlSpec &row : design) {
        QWidget *widget = makeControl(row, containerOf(row, window));
        dress(widget, row);
        widgets.push_back(widget);
    }
    return widgets;
}

// Needs buildControls to have run on this window, and a distinct name for each scaled row, since
// findChild returns a single match.
QList<QWidget *> scaledControls(std::span<const ControlSpec> design, const QWidget *window)
{
    QList<QWidget *> scaled;
    for (const ControlSpec &row : design) {
        if (row.scaled)
            scaled << window->findChild<QWidget *>(controlName(row));
    }
    return scaled;
}

void dressWindow(QWidget *window, const WindowSpec &design)
{
    window->setObjectName(QString::fromUtf8(design.name));
    window->setWindowTitle(QString::fromUtf8(design.title));
    setColour(window, QPalette::Window, QColor(design.background));
    window->setAutoFillBackground(true);
    const QSize client(twipsToPixels(design.clientWidth), twipsToPixels(design.clientHeight));
    if (design.fixedSize)
        window->setFixedSize(client);
    else
        window->resize(client);
}
