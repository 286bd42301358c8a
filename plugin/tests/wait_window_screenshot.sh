#!/usr/bin/env bash
# Takes a picture of the wait window during a run: the stand-in host looks up
# three sample books on a virtual display, held at the second book's first
# download (each book's page is downloaded twice) until the window has been
# captured from the display. Writes wait-window.png in the current folder.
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
plugin_win="$(win "$plugin")" work_win="$(win "$work")" pages_win="$(win "$root/sample-site")"

# The wait window's client area (219 x 98) on the display as a crop geometry,
# from xwininfo's report on one window of the host: nothing unless the window
# is mapped and that large. Its X window is the client area itself when a
# window manager draws the frame, and the whole window when Wine draws it
# (unmanaged windows): a fixed border of equal width on three sides and the
# caption on top.
client_area_awk='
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

hold="$work/hold"
mkdir -p "$hold"
"$root/tools/wine-run.sh" "$host_exe" --utf8 --hold "$(win "$hold")" --pages "$pages_win" "$plugin_win" "$work_win" \
    9784991234507 9784991234606 9784991234705 >"$work/output.txt" 2>&1 &
host=$!
fail() { echo "FAIL: $*"; cat "$work/output.txt"; kill $host 2>/dev/null || true; exit 1; }
# Each held download is let go once it is held; the window is captured at the
# third, where it shows the second book's counter and bar. The markers stay,
# so a held download is seen however long the look takes.
download=1
while kill -0 $host 2>/dev/null; do
  if [ ! -e "$hold/held-$download" ]; then sleep 0.1; continue; fi
  if [ $download = 3 ]; then
    # The window stays while the run is held; the display may show it late.
    geometry="" deadline=$((SECONDS + 30 * ${BK_TEST_TIME_SCALE:-1}))
    until [ -n "$geometry" ] || [ $SECONDS -gt $deadline ]; do
      for id in $(xwininfo -root -tree | awk '/\("kuraloq\.exe"/ {print $1}'); do
        geometry=$(xwininfo -id "$id" | awk "$client_area_awk")
        [ -n "$geometry" ] && break
      done
    done
    [ -n "$geometry" ] || fail "no wait window on the display while the run was held"
    import -window root -crop "$geometry" +repage wait-window.png
  fi
  : >"$hold/go-$download"
  download=$((download + 1))
done
wait $host || fail "the lookup failed"
[ -s wait-window.png ] || { echo "FAIL: no picture"; exit 1; }
# The window drawn: background, text, bar and button, not one flat colour
# (a crop beside the window, or a window not yet painted).
colours=$(identify -format %k wait-window.png)
[ "$colours" -gt 2 ] || { echo "FAIL: the picture has $colours colour(s): not the window as drawn"; exit 1; }
echo "wait window picture: $(pwd)/wait-window.png ($(identify -format %wx%h wait-window.png))"
