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

client=("$bin/nuvra_frontend_workspace" "$@")
status=0
# Secrets go to a Secret Service: the client gets a session bus with an
# unlocked keyring of its own, which ends with it.
if command -v dbus-run-session >/dev/null && command -v gnome-keyring-daemon >/dev/null; then
  dbus-run-session -- bash -c '
    gnome-keyring-daemon --foreground --unlock --components=secrets <<<"" >/dev/null 2>&1 &
    keyring=$!
    for _ in $(seq 1 50); do
      dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true" && break
      sleep 0.1
    done
    "$@"
    status=$?
    kill "$keyring" 2>/dev/null
    wait "$keyring" 2>/dev/null
    exit "$status"' run-client "${client[@]}" || status=$?
else
  echo "run.sh: dbus-run-session or gnome-keyring-daemon is missing; secrets cannot be stored" >&2
  "${client[@]}" || status=$?
fi
exit "$status"
