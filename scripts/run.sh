#!/usr/bin/env bash
# Builds Potomnik and starts it: the desktop program when there is a display
# and the program is built, otherwise the example family through the
# command-line tool.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x build/src/window/potomnik ]; then
  exec build/src/window/potomnik "$@"
fi
example=examples/rodzina.ged
echo "== potomnik-cli info $example"
build/src/cli/potomnik-cli info "$example"
echo
echo "== potomnik-cli osoby $example"
build/src/cli/potomnik-cli osoby "$example"
