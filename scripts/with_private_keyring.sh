#!/usr/bin/env bash
# Runs a command on a private session bus whose Secret Service is a new
# gnome-keyring, unlocked by a random password that only the daemon sees.
# The keyring's files live in a private temporary folder removed at exit,
# so nothing stored there outlives the command.
# Usage: scripts/with_private_keyring.sh <command> [arguments...]
set -euo pipefail

if ! command -v dbus-run-session >/dev/null || ! command -v gnome-keyring-daemon >/dev/null; then
  echo "with_private_keyring.sh: dbus-run-session or gnome-keyring-daemon is missing" >&2
  exit 127
fi

keyring_home=$(mktemp -d "${TMPDIR:-/tmp}/nuvra-keyring.XXXXXXXX")
trap 'rm -rf "$keyring_home"' EXIT
mkdir -m 700 "$keyring_home/data" "$keyring_home/run"

status=0
dbus-run-session -- bash -c '
  keyring_home=$1
  shift
  owned() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true
  }
  password=$(head -c 32 /dev/urandom | base64)
  printf "%s" "$password" | XDG_DATA_HOME="$keyring_home/data" XDG_RUNTIME_DIR="$keyring_home/run" \
    gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
  keyring=$!
  unset password
  # Waiting for the name (never asking the service before it is there)
  # keeps the bus from activating a second daemon over the real keyrings.
  for _ in $(seq 1 50); do
    owned && break
    sleep 0.1
  done
  owned || echo "with_private_keyring.sh: the private keyring did not start; secrets cannot be stored" >&2
  status=0
  "$@" || status=$?
  kill "$keyring" 2>/dev/null
  wait "$keyring" 2>/dev/null
  exit "$status"' with-private-keyring "$keyring_home" "$@" || status=$?
exit "$status"
