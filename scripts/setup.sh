#!/usr/bin/env bash
# Installs every Debian package that building, running and testing need.
# Idempotent: asks dpkg first and calls apt-get only for what is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-httpserver-dev
  qt6-connectivity-dev qt6-positioning-dev qt6-multimedia-dev qt6-svg-dev
  qcoro-qt6-dev nlohmann-json3-dev qtkeychain-qt6-dev
  libssl-dev libicu-dev libqrencode-dev libzxing-dev libxcb1-dev libgl-dev
  libquazip1-qt6-dev libxlsxwriter-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev clang-format
  fonts-noto-core fonts-roboto
  xvfb xauth dbus dbus-x11 gnome-keyring
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
