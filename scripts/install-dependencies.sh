#!/usr/bin/env bash
# Installs the Debian packages a command needs, when any is missing: "run" to build and start
# Lumis (scripts/run.sh), "test" to build it and run the tests (scripts/test.sh), "sanitize" for
# the clang build under the sanitizers (scripts/test-sanitized.sh, scripts/fuzz.sh); and makes
# the locales the tests run in. As root it installs them with apt-get and locale-gen; otherwise
# it prints the command to run.
#
# Usage: scripts/install-dependencies.sh run|test|sanitize...
set -euo pipefail

# What every command needs: the build (libxcb, which the programs ask the X server with, found
# through pkg-config), the bus the auxiliary program runs on, the fonts and Qt's own Portuguese
# texts.
locales=()
packages=(cmake g++ ninja-build pkgconf qt6-base-dev libqt6sql6-sqlite libgl-dev libxcb1-dev
          dbus-daemon fonts-dejavu-core fonts-liberation2 qt6-translations-l10n)
for group in "$@"; do
    case $group in
        run) packages+=(xvfb xauth) ;;
        # Qt's GTK theme, which a GNOME desktop or a profile's QT_QPA_PLATFORMTHEME has Qt load:
        # tests check that it reaches neither the tests nor the runs of scripts/run.sh. The
        # accessibility bus's launcher and registry of at-spi2-core, on which a test hears what a
        # screen reader gets and which scripts/test-desktops.sh runs as a desktop does. A window
        # manager that hands the focus from window to window as a desktop does, and a keyboard
        # typing on the test's X display. The C library's translations and the locales, from
        # which it makes a Brazilian user's.
        test) packages+=(libglib2.0-bin qt6-base-private-dev xvfb xauth qt6-gtk-platformtheme
                         at-spi2-core openbox xdotool libc-l10n locales)
              locales+=(pt_BR.UTF-8) ;;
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

# The locales to make (locale -a names pt_BR.UTF-8 pt_BR.utf8).
missing_locales=()
for name in "${locales[@]}"; do
    locale -a 2>/dev/null | grep -qixF "${name/UTF-8/utf8}" || missing_locales+=("$name")
done

if ((${#missing[@]} + ${#missing_locales[@]} == 0)); then
    exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
    if ((${#missing[@]} > 0)); then
        echo "Lumis needs these Debian packages: ${missing[*]}" >&2
        echo "Install them with:  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    # Without them the tests run all the same, in fewer languages.
    echo "The tests run also in the locales ${missing_locales[*]}: enable them in" \
        "/etc/locale.gen and run  sudo locale-gen" >&2
    exit 0
fi

if ((${#missing[@]} > 0)); then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if ((${#missing_locales[@]} > 0)); then
    # locale-gen makes the locales that /etc/locale.gen names, again each time it runs.
    for name in "${missing_locales[@]}"; do
        grep -qxF "$name UTF-8" /etc/locale.gen || echo "$name UTF-8" >>/etc/locale.gen
    done
    locale-gen >/dev/null
fi
