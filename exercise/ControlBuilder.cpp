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

QWidget *makeButton(const ControlSpec &spec, QWidget *parent)
{
    auto *button = new ColourButton(QString::fromUtf8(spec.caption), parent);
    if (spec.background)
        button->setFace(QColor(*spec.background));
    return button;
}

QWidget *makeLabel(const ControlSpec &spec, QWidget *parent)
{
    QLabel *label = spec.fitsText ? new AutoSizeLabel(parent) : new QLabel(parent);
    label->setAlignment(alignment(spec.align));
    if (spec.border)
        label->setFrameShape(QFrame::Box);
    if (spec.opaque) {
        label->setAutoFillBackground(true);
        setColour(label, QPalette::Window,
                  spec.background ? QColor(*spec.background) : parent->palette().color(QPalette::Button));
    }
    return label;
}

QWidget *makeFrame(const ControlSpec &spec, QWidget *parent)
{
    auto *frame = new CaptionFrame(QString::fromUtf8(spec.caption), parent);
    setColour(frame, QPalette::Window,
              spec.background ? QColor(*spec.background) : parent->palette().color(QPalette::Button));
    return frame;
}

QWidget *makeControl(const ControlSpec &spec, QWidget *parent)
{
    switch (spec.kind) {
    case ControlKind::Button:
        return makeButton(spec, parent);
    case ControlKind::Label:
        return makeLabel(spec, parent);
    case ControlKind::Frame:
        return makeFrame(spec, parent);
    }
    return nullptr;
}

QWidget *containerOf(const ControlSpec &spec, QWidget *window)
{
    if (spec.container.empty())
        return window;
    return window->findChild<QWidget *>(utf8(spec.container));
}

// The caption goes in last, so that a label sized to its text fits the
// design font.
void dress(QWidget *widget, const ControlSpec &spec)
{
    widget->setObjectName(controlName(spec));
    widget->setFont(designFont(spec.font.family, spec.font.points, spec.font.weight, spec.font.italic));
    if (spec.text) {
        setColour(widget, QPalette::WindowText, QColor(*spec.text));
        setColour(widget, QPalette::ButtonText, QColor(*spec.text));
    }
    widget->setGeometry(twipsToPixels(spec.left), twipsToPixels(spec.top), twipsToPixels(spec.width),
                        twipsToPixels(spec.height));
    if (auto *fitted = qobject_cast<AutoSizeLabel *>(widget))
        fitted->setText(QString::fromUtf8(spec.caption));
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(QString::fromUtf8(spec.caption));
    widget->setVisible(spec.visible);
}

} // namespace

QString controlName(const ControlSpec &spec)
{
    return spec.index > 0 ? utf8(spec.name) + QString::number(spec.index) : utf8(spec.name);
}

std::vector<QWidget *> buildControls(std::span<const ControlSpec> design, QWidget *window)
{
    std::vector<QWidget *> widgets;
    widgets.reserve(design.size());
    for (const ControlSpec &spec : design) {
        QWidget *widget = makeControl(spec, containerOf(spec, window));
        dress(widget, spec);
        widgets.push_back(widget);
    }
    return widgets;
}
