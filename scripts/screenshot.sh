#!/usr/bin/env bash
# Pictures of the program's forms, to look at all of them at once.
#     scripts/screenshot.sh [folder]     every form, shown with a created character's content and
#                                        the longest captions it writes, one PNG per form (and per
#                                        state for the forms shown in two) in folder (default:
#                                        screenshots/ in the current folder)
#     scripts/screenshot.sh file.png     the main window as the run command shows it on a private X
#                                        server (Xvfb); the program then quits by itself
set -euo pipefail
target="${1:-screenshots}"
out="$(realpath -m "$target")"
cd "$(dirname "$0")/.."
scripts/deps.sh

if [[ "$out" == *.png ]]; then
  # Xvfb picks a free display and writes its number once it accepts connections.
  fifo="$(mktemp -u)"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$fifo"' EXIT
  read -r display <"$fifo"
  DISPLAY=":$display" QT_QPA_PLATFORM=xcb scripts/run.sh --screenshot "$out"
  echo "main window written to $out"
  exit 0
fi

# The desktop test that shows every form writes its pictures where TALIX_FORMAS_PNG says.
cmake -S . -B build/screenshots -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/screenshots --target test_qt
mkdir -p "$out"
TALIX_FORMAS_PNG="$out" QT_QPA_PLATFORM=offscreen build/screenshots/test_qt \
  --gtest_filter='Formas.TodasSeLeenEnteras' --gtest_brief=1
echo "$(find "$out" -maxdepth 1 -name '*.png' | wc -l) pictures of the forms written to $out"
