#pragma once

#include <QWidget>

// The help screen: a plain white window whose "MOSTRA  INFORMAZIONI" writes a
// reminder about the kinds of clauses onto its surface and whose "chiudi"
// clears it and unloads the window. Opened modeless by the exercise screen.
class Formaiuto : public QWidget
{
    Q_OBJECT
public:
    explicit Formaiuto(QWidget *parent = nullptr);
};
