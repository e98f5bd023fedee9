#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Azelo need.
# Only missing packages are installed; the package lists are refreshed once first.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev qt6-base-dev-tools
  libgl-dev
  libxcb1-dev
  # the city list of --place, azelo places and Find Place, and its translations (the
  # places' names in other languages)
  libgeonames-dev libgeonames-common
  fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  # the tests parse the JSON documents with an independent reader
  nlohmann-json3-dev
  # the tests read the calendar files back and check sun times against PyEphem
  python3-icalendar python3-ephem
  poppler-utils
  # counts the command line's instructions against its floor (scripts/cli-instructions.sh)
  valgrind
  # checks of the menu entry, the AppStream file and the Debian package; icon sizes
  desktop-file-utils appstream lintian librsvg2-bin
  clang libclang-rt-dev
  locales
  tzdata
  clang-format-14
)
if [[ "${1:-}" == "--gui-tools" ]]; then
  packages+=(xvfb xdotool imagemagick x11-utils)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# A comma-decimal locale lets the tests prove that numbers never follow the C locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  if [[ -f /etc/locale.gen ]]; then
    "${sudo_cmd[@]}" sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo_cmd[@]}" locale-gen >/dev/null || echo "note: could not generate de_DE.UTF-8; the locale test will be skipped"
  fi
fi
