#!/bin/sh
# Installs what is missing, builds, and starts Punctavo Medica.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/scripts/setup.sh"

PROGRAM="$BUILD_DIR/bin/punctavo-medica"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # The path in single quotes, each of its own quotes written '\'', so that the line can be
    # pasted into a shell whatever the path holds.
    quoted="'$(printf '%s' "$PROGRAM" | sed "s/'/'\\\\''/g")'"
    echo "No display to show the program on: start it under Xvfb with  xvfb-run -a -s '-screen 0 1280x1024x24' $quoted" >&2
    exit 1
fi
exec "$PROGRAM" "$@"
