#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing; with
# --tests also those the tests need (LibreOffice reads the RTF books, poppler
# reads the pages it prints, in the faces the books ask for or faces of the
# same measure; Chromium opens the web site).
# A second run finds everything in place and installs nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libicu-dev
  qt6-image-formats-plugins
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  xvfb xauth
)
if [ "${1:-}" = "--tests" ]; then
  packages+=(libreoffice-writer-nogui poppler-utils
             fonts-crosextra-caladea fonts-crosextra-carlito chromium)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Instaluję brakujące pakiety: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
