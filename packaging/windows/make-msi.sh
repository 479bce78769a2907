#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the MSI with wixl: installs the build into a staging folder, lists its
# files for the MSI (all but frasolino.exe, which the main description holds
# with its Start-menu entries) and builds the package.
#   make-msi.sh <build folder> <frasolino.wxs> <icon> <running-check DLL> <output .msi>
# wixl takes the files' paths relative to the folder it runs in: the build's.
set -eu
cd "$1"
wxs=$2 icon=$3 check=$4 msi=$5 stage=msi-stage
rm -rf "$stage"
cmake --install . --prefix "$stage" --strip >/dev/null
(cd "$stage" && find . -type f ! -path ./frasolino.exe | sort) |
    wixl-heat -p ./ --component-group Files --var var.SourceDir --directory-ref INSTALLDIR --win64 >msi-files.wxs
wixl --arch x64 -D SourceDir="$stage" -D Win64=yes -D Icon="$(realpath --relative-to=. "$icon")" \
    -D RunningCheck="$(realpath --relative-to=. "$check")" -o "$msi" \
    "$wxs" msi-files.wxs
rm -rf "$stage" msi-files.wxs
