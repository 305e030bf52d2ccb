#!/usr/bin/env bash
# Copies the Material Icons font of the Debian package
# fonts-material-design-icons-iconfont into assets/icons and turns the
# package's name-to-codepoint map (scss/_variables.scss) into the plain table
# the client reads: one "<name> <hex codepoint>" pair a line, sorted by name.
# Run after a package update; the copied files are committed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
package=/usr/share/fonts-material-design-icons-iconfont
font=/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf
out="$root/assets/icons"

[[ -f "$font" && -f "$package/scss/_variables.scss" ]] || {
  echo "import_material_icons.sh: install fonts-material-design-icons-iconfont first (scripts/setup.sh)" >&2
  exit 1
}
mkdir -p "$out"
cp "$font" "$out/MaterialIcons-Regular.ttf"
sed -n 's/^[[:space:]]*"\([a-z0-9_]*\)":[[:space:]]*\([0-9a-f]*\),\{0,1\}[[:space:]]*$/\1 \2/p' \
  "$package/scss/_variables.scss" | LC_ALL=C sort -u > "$out/MaterialIcons-Regular.codepoints"
echo "import_material_icons.sh: $(wc -l < "$out/MaterialIcons-Regular.codepoints") names"
