// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// On Windows: a named mutex that the program holds while it runs, and the
// installer and the uninstaller look for, so that neither replaces or removes
// the program under a pupil. The name is theirs too: "Global\Frasolino",
// visible from every session, so that a pupil's run in another account
// counts as well.
void markRunning();
