#pragma once

#include <QLabel>

// A label that keeps its size fitted to its caption, as the design's "sized
// to text" labels do: after a new caption, a new font or a new geometry it
// keeps its top-left corner and takes the size of its text, so a longer word
// grows to the right. The screen-scaling service may give it any width; the
// label answers with the width its scaled text needs, as far as its container
// has room.
//
// setText hides QLabel::setText: set captions through this type.
class AutoSizeLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();
};
