#!/usr/bin/env bash
# Pictures of the desktop program under Xvfb: the main window with the example
# family (a person with a portrait selected), the options dialog and the
# dictionary editor, written to build/screenshots/. With --readme the main
# window's picture also replaces docs/okno.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DPOTOMNIK_TOOLS=ON >/dev/null
cmake --build build -j"$(nproc)" --target window_screenshots
xvfb-run -a -s "-screen 0 1280x900x24" build/tools/window_screenshots build/screenshots
ls -l build/screenshots
if [ "${1:-}" = "--readme" ]; then
  mkdir -p docs
  cp build/screenshots/okno.png docs/okno.png
fi
