#pragma once

#include <QLabel>

// A label of the start screen. It handles no event, yet a click on it must not
// count as a click on the window beneath it, which is what a plain QLabel lets
// happen: this one takes the mouse and does nothing with it.
//
// Whenever its size or font is set, a label that fits its caption sizes itself
// to it, keeping the centre of the box it was given, so that a replacement font
// a little wider or narrower than the designed one stays centred as designed.
// A wrapped label keeps its box, but grows downwards when the replacement font
// needs one line more than the box holds, rather than cutting the text off.
class CaptionLabel : public QLabel
{
    Q_OBJECT
public:
    enum class Fit { Caption, WrappedBox };
    CaptionLabel(const QString &caption, Fit fit, QWidget *parent);

    // The weight the caption is drawn with beyond what the font face has.
    int syntheticWeight() const;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void fit();

    Fit m_fit;
};
