#!/usr/bin/env bash
# The layer check passes on the repository and fails, naming file and line,
# on a small tree where an include points up or <windows.h> leaks out.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/tools/tests/planted_tree.sh"
python3 "$root/tools/check-layers.py" "$root"

tree=$(mktemp -d); trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{page,record,text,host,title,plugin}
printf '#include "record/record.h"\n#include "plugin/record.h"\n' > "$tree/page/a.cpp"
printf '#include "text/lines.h"\n\n#include <windows.h>\n' > "$tree/text/b.cpp"
printf '#include "page/parse.h"\n' > "$tree/host/c.cpp"
printf '#include "contributors/x.h"\n' > "$tree/title/d.cpp"
printf '#include <windows.h>\n#include "page/p.h"\n' > "$tree/plugin/ok_win32.cpp"
mkdir -p "$tree/contributors"
check_planted "$root/tools/check-layers.py" "$tree"
expect 'page/a.cpp:2: page/ must not include "plugin/record.h"'
expect 'text/b.cpp:3: includes <windows.h> outside the Windows boundary'
expect 'host/c.cpp:1: host/ must not include "page/parse.h"'
expect 'title/d.cpp:1: title/ must not include "contributors/x.h"'
expect '4 include(s) out of layer order'
echo "layer check: ok"
