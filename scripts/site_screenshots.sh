#!/usr/bin/env bash
# Pictures of the example family's web site in headless Chromium: the second
# generation's page on a wide screen (1280 pixels) and on a phone (400), and
# the index of persons, written to build/screenshots/. With --readme the two
# pictures of the generation's page replace those in docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target potomnik-cli >/dev/null
out=build/screenshots
site=$out/witryna
mkdir -p "$out"
rm -rf "$site"
build/src/cli/potomnik-cli ksiega examples/rodzina.ged --osoba I1 --format www \
  --wyjscie "$site" --dzis 2026-12-13 --autor "Halina Sikorska" \
  --ustawienia tests/data/book/settings.ini --slowniki tests/data/book >/dev/null
shot() { # FILE WIDTH HEIGHT PAGE
  chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --hide-scrollbars --user-data-dir="$(mktemp -d)" --screenshot="$1" \
    --window-size="$2,$3" "file://$(realpath "$site")/$4" 2>/dev/null
}
shot "$out/witryna-1280.png" 1280 1000 pokolenie-2.html
shot "$out/witryna-400.png" 400 1300 pokolenie-2.html
shot "$out/witryna-osoby.png" 1280 900 osoby.html
ls -l "$out"/witryna-*.png
if [ "${1:-}" = "--readme" ]; then
  cp "$out/witryna-1280.png" "$out/witryna-400.png" docs/
fi
