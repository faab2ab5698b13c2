# Sourced by the run and test commands: installs the Debian packages that are missing (as root,
# with apt-get) and does nothing more when everything is there.

qelmaro_need() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "qelmaro: installing ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building and running the program needs.
QELMARO_BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
                        qt6-translations-l10n fonts-wqy-microhei)
# What the tests need beyond that: the static checks, the fuzzers (clang with its runtime),
# the validators of the desktop files, the Debian package tools, an X server for the real
# window, and the accessibility bus with a client of it (AT-SPI's daemons, a session bus, the
# Python bindings) and a keyboard (xdotool) to read the window as a screen reader does, and a
# window manager (openbox) to frame the window as a desktop does.
QELMARO_TEST_PACKAGES=(git clang-tidy clang-format clang libclang-rt-14-dev desktop-file-utils
                       appstream dpkg-dev file xvfb xauth x11-utils
                       at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0 xdotool
                       openbox)
