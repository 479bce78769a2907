# Shared by the two set-up commands: installs the missing Debian packages,
# then configures and builds Frasolino in ./build. Sourced, not run.

FRASOLINO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
FRASOLINO_BUILD=${FRASOLINO_BUILD:-$FRASOLINO_ROOT/build}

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

frasolino_build() {
    cmake -S "$FRASOLINO_ROOT" -B "$FRASOLINO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$FRASOLINO_BUILD" --parallel "$(nproc)"
}
