#!/usr/bin/env bash
# Takes a picture of the wait window during a run: the stand-in host looks up
# three sample books slowly on a virtual display, and the window is captured
# from the display once it is up. Writes wait-window.png in the current folder.
#   wait_window_screenshot.sh HOST_EXE PLUGIN_DLL WINEPREFIX
set -euo pipefail
host_exe="$1" plugin="$2"
export BK_WINEPREFIX="$3"
root="$(cd "$(dirname "$0")/../.." && pwd)"
"$root/tools/wine-run.sh" --check || exit 77  # skipped: no 32-bit Wine here
# On the test run's virtual display, or on one of its own.
if [ "${BK_VIRTUAL_DISPLAY:-}" != 1 ]; then
  WINEPREFIX="$BK_WINEPREFIX" exec "$root/tools/virtual-display.sh" "$0" "$@"
fi
work="$(pwd)/screenshot"
rm -rf "$work" wait-window.png && mkdir -p "$work"
win() { printf 'Z:%s' "$1" | tr / '\\'; }
export host_exe root work plugin_win="$(win "$plugin")" work_win="$(win "$work")" pages_win="$(win "$root/sample-site")"

# The wait window's client area (219 x 98) on the display as a crop geometry,
# from xwininfo's report on one window of the host: nothing unless the window
# is mapped and that large. Its X window is the client area itself when a
# window manager draws the frame, and the whole window when Wine draws it
# (unmanaged windows): a fixed border of equal width on three sides and the
# caption on top.
export client_area_awk='
  /Absolute upper-left X:/ { x = $NF }
  /Absolute upper-left Y:/ { y = $NF }
  /^ *Width:/ { w = $NF }
  /^ *Height:/ { h = $NF }
  /Map State: IsViewable/ { viewable = 1 }
  END {
    if (viewable && w >= 219 && h >= 98) {
      border = (w - 219) / 2
      printf "219x98+%d+%d\n", x + border, y + h - 98 - border
    }
  }'

# shellcheck disable=SC2016
bash -c '
  "$root/tools/wine-run.sh" "$host_exe" --utf8 --delay 700 --pages "$pages_win" "$plugin_win" "$work_win" \
      9784991234507 9784991234606 9784991234705 >"$work/output.txt" 2>&1 &
  host=$!
  geometry=""
  # The window is up only while the host runs.
  while kill -0 $host 2>/dev/null; do
    for id in $(xwininfo -root -tree | awk "/\\(\"kuraloq\\.exe\"/ {print \$1}"); do
      geometry=$(xwininfo -id "$id" | awk "$client_area_awk")
      [ -n "$geometry" ] && break
    done
    [ -n "$geometry" ] && break
    sleep 0.1
  done
  if [ -z "$geometry" ]; then echo "FAIL: no wait window appeared"; cat "$work/output.txt"; exit 1; fi
  sleep 2  # a code takes 1.4 s: this is the second one, the bar has moved
  # The client area as the run draws it.
  import -window root -crop "$geometry" +repage wait-window.png
  wait $host
'
[ -s wait-window.png ] || { echo "FAIL: no picture"; exit 1; }
# The window drawn: background, text, bar and button, not one flat colour
# (a crop beside the window, or a window not yet painted).
colours=$(identify -format %k wait-window.png)
[ "$colours" -gt 2 ] || { echo "FAIL: the picture has $colours colour(s): not the window as drawn"; exit 1; }
echo "wait window picture: $(pwd)/wait-window.png ($(identify -format %wx%h wait-window.png))"
