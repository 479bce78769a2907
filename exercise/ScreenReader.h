#pragma once

class QLabel;
class QWidget;

// What the exercise screen tells a screen reader beyond the captions, which
// Qt already gives as the controls' accessible names.
namespace ScreenReader {

// The red word says that it is the word to classify; the others say nothing.
void segnaDaClassificare(QWidget *word, bool daClassificare);

// Summary label k (1 to 6) says what its caption answers: "Genere: Femminile".
void descriviConferma(QLabel *summary, int k);

// Announces the label's current text (the feedback word) as an alert.
void annuncia(QLabel *label);

} // namespace ScreenReader
