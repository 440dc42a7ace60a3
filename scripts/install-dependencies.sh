#!/usr/bin/env bash
# Installs the Debian packages a command needs, when any is missing: "run" to build and start
# Lumis (scripts/run.sh), "test" to build it and run the tests (scripts/test.sh), "sanitize" for
# the clang build under the sanitizers (scripts/test-sanitized.sh, scripts/fuzz.sh).
# As root it installs them with apt-get; otherwise it prints the command to run.
#
# Usage: scripts/install-dependencies.sh run|test|sanitize...
set -euo pipefail

# What every command needs: the build (libxcb, which the programs ask the X server with, found
# through pkg-config), the bus the auxiliary program runs on, the fonts and Qt's own Portuguese
# texts.
packages=(cmake g++ ninja-build pkgconf qt6-base-dev libqt6sql6-sqlite libgl-dev libxcb1-dev
          dbus-daemon fonts-dejavu-core fonts-liberation2 qt6-translations-l10n)
for group in "$@"; do
    case $group in
        run) packages+=(xvfb xauth) ;;
        # Qt's GTK theme, which a GNOME desktop or a profile's QT_QPA_PLATFORMTHEME has Qt load:
        # tests check that it reaches neither the tests nor the runs of scripts/run.sh. The
        # accessibility bus's launcher and registry of at-spi2-core, on which a test hears what a
        # screen reader gets and which scripts/test-desktops.sh runs as a desktop does.
        test) packages+=(libglib2.0-bin qt6-base-private-dev xvfb xauth qt6-gtk-platformtheme
                         at-spi2-core) ;;
        sanitize) packages+=(clang-14 libclang-rt-14-dev llvm-14) ;;
        *)
            echo "Unknown package group: $group (run, test or sanitize)" >&2
            exit 2
            ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
    echo "Lumis needs these Debian packages: ${missing[*]}" >&2
    echo "Install them with:  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
