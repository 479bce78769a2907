#pragma once

#include <QColor>
#include <QWidget>

// A thick rectangle outline drawn inside the widget's rectangle; the
// interior is not painted, so the controls under and over it show through.
// A decoration: it takes no input.
class RectangleOutline : public QWidget
{
    Q_OBJECT
public:
    RectangleOutline(const QColor &colour, int borderPixels, QWidget *parent);

    QColor colour() const { return m_colour; }
    int borderPixels() const { return m_borderPixels; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    int m_borderPixels;
};
