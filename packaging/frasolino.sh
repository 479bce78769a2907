#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Frasolino from its own folder, where the sound folder "suoni" lies
# beside the executable. Resolves links, so the launcher may be linked anywhere.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/frasolino/frasolino" "$@"
