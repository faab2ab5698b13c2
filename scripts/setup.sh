# Sourced by the commands in scripts/: installs the Debian packages that are missing (as root, or
# through sudo, with apt-get) and does nothing more when everything is there. apt's own output
# goes to a log, whose path is printed when a step fails. Also builds the program quietly.

qelmaro_log="${TMPDIR:-/tmp}/qelmaro-apt.log"

# qelmaro_need <what for> <package>...: one line saying what is installed and why, then quiet.
qelmaro_need() {
    local why="$1"
    shift
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "qelmaro: installing ${missing[*]} needs root: run this as root, or install sudo" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "qelmaro: installing $why: ${missing[*]} (apt's output: $qelmaro_log)"
    export DEBIAN_FRONTEND=noninteractive
    if ! { "${sudo[@]}" apt-get update &&
        "${sudo[@]}" apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}"; } >>"$qelmaro_log" 2>&1; then
        echo "qelmaro: installing failed; apt's output is in $qelmaro_log" >&2
        exit 1
    fi
}

# Builds the program (Release, in build-release/), showing the build's output only when it fails.
qelmaro_build_release() {
    [ -f build-release/build.ninja ] || echo "qelmaro: building the program (a minute or two the first time)"
    cmake --preset release >/dev/null
    if ! cmake --build --preset release >build-release/build.log 2>&1; then
        cat build-release/build.log
        exit 1
    fi
}

# What building and running the program needs.
QELMARO_BUILD_PACKAGES=(
    cmake
    ninja-build
    g++
    qt6-base-dev
    qt6-base-dev-tools
    qt6-qpa-plugins
    qt6-translations-l10n
    fonts-wqy-microhei
)
# What building the Debian package needs beyond that: dpkg-shlibdeps, which finds the libraries
# it depends on, and file, with which CPack tells the binaries.
QELMARO_PACKAGE_PACKAGES=(
    dpkg-dev
    file
)
# What the tests need beyond those: the static checks, the fuzzers (clang with its runtime),
# the validators of the desktop files, Debian's package checker, a font without Chinese
# characters for the notice of a missing Chinese font, an X server for the real window, a
# window manager (openbox) to frame it as a desktop does, and the accessibility bus with a
# client of it (AT-SPI's daemons, a session bus, the Python bindings) and a keyboard (xdotool)
# to read the window as a screen reader does, and the screen reader Orca with its speech
# (speech-dispatcher, espeak-ng, libao for its null sound driver) and the sources of a Chinese
# locale, to hear the window as a blind user does.
QELMARO_TEST_PACKAGES=(
    git
    clang-tidy
    clang-format
    clang
    libclang-rt-dev
    desktop-file-utils
    appstream
    lintian
    fonts-dejavu-core
    xvfb
    xauth
    x11-utils
    at-spi2-core
    dbus-daemon
    python3-gi
    gir1.2-atspi-2.0
    xdotool
    openbox
    orca
    speech-dispatcher
    speech-dispatcher-espeak-ng
    espeak-ng
    libao4
    locales
)
# What building it for Windows needs beyond building it: MinGW-w64 (its posix-thread variant),
# the source package's tools (dpkg-source, with which apt-get unpacks Qt's source, and xz for its
# archives), Perl for Qt's header script, NSIS for the installer, zip for the portable folder
# and unzip to list what it holds.
QELMARO_WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix
    dpkg-dev
    xz-utils
    perl
    nsis
    zip
    unzip
)
# What the Windows build's tests need beyond that: Wine (its 64-bit loader) to run it.
QELMARO_WINDOWS_TEST_PACKAGES=(
    wine
    wine64
)
