#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when all are there.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config clang clang-format clang-tidy libclang-rt-14-dev
          libgtest-dev libgmock-dev nlohmann-json3-dev libcli11-dev
          qt6-base-dev qt6-serialport-dev libgl1-mesa-dev xvfb xauth ccache
          help2man dpkg-dev file man-db desktop-file-utils appstream shared-mime-info
          libglib2.0-bin dtv-scan-tables python3 poppler-utils qt6-tools-dev qt6-l10n-tools lld
          qt6-translations-l10n fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y "${missing[@]}"
fi
