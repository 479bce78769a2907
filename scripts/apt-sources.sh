# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The machine's own Debian package sources, read from either form apt
# knows: one-line sources.list files (a Debian 12 from its installer) and
# deb822 .sources files (cloud and container images). Sourced, not run.

# apt_entries [deb|deb-src]: one "uri suite components..." a line for each
# enabled entry of that type (deb unless told).
apt_entries() {
    local type=${1:-deb} f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$f" | awk -v type="$type" '$1 == type { $1 = ""; print substr($0, 2) }'
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk -v type="$type" '
            function flush() {
                if ((" " types " ") ~ (" " type " ") && enabled != "no")
                    for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++) print u[i], s[j], comps
                types = ""; enabled = ""; comps = ""; nu = 0; ns = 0
            }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { flush(); next }
            {
                key = tolower($1); sub(/:$/, "", key); $1 = ""; value = substr($0, 2)
                if (key == "types") types = value
                else if (key == "enabled") enabled = tolower(value)
                else if (key == "components") comps = value
                else if (key == "uris") nu = split(value, u, " ")
                else if (key == "suites") ns = split(value, s, " ")
            }
            END { flush() }' "$f"
    done
}
