#!/bin/sh
# Runs the keychain tests against a throw-away Secret Service: a private
# session bus with gnome-keyring and an empty, unencrypted test keyring in a
# temporary folder (test values only; never the user's keyrings).
set -eu
binary="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/keyrings"
chmod 700 "$work/data/keyrings"
printf '[keyring]\ndisplay-name=login\nctime=0\nmtime=0\nlock-on-idle=false\nlock-after=false\n' \
  > "$work/data/keyrings/login.keyring"
printf 'login' > "$work/data/keyrings/default"
chmod 600 "$work/data/keyrings/login.keyring" "$work/data/keyrings/default"
export HOME="$work" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" NUVRA_EXPECT_KEYCHAIN=1
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
exec dbus-run-session -- sh -c '
  printf "" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
  exec "$0" --gtest_filter="KeychainSecureStoreTest.*" --gtest_color=no' "$binary"
