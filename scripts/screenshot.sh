#!/usr/bin/env bash
# Starts the program with the run command on a private X server (Xvfb) and writes a picture of its
# main window once it is shown; the program then quits by itself.
#     scripts/screenshot.sh [out.png]        (default: talix.png in the current folder)
set -euo pipefail
out="$(realpath -m "${1:-talix.png}")"
cd "$(dirname "$0")/.."
command -v Xvfb >/dev/null || scripts/deps.sh

# Xvfb picks a free display and writes its number once it accepts connections.
fifo="$(mktemp -u)"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r display <"$fifo"

DISPLAY=":$display" QT_QPA_PLATFORM=xcb scripts/run.sh --screenshot "$out"
echo "main window written to $out"
