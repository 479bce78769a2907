# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the set-up commands: installs the missing Debian packages, then
# configures and builds Frasolino. Sourced, not run.

FRASOLINO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
FRASOLINO_BUILD=${FRASOLINO_BUILD:-$FRASOLINO_ROOT/build}
FRASOLINO_SANITIZE_BUILD=${FRASOLINO_SANITIZE_BUILD:-$FRASOLINO_ROOT/build-sanitize}

# frasolino_packages <section>...: the packages listed under those sections
# of scripts/debian-packages.txt ("test" takes every "# test: ..." section).
frasolino_packages() {
    awk -v wanted=" $* " '
        /^# *(build|run|test)([: ]|$)/ { section = $2; sub(/:$/, "", section); next }
        { sub(/#.*/, "") }
        NF && index(wanted, " " section " ") { print $1 }
    ' "$FRASOLINO_ROOT/scripts/debian-packages.txt"
}

# frasolino_bare_packages: the packages of the list marked
# "without-recommends", which come without what they only recommend.
frasolino_bare_packages() {
    awk '{ sub(/#.*/, "") } $2 == "without-recommends" { print $1 }' "$FRASOLINO_ROOT/scripts/debian-packages.txt"
}

# frasolino_install_packages <section>...: installs what is missing of them.
frasolino_install_packages() {
    # shellcheck disable=SC2046 # one package a word
    frasolino_install_missing $(frasolino_packages "$@")
}

# frasolino_install_missing <package>...: installs those that are not installed.
frasolino_install_missing() {
    local pkg missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "$0: Debian packages are missing (${missing[*]}): run it as root, or install sudo" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    local bare plain=() without=()
    bare=" $(frasolino_bare_packages | tr '\n' ' ') "
    for pkg in "${missing[@]}"; do
        case $bare in
            *" $pkg "*) without+=("$pkg") ;;
            *) plain+=("$pkg") ;;
        esac
    done
    echo "Installing Debian packages:" "${missing[@]}"
    "${sudo[@]}" apt-get update -q
    [ ${#plain[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${plain[@]}"
    [ ${#without[@]} -eq 0 ] ||
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${without[@]}"
}

# frasolino_configure <build folder> <C++ compiler> [cmake options...]
# A folder first configured with another compiler starts afresh: CMake keeps
# a folder's compiler for good.
frasolino_configure() {
    local build=$1 compiler=$2
    shift 2
    if [ -f "$build/CMakeCache.txt" ] &&
        ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$(command -v "$compiler")" "$build/CMakeCache.txt"; then
        rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
    fi
    cmake -S "$FRASOLINO_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER="$(command -v "$compiler")" "$@" >/dev/null
}

# The program and what it needs to run, for scripts/run. A fresh build
# folder leaves the tests and the benchmarks out; one that scripts/test has
# configured keeps them, and only the program is brought up to date.
frasolino_build_program() {
    if [ -f "$FRASOLINO_BUILD/CMakeCache.txt" ]; then
        cmake -S "$FRASOLINO_ROOT" -B "$FRASOLINO_BUILD" >/dev/null
    else
        frasolino_configure "$FRASOLINO_BUILD" g++ -DBUILD_TESTING=OFF -DFRASOLINO_BUILD_BENCH=OFF
    fi
    cmake --build "$FRASOLINO_BUILD" --parallel "$(nproc)" --target frasolino
}

# Everything, with warnings as errors: with GCC in build/, and with Clang and
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/, so that CI builds with both of Debian's compilers.
frasolino_build_all() {
    frasolino_configure "$FRASOLINO_BUILD" g++ -DBUILD_TESTING=ON -DFRASOLINO_BUILD_BENCH=ON -DFRASOLINO_WERROR=ON
    cmake --build "$FRASOLINO_BUILD" --parallel "$(nproc)"
}

frasolino_build_sanitized() {
    frasolino_configure "$FRASOLINO_SANITIZE_BUILD" clang++ -DBUILD_TESTING=ON -DFRASOLINO_SANITIZE=ON \
        -DFRASOLINO_WERROR=ON
    cmake --build "$FRASOLINO_SANITIZE_BUILD" --parallel "$(nproc)"
}
