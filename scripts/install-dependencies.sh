#!/usr/bin/env bash
# Installs the Debian packages Lumis needs to build, run and test, when any is missing.
# As root it installs them with apt-get; otherwise it prints the command to run.
set -euo pipefail

packages=(cmake g++ make ninja-build qt6-base-dev libqt6sql6-sqlite libgl-dev dbus-daemon dbus-x11
          xvfb xauth fonts-dejavu-core fonts-liberation2
          qt6-translations-l10n clang-14 libclang-rt-14-dev llvm-14)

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
