#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Qt Test executable under Wine for CTest: wine-test.sh <test.exe> [arguments...]
# Wine keeps the variables whose names begin with QT_ from Windows programs
# and passes WINEQT_... as QT_...: the test's QT_ variables go across so.
# Qt Test's log to standard output does not come through Wine's pipe; the log
# goes to a file, printed once the test has ended. The Wine prefix is the
# caller's (WINEPREFIX), made once for the whole run.
set -u
: "${WINEPREFIX:?WINEPREFIX names the Wine prefix of this run}"
for name in $(env | sed -n 's/^\(QT[A-Z_]*\)=.*/\1/p'); do
    eval "export WINE$name=\"\$$name\""
done
log=$(mktemp "${TMPDIR:-/tmp}/frasolino-wine-test.XXXXXX")
WINEDEBUG=${WINEDEBUG:--all} /usr/lib/wine/wine64 "$@" -o "$log,txt"
status=$?
cat "$log"
rm -f "$log"
exit "$status"
