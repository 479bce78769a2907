// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Sets up the running application as the screens expect it: the fonts that
// travel with the program, the style that honours their colours, the name
// and icon by which the desktop knows the program, and Qt's own words in the
// desktop's language. Called once, after the QApplication is made and before the first
// window: by main(), and by the tests and benchmarks that show the screens.
void setUpApplication();

// Sets what must be in place before the QApplication is made: by main(),
// and by the benchmark that starts the program as main() does. GNOME's
// platform theme brings up GTK, whose own accessibility bridge would put a
// second, empty application of the program's name on the accessibility bus
// beside Qt's, so that a screen reader would list the program twice; and the
// few threads share the main thread's heap.
void prepareProcessEnvironment();
