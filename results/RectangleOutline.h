#pragma once

#include <QColor>
#include <QWidget>

// A thick rectangle outline around a designed rectangle, drawn as a thick pen
// draws it: the line is centred on the rectangle's edge, half inside and
// half outside. The interior is not painted, so the controls over it show
// through. A decoration: it takes no input.
class RectangleOutline : public QWidget
{
    Q_OBJECT
public:
    RectangleOutline(const QRect &shape, const QColor &colour, int borderPixels, QWidget *parent);

    QColor colour() const { return m_colour; }
    int borderPixels() const { return m_borderPixels; }
    // The area inside the line.
    QRect interior() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    int m_borderPixels;
};
