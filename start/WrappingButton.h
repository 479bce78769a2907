#pragma once

#include <QPushButton>

// A push button whose caption breaks onto further lines when it is wider than
// the button, as the designed buttons' captions do: "analisi completa" in
// 24 pt bold is two lines on its button. A caption that fits is drawn on one
// line with every blank it has. Enter presses it as Space does.
class WrappingButton : public QPushButton
{
    Q_OBJECT
public:
    WrappingButton(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
