#!/usr/bin/env bash
# Installs every Debian package that building, running and testing need.
# Idempotent: asks dpkg first and calls apt-get only for what is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config lld
  # The sanitizer build compiles with Clang, in about half GCC's time and memory.
  clang libclang-rt-dev
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-httpserver-dev
  qt6-translations-l10n
  qt6-connectivity-dev qt6-positioning-dev qt6-multimedia-dev qt6-svg-dev libgstreamer1.0-dev
  # The document studio's web view, and the helper process it starts. Qt's
  # WebEngine package config refuses to load unless its dictionary tool exists.
  qt6-webengine-dev qt6-webengine-dev-tools qt6-webchannel-dev libqt6webenginecore6-bin
  qcoro-qt6-dev nlohmann-json3-dev qtkeychain-qt6-dev
  libssl-dev libicu-dev libqrencode-dev libzxing-dev libxcb1-dev libgl-dev
  libquazip1-qt6-dev libxlsxwriter-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev clang-format
  fonts-noto-core fonts-roboto fonts-material-design-icons-iconfont fonts-noto-color-emoji
  # The fixed-pitch face codes are drawn in where the platform's own "monospace" is none.
  fonts-dejavu-core
  # Loaded at run time, not linked: apt's recommends are skipped below, so
  # they are named here. Qt Multimedia's GStreamer elements for playback and
  # recording and the audio sinks; the CA list for TLS to the back end.
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-alsa gstreamer1.0-pulseaudio
  # The AAC encoder voice notes are recorded with.
  gstreamer1.0-libav
  # WebP (and other) picture readers for image previews.
  qt6-image-formats-plugins
  # Tests turn issued PDFs into page images to read their QR codes.
  poppler-utils
  ca-certificates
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

# node and npm build the document studio's canvas (scripts/build-canvas.sh)
# and fetch the font packages below. A node installed from elsewhere (one
# that brings its own npm) is kept; only what is missing comes from Debian.
node_packages=()
command -v node >/dev/null || node_packages+=(nodejs)
command -v npm >/dev/null || node_packages+=(npm)
if ((${#node_packages[@]})); then
  echo "setup: installing ${node_packages[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${node_packages[@]}"
fi

# The font families the stand-in back end serves for download (SIL Open Font
# License 1.1, licence texts inside each package), from the npm registry into
# a folder outside the source tree; the stand-in reads them from there.
fontsource_dir=${NUVRA_SANDBOX_FONTS_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/nuvra/fontsource}
fontsource_packages=(@fontsource/cairo@5.3.0 @fontsource/tajawal@5.3.0 @fontsource/almarai@5.3.0
                     @fontsource/alexandria@5.3.0 @fontsource/changa@5.3.0)
fontsource_stamp="$fontsource_dir/.installed-$(printf '%s\n' "${fontsource_packages[@]}" | cksum | cut -d' ' -f1)"
if [[ ! -f "$fontsource_stamp" ]]; then
  echo "setup: installing the stand-in's font packages into $fontsource_dir"
  mkdir -p "$fontsource_dir"
  npm install --prefix "$fontsource_dir" --no-save --no-audit --no-fund --ignore-scripts --loglevel=error \
    "${fontsource_packages[@]}"
  touch "$fontsource_stamp"
fi
