#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks the layout that lets
# the program run from where it is installed: the executable with its sound
# folder beside it under lib/frasolino/, the launcher in bin/, and a desktop
# file, icon and AppStream metainfo that their validators accept.
#
#   install-layout.sh <build folder>
set -euo pipefail

build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
app_id=it.frasolino.Frasolino
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$prefix/install.log"

[ -x "$prefix/bin/frasolino" ] || fail "no launcher bin/frasolino"
file -L "$prefix/lib/frasolino/frasolino" | grep -q ELF || fail "no executable lib/frasolino/frasolino"
grep -q 'lib/frasolino/frasolino' "$prefix/bin/frasolino" || fail "the launcher does not start lib/frasolino/frasolino"

for cue in esatto esatto2 esatto3 esatto4 esatto5 sbagliato1 rumorevia premivia conga congafine; do
    wav=$prefix/lib/frasolino/suoni/$cue.wav
    if [ ! -f "$wav" ]; then
        fail "missing sound $cue.wav beside the executable"
    elif [ "$(head -c 4 "$wav")" != RIFF ] || [ "$(head -c 12 "$wav" | tail -c 4)" != WAVE ]; then
        fail "$cue.wav is not a WAV file"
    fi
done

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $app_id.desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"

exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop" | head -n 1)
[ -x "$prefix/bin/$exec_name" ] || fail "the desktop file starts '$exec_name', which is not in bin/"
sed -n '/^\[Desktop Action leggi\]/,/^\[/p' "$desktop" | grep -qx "Exec=$exec_name --leggi" ||
    fail "the desktop file has no action that starts the read-aloud mode"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in scalable/apps/$icon.svg 256x256/apps/$icon.png; do
    [ -s "$prefix/share/icons/hicolor/$size" ] || fail "no icon hicolor/$size"
done
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not name the installed desktop file"
# Software centres show the metainfo's licence: the one the source carries.
licence=$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' "$metainfo")
licence_file=$(dirname "${BASH_SOURCE[0]}")/../../LICENSE
{ [ "$licence" = GPL-3.0-or-later ] && grep -q '^ *GNU GENERAL PUBLIC LICENSE$' "$licence_file" &&
    grep -q '^ *Version 3, 29 June 2007$' "$licence_file"; } ||
    fail "the metainfo's project_license '$licence' is not the GPL 3 of LICENSE"

[ "$failures" -eq 0 ] || exit 1
echo "installed layout is complete"
