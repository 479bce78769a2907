/*
 * Turns design records measured in twips into Qt labels and buttons. Both builders give the new
 * widget its object name, font and pixel rectangle, the last through designRect, and the parent
 * passed in owns the result. A label then takes its optional colours, and fitting to the caption
 * comes last.
 */
#include "results/DesignControls.h"

#include "services/Twips.h"

#include <QLabel>
#include <QPushButton>

QRect designRect(int left, int top, int width, int height)
{
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    return {x, y, twipsToPixels(left + width) - x, twipsToPixels(top + height) - y};
}

QLabel *buildLabel(const DesignLabel &design, QWidget *parent)
{
    auto *label = new QLabel(QString::fromUtf8(design.caption), parent);
    label->setObjectName(QString::fromUtf8(design.name));
    label->setFont(designFont(design.family, design.points, design.weight));
    label->setAlignment(design.alignment);
    label->setGeometry(designRect(design.left, design.top, design.width, design.height));
    if (design.textColour) {
        // The palette is changed as a copy and set back, so the label's other colours stay as they
        // were.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(*design.textColour));
        label->setPalette(palette);
    }
    if (design.background)
        setLabelBackground(label, *design.background);
    // This has to follow the font, which decides the text's size, and the geometry, which would
    // overwrite the fitted size.
    if (design.fitsCaption)
        fitToCaption(label);
    return label;
}

QPushButton *buildButton(const DesignButton &design, QWidget *parent)
{
    auto *button = new QPushButton(QString::fromUtf8(design.caption), parent);
    button->setObjectName(QString::fromUtf8(design.name));
    button->setFont(designFont(design.family, design.points, design.weight));
    button->setGeometry(designRect(design.left, design.top, design.width, design.height));
    return button;
}

void setLabelBackground(QLabel *label, QRgb colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(colour));
    label->setPalette(palette);
    // Without this a child label does not paint its Window colour, and the parent's background
    // shows instead.
    label->setAutoFillBackground(true);
}

void fitToCaption(QLabel *label)
{
    label->adjustSize();
}
