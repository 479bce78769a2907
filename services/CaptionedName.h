#pragma once

class QLabel;
class QString;

// A label that shows a bare number ("6") is read by a screen reader, in its
// name and in flat review, as what the number counts ("risposte 6").
namespace CaptionedName {

// From now on label's accessible name is pattern with %1 replaced by the
// label's current text; it follows every change of the text, which stays the
// bare number on screen.
void nameAs(QLabel *label, const QString &pattern);

} // namespace CaptionedName
