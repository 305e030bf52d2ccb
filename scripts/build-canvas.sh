#!/usr/bin/env bash
# Builds the document studio's canvas (canvas/) into assets/document-studio/,
# the bundle that is committed, so C++ builds never need node.
#   scripts/build-canvas.sh          rebuild the committed bundle
#   scripts/build-canvas.sh --check  rebuild into a temporary folder, compare
#                                    it byte for byte with the committed one,
#                                    then run the canvas's tests
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
canvas=$root/canvas
bundle=$root/assets/document-studio

for tool in node npm; do
  if ! command -v "$tool" >/dev/null; then
    echo "build-canvas: $tool is missing; scripts/setup.sh installs it" >&2
    exit 1
  fi
done

cd "$canvas"
npm ci --ignore-scripts --no-audit --no-fund --loglevel=error

if [[ ${1:-} == --check ]]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  node build.mjs "$scratch/document-studio"
  if ! diff -r "$scratch/document-studio" "$bundle"; then
    echo "build-canvas: assets/document-studio differs from a build of canvas/; run scripts/build-canvas.sh and commit the result" >&2
    exit 1
  fi
  echo "build-canvas: the committed bundle matches the sources"
  node --test test/*.test.mjs
else
  node build.mjs "$bundle"
  # What the canvas snapshots, for the C++ document validator's test.
  node test/support/snapshot_cases.mjs
fi
