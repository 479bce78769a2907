# Shared by the two set-up commands: installs the missing Debian packages,
# then configures and builds Frasolino in ./build. Sourced, not run.

FRASOLINO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
FRASOLINO_BUILD=${FRASOLINO_BUILD:-$FRASOLINO_ROOT/build}
FRASOLINO_SANITIZE_BUILD=${FRASOLINO_SANITIZE_BUILD:-$FRASOLINO_ROOT/build-sanitize}

frasolino_missing_packages() {
    local pkg
    for pkg in $(sed 's/#.*//' "$FRASOLINO_ROOT/scripts/debian-packages.txt"); do
        dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$' || echo "$pkg"
    done
}

frasolino_install_packages() {
    local missing
    missing=$(frasolino_missing_packages)
    [ -z "$missing" ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing Debian packages:" $missing
    "${sudo[@]}" apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q $missing
}

# frasolino_build_in <build folder> [cmake options...]
frasolino_build_in() {
    local build=$1
    shift
    cmake -S "$FRASOLINO_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$build" --parallel "$(nproc)"
}

frasolino_build() {
    frasolino_build_in "$FRASOLINO_BUILD"
}

# The whole project again with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, for scripts/test.
frasolino_build_sanitized() {
    frasolino_build_in "$FRASOLINO_SANITIZE_BUILD" -DFRASOLINO_SANITIZE=ON
}
