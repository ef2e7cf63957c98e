#!/usr/bin/env bash
# Builds the suite, writes the demo site into a fresh directory, closes its
# day headless and shows what the programs printed, as text.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build >/dev/null
bin=build/bin
site=$(mktemp -d "${TMPDIR:-/tmp}/velor-demo.XXXXXX")
"$bin/MAKE_DEMO_SITE" "$site"

run() {
  local program=$1
  if [ ! -x "$bin/$program" ]; then
    echo "$program: not built yet"
    return 0
  fi
  echo "== $program"
  local status=0
  (cd "$site" && PATH="$OLDPWD/$bin:$PATH" VELOR_KEYS="" VELOR_NOW="2026-03-07 06:30" \
      VELOR_PRINTER="$site/$program.PRN" VELOR_SCREEN="$site/$program.SCR" \
      "$OLDPWD/$bin/$program") || status=$?
  echo "exit status $status; last screen:"
  sed -n '1,25p' "$site/$program.SCR" 2>/dev/null || true
  if [ -f "$site/$program.PRN" ]; then
    echo "-- printed by $program:"
    "$bin/SHOW_REPORT" "$site/$program.PRN"
  fi
}

for program in DCPQTX3 QINQTX UPOQTX KDXQTX WSRQTX LCPQTX LCPQTXX CMXQTX; do run "$program"; done
(site="$site/ESTACION"; for program in FWPQTX FHRQTX REXQTX RLVQTX; do run "$program"; done)
echo "the site is in $site"
