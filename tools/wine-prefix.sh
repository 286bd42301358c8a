#!/usr/bin/env bash
# Makes the Wine prefix PREFIX ready for our programs, with the Unix locale
# Wine needs for code page 932 file names beside it (PREFIX-locale). Making a
# prefix takes 20 s where Wine runs natively and 5 to 10 minutes in the
# emulated machine, so it is made once per machine and Wine version, in the
# project's cache folder, and copied from there into each build tree:
#   ${BK_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/booklookup}/wineprefix-KEY
# KEY names the installed Wine and C library and the steps that make a
# prefix here, so that a new Wine or a change of those steps makes a new one.
# A cached prefix is used only when it is whole: made to its end and, file by
# file, as large as when it was made; otherwise it is made anew.
# BK_CACHE_DIR= (empty) uses no cache.
#   wine-prefix.sh PREFIX      exit 0 once PREFIX is ready
# Run by tools/wine-run.sh under its lock, with LANG and LC_ALL for Wine in
# the array that it exports as BK_WINE_LOCALE.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: wine-prefix.sh PREFIX" >&2; exit 2; }
prefix=$1
locale=(env LANG=ja_JP.SJIS LC_ALL=ja_JP.SJIS)
ready=.bk-ready  # the last file of a prefix that was made to its end

# Said where a person waits (a terminal): a program's own stderr stays its
# own in a test.
tell() { if [ -t 2 ] || [ -n "${BK_WINE_PREFIX_TELL:-}" ]; then echo "wine-prefix.sh: $*" >&2; fi; }

make_locale() {
  mkdir -p "$1-locale"
  localedef -i ja_JP -f SHIFT_JIS "$1-locale/ja_JP.SJIS" 2>/dev/null || true
  [ -d "$1-locale/ja_JP.SJIS" ] || { echo "wine-prefix.sh: localedef could not make the ja_JP.SJIS locale" >&2; return 1; }
}

# The prefix and its locale, made from nothing in folder $1.
make_prefix() {
  local target=$1
  make_locale "$target"
  # No display here: with one, a new prefix asks in a dialog whether to
  # install Wine's .NET and HTML engines, which nobody answers. Unmanaged
  # windows: Xvfb has no window manager, and a managed window makes Wine
  # wait up to 2 s for one each time a captioned window is hidden or
  # destroyed.
  (
    unset DISPLAY
    export WINEPREFIX="$target" WINEARCH=win32 WINEDEBUG=-all LOCPATH="$target-locale"
    export WINEDLLOVERRIDES="mscoree,mshtml="
    "${locale[@]}" wineboot -i >/dev/null 2>&1 || true
    "${locale[@]}" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    wineserver -w
  )
  [ -f "$target/system.reg" ] && [ -f "$target/user.reg" ] ||
    { echo "wine-prefix.sh: wineboot made no prefix in $target" >&2; return 1; }
  touch "$target/$ready"
}

# Every file of a prefix and of its locale in one order: each file with its
# size, each link with its target. (A folder's own size depends on the file
# system and its history, not on what it holds.)
listing() {
  local place
  for place in "$1" "$1-locale"; do
    (cd "$place" && find . -type f -printf "${place#"$1"} f %p %s\n" -o -type l -printf "${place#"$1"} l %p %l\n" \
                         -o -printf "${place#"$1"} %y %p\n")
  done | LC_ALL=C sort
}

# Copies prefix $1 with its locale to $2 through folders of their own, and
# only when the copy lists as $3 says: a copy cut short, or taken while
# another process was replacing the cache, is never taken for a whole one.
copy_prefix() {
  local from=$1 to=$2 expected=$3 partial="$2.partial.$$"
  rm -rf "$partial" "$partial-locale"
  if cp -a "$from" "$partial" 2>/dev/null && cp -a "$from-locale" "$partial-locale" 2>/dev/null &&
     [ -f "$partial/$ready" ] && [ "$(listing "$partial")" = "$expected" ]; then
    rm -rf "$to" "$to-locale"
    mv "$partial-locale" "$to-locale"
    mv "$partial" "$to"
    return 0
  fi
  rm -rf "$partial" "$partial-locale"
  return 1
}

# A whole prefix that lost only its locale (copied without the folder beside
# it) keeps what its programs wrote.
if [ -f "$prefix/$ready" ]; then
  make_locale "$prefix"
  exit 0
fi

cache_root=${BK_CACHE_DIR-${XDG_CACHE_HOME:-$HOME/.cache}/booklookup}
cached=""
if [ -n "$cache_root" ]; then
  # dpkg's record of the versions: `wine --version` does not start where the
  # kernel runs no 32-bit code.
  key=$( { dpkg-query -W -f='${Package} ${Version}\n' wine32:i386 libc6 2>/dev/null; declare -f make_locale make_prefix; } |
          sha1sum | cut -c1-12)
  cached="$cache_root/wineprefix-$key"
fi

if [ -n "$cached" ] && [ -d "$cached" ]; then
  if [ -f "$cached.listing" ] && copy_prefix "$cached" "$prefix" "$(cat "$cached.listing")"; then
    tell "the Wine prefix $prefix is a copy of $cached"
    exit 0
  fi
  tell "the cached Wine prefix $cached is not whole; making it anew"
fi

started=$SECONDS
tell "making the Wine prefix $prefix, once per machine and Wine version (about 20 s; 5 to 10 minutes in the emulated machine)"
rm -rf "$prefix" "$prefix-locale"
make_prefix "$prefix"
tell "the Wine prefix is ready ($((SECONDS - started)) s)"
if [ -n "$cached" ]; then
  # Kept for the next build tree; a cache that cannot be written costs only
  # the next tree's time.
  made=$(listing "$prefix")
  if mkdir -p "$cache_root" 2>/dev/null && copy_prefix "$prefix" "$cached" "$made" &&
     printf '%s\n' "$made" > "$cached.listing.$$" && mv "$cached.listing.$$" "$cached.listing"; then
    tell "kept a copy in $cached for the next build tree"
  else
    rm -f "$cached.listing.$$"
    tell "could not keep a copy in $cache_root: the next build tree makes its own"
  fi
fi
