// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QWidget>

class QPushButton;

// The help screen: a plain white window whose "MOSTRA  INFORMAZIONI" writes a
// reminder about the kinds of clauses onto its surface and whose "chiudi"
// clears it and unloads the window. Opened modeless by the exercise screen.
//
// Writing is kept as the list of lines written so far and painted from it, so
// the text survives the window being covered; the writing position is the line
// after the last one written. Nothing scrolls: what falls beyond the window's
// edges is cut off.
class Formaiuto : public QWidget
{
    Q_OBJECT
public:
    explicit Formaiuto(QWidget *parent = nullptr);

    // "MOSTRA  INFORMAZIONI": writes the reminder at the writing position.
    void Command1_Click();
    // "chiudi": clears the surface and unloads the window.
    void Commandchiudi_Click();

    // Every line written on the surface since the window opened, in order.
    const QStringList &writtenLines() const { return m_written; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void clearSurface();

    QPushButton *Commandchiudi = nullptr;
    QPushButton *Command1 = nullptr;
    QStringList m_written;
};
