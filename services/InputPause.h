// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// While an InputPause lives, the pupil's input to every window of the program
// is dropped, not queued: mouse buttons, the wheel, keys, touch and the close
// box. Painting, timers and resizes go on. The exercise screen holds one for
// its feedback second, so that no window (not even the error report, whose
// "mostra classifica" restarts the series) acts on a press made meanwhile.
class InputPause final : public QObject
{
public:
    InputPause();
    ~InputPause() override;
    InputPause(const InputPause &) = delete;
    InputPause &operator=(const InputPause &) = delete;

    // True while a pause lives: for presses that arrive by other routes than
    // input events, such as a screen reader's button action.
    static bool active();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
