/*
 * Turns the rows of a design table into Qt widgets, one per row. For each row buildControls finds
 * the parent, makeControl creates the widget with the colours that depend on its kind, and dress
 * adds what all kinds share: name, font, text colour, geometry and visibility. The object name set
 * by dress is what containerOf searches for, so a container must be dressed before the rows inside
 * it are built. Qt parents own the widgets; the returned vector only points at them.
 */
#include "exercise/ControlBuilder.h"

#include "exercise/AutoSizeLabel.h"
#include "exercise/CaptionFrame.h"
#include "services/ColourButton.h"
#include "services/Twips.h"

#include <QLabel>

namespace {

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::Alignment alignment(TextAlign align)
{
    switch (align) {
    case TextAlign::Left:
        return Qt::AlignLeft | Qt::AlignTop;
    case TextAlign::Center:
        return Qt::AlignCenter;
    case TextAlign::Right:
        return Qt::AlignRight | Qt::AlignTop;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

void setColour(QWidget *widget, QPalette::ColorRole role, QColor colour)
{
    QPalette pal = widget->palette();
    pal.setColor(role, colour);
    widget->setPalette(pal);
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
    QLabel *label = row.fitsText ? new AutoSizeLabel(parent) : new QLabel(parent);
    label->setAlignment(alignment(row.align));
    if (row.border)
        label->setFrameShape(QFrame::Box);
    // A child label paints no background of its own unless auto-fill is on, so the colour is set
    // only together with it.
    if (row.opaque) {
        label->setAutoFillBackground(true);
        setColour(label, QPalette::Window,
                  row.background ? QColor(*row.background) : parent->palette().color(QPalette::Button));
    }
    return label;
}

QWidget *makeFrame(const ControlSpec &row, QWidget *parent)
{
    auto *frame = new CaptionFrame(QString::fromUtf8(row.caption), parent);
    setColour(frame, QPalette::Window,
              row.background ? QColor(*row.background) : parent->palette().color(QPalette::Button));
    return frame;
}

QWidget *makeControl(const ControlSpec &row, QWidget *parent)
{
    switch (row.kind) {
    case ControlKind::Button:
        return makeButton(row, parent);
    case ControlKind::Label:
        return makeLabel(row, parent);
    case ControlKind::Frame:
        return makeFrame(row, parent);
    }
    return nullptr;
}

QWidget *containerOf(const ControlSpec &row, QWidget *window)
{
    if (row.container.empty())
        return window;
    return window->findChild<QWidget *>(utf8(row.container));
}

// The caption goes in last, so that a label sized to its text fits the
// design font.
void dress(QWidget *widget, const ControlSpec &row)
{
    widget->setObjectName(controlName(row));
    widget->setFont(designFont(row.font.family, row.font.points, row.font.weight, row.font.italic));
    if (row.text) {
        // Qt labels draw their text with WindowText and push buttons with ButtonText, so both
        // roles are set whatever the kind.
        setColour(widget, QPalette::WindowText, QColor(*row.text));
        setColour(widget, QPalette::ButtonText, QColor(*row.text));
    }
    widget->setGeometry(twipsToPixels(row.left), twipsToPixels(row.top), twipsToPixels(row.width),
                        twipsToPixels(row.height));
    // AutoSizeLabel is tested first because it is also a QLabel, whose own setText is not virtual
    // and would skip the fitting. The fit is bounded by the label's position in its container, so
    // the geometry has to be set before this.
    if (auto *fitted = qobject_cast<AutoSizeLabel *>(widget))
        fitted->setText(QString::fromUtf8(row.caption));
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(QString::fromUtf8(row.caption));
    // Qt keeps a child added to a window already on screen hidden until it is shown, so true
    // matters here too.
    widget->setVisible(row.visible);
}

} // namespace

QString controlName(const ControlSpec &row)
{
    return row.index > 0 ? utf8(row.name) + QString::number(row.index) : utf8(row.name);
}

std::vector<QWidget *> buildControls(std::span<const ControlSpec> design, QWidget *window)
{
    std::vector<QWidget *> widgets;
    widgets.reserve(design.size());
    for (const ControlSpec &row : design) {
        QWidget *widget = makeControl(row, containerOf(row, window));
        dress(widget, row);
        widgets.push_back(widget);
    }
    return widgets;
}
