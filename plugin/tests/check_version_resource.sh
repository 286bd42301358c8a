#!/usr/bin/env bash
# The DLL's version resource, read from the file by the resource compiler (no
# Wine needed): the project's version, a Japanese string table (0x0411, code
# page 932) with the description the plug-in gives the host.
#   check_version_resource.sh DLL VERSION SITE_DOMAIN
set -euo pipefail
dll="$1" version="$2" domain="$3"
rc=$(i686-w64-mingw32-windres -i "$dll" -O rc)
fail() { echo "FAIL: $*"; echo "$rc"; exit 1; }
value() { printf '%s\n' "$rc" | sed -n "s/^ *VALUE \"$1\", //p"; }

printf '%s\n' "$rc" | grep -qx 'LANGUAGE 17, 1' || fail "the resource is not Japanese"
printf '%s\n' "$rc" | grep -qx " FILEVERSION ${version//./, }, 0" || fail "FILEVERSION is not $version"
printf '%s\n' "$rc" | grep -qx " PRODUCTVERSION ${version//./, }, 0" || fail "PRODUCTVERSION is not $version"
printf '%s\n' "$rc" | grep -qx '    BLOCK "041103a4"' || fail "no string table for Japanese, code page 932"
[ "$(value Translation)" = "0x411, 932" ] || fail "the translation is not Japanese, code page 932"
[ "$(value FileVersion)" = "\"$version\"" ] || fail "FileVersion"
[ "$(value ProductVersion)" = "\"$version\"" ] || fail "ProductVersion"
# ISBN検索 and the domain, as funcGetInfo describes the plug-in.
[ "$(value FileDescription)" = "L\"ISBN\\x691c\\x7d22 $domain\"" ] || fail "FileDescription"
[ "$(value OriginalFilename)" = "\"$(basename "$dll")\"" ] || fail "OriginalFilename"
for name in CompanyName LegalCopyright ProductName; do
  [ -n "$(value "$name")" ] || fail "no $name"
done
echo "version resource: $version, Japanese; $(value FileDescription)"
