#!/usr/bin/env bash
# Installs what is missing, builds the default preset, starts the stand-in
# back end with its demo data and opens the client on it.
# Usage: scripts/run.sh [client arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  cat >&2 <<'HINT'
run.sh: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).
Run it under a virtual X server, for example:
  xvfb-run -a -s "-screen 0 1920x1080x24" scripts/run.sh
HINT
  exit 1
fi

"$root/scripts/setup.sh"
cd "$root"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
cmake --preset default >/dev/null
cmake --build --preset default

bin="$root/build/default/bin"
port=${NUVRA_SANDBOX_PORT:-8765}
server_pid=""

# GET /api/v1/health/ answered with 200, without needing curl.
healthy() {
  local line
  { exec 3<>"/dev/tcp/127.0.0.1/$port"; } 2>/dev/null || return 1
  printf 'GET /api/v1/health/ HTTP/1.0\r\nHost: 127.0.0.1:%s\r\n\r\n' "$port" >&3
  IFS= read -r -t 2 line <&3 || line=""
  exec 3<&-
  [[ "$line" == HTTP/1.?" 200"* ]]
}

stop_server() {
  if [[ -n "$server_pid" ]] && kill -0 "$server_pid" 2>/dev/null; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
}
trap stop_server EXIT INT TERM

# The sandbox's Google stand-in and the client share one desktop OAuth client.
export NUVRA_GOOGLE_CLIENT_ID=${NUVRA_GOOGLE_CLIENT_ID:-nuvra-sandbox-desktop-client}
export NUVRA_GOOGLE_CLIENT_SECRET=${NUVRA_GOOGLE_CLIENT_SECRET:-$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')}
export NUVRA_GOOGLE_AUTH_ENDPOINT=${NUVRA_GOOGLE_AUTH_ENDPOINT:-http://127.0.0.1:$port/o/oauth2/v2/auth}
export NUVRA_GOOGLE_TOKEN_ENDPOINT=${NUVRA_GOOGLE_TOKEN_ENDPOINT:-http://127.0.0.1:$port/token}

if [[ -x "$bin/nuvra_sandbox_server" ]]; then
  "$bin/nuvra_sandbox_server" --port "$port" &
  server_pid=$!
  for _ in $(seq 1 100); do
    if healthy; then
      break
    fi
    if ! kill -0 "$server_pid" 2>/dev/null; then
      echo "run.sh: the stand-in back end stopped during start-up" >&2
      exit 1
    fi
    sleep 0.1
  done
  if ! healthy; then
    echo "run.sh: the stand-in back end does not answer on http://127.0.0.1:$port/api/v1/health/" >&2
    exit 1
  fi
else
  echo "run.sh: $bin/nuvra_sandbox_server is not built; starting the client without a back end" >&2
fi
export NUVRA_API_ORIGIN="http://127.0.0.1:$port"
# Downloadable font families come from the stand-in too.
export NUVRA_FONT_BASE=${NUVRA_FONT_BASE:-http://127.0.0.1:$port/fonts}

client=("$bin/nuvra_frontend_workspace" "$@")
status=0

# True when the session bus has a Secret Service whose default collection
# exists, so the client's keychain writes can succeed there.
secret_service_works() {
  if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
    [[ -n "${XDG_RUNTIME_DIR:-}" && -S "$XDG_RUNTIME_DIR/bus" ]] || return 1
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
  fi
  command -v dbus-send >/dev/null || return 1
  local alias
  alias=$(dbus-send --session --print-reply=literal --reply-timeout=3000 --dest=org.freedesktop.secrets \
    /org/freedesktop/secrets org.freedesktop.Secret.Service.ReadAlias string:default 2>/dev/null) || return 1
  [[ "$alias" == */org/freedesktop/secrets/collection/* ]]
}

if secret_service_works; then
  # The desktop's own keyring: a kept session survives a restart.
  "${client[@]}" || status=$?
elif command -v dbus-run-session >/dev/null && command -v gnome-keyring-daemon >/dev/null; then
  # No usable desktop keyring: a private one for this run only, so a kept
  # session cannot be restored after a restart here.
  "$root/scripts/with_private_keyring.sh" "${client[@]}" || status=$?
else
  echo "run.sh: dbus-run-session or gnome-keyring-daemon is missing; secrets cannot be stored" >&2
  "${client[@]}" || status=$?
fi
exit "$status"
