#!/bin/sh
# Starts Frasolino from its own folder, where the sound folder "suoni" lies
# beside the executable. Resolves links, so the launcher may be linked anywhere.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/frasolino/frasolino" "$@"
