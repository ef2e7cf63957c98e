#!/usr/bin/env bash
# Builds the suite, writes the demo site into a fresh directory and runs
# every program there headless, in the order and with the keys an operator
# would use; shows each run's last screen and what it printed, as text, and
# ends with a summary of the runs.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build >/dev/null
bin=$PWD/build/bin
site=$(mktemp -d "${TMPDIR:-/tmp}/velor-demo.XXXXXX")
"$bin/MAKE_DEMO_SITE" "$site"

# The restaurant as written, for the runs that close its day another way:
# the restaurant's files and its \CORPOS, without the other sites.
copy_restaurant() {
  mkdir "$site/$1"
  find "$site" -maxdepth 1 -type f -exec cp -p -t "$site/$1" {} +
  cp -a "$site/CORPOS" "$site/$1/"
}
for copy in DCPQTX50 DCPQTX100 DCPQTX2 WSRQTX2 RTLQTX; do copy_restaurant "$copy"; done
mkdir "$site/NUEVO"

summary=()
declare -A runs=()

section() {  # a heading, one argument a line
  printf '\n########\n'
  printf '#### %s\n' "$@"
}

# run DIR PROGRAM [KEYS [WAIT]]: runs PROGRAM in $site/DIR with the key
# script KEYS; shows the screen at wait WAIT (when given), the last screen
# and the print-out. A program run again in the same place writes its files
# under PROGRAM-2, PROGRAM-3, ...
run() {
  local dir=$1 program=$2 keys=${3-} wait=${4-}
  local where=$site${dir:+/$dir}
  if [ ! -x "$bin/$program" ]; then
    echo "$program: not built yet"
    return 0
  fi
  local key=$dir/$program
  runs[$key]=$((${runs[$key]:-0} + 1))
  local name=$program
  [ "${runs[$key]}" -gt 1 ] && name=$program-${runs[$key]}
  printf '\n==== %s in %s, keys: %s\n' "$program" "${dir:-the restaurant}" "${keys:-none}"
  local status=0
  (cd "$where" && PATH="$bin:$PATH" VELOR_KEYS="$keys" VELOR_NOW="2026-03-07 06:30" \
      VELOR_PRINTER="$where/$name.PRN" VELOR_SCREEN="$where/$name.SCR" \
      VELOR_SCREEN_LOG="$where/$name.LOG" "$bin/$program" >"$where/$name.OUT" 2>&1) ||
    status=$?
  cat "$where/$name.OUT"
  if [ -n "$wait" ]; then
    echo "-- screen at wait $wait:"
    awk -v header="== wait $wait" '$0 == header { on = 1; n = 0; next } on && n++ < 25' \
      "$where/$name.LOG"
  fi
  echo "-- exit status $status; last screen:"
  sed -n '1,25p' "$where/$name.SCR" 2>/dev/null || true
  local pages=0
  if [ -f "$where/$name.PRN" ]; then
    echo "-- printed by $program:"
    "$bin/SHOW_REPORT" "$where/$name.PRN" | tee "$where/$name.TXT"
    # Pages: those ended by a form feed, and a last one without.
    pages=$(awk '/<<<< form feed >>>>/ { pages++; open = 0; next } /[^ ]/ { open = 1 }
      END { print pages + open }' "$where/$name.TXT")
  fi
  # The run in one line: the program it handed over to, else the last
  # line of text on its last screen.
  local last
  last=$(grep -F '\CORPOS\' "$where/$name.OUT" | tail -n 1 || true)
  if [ -z "$last" ]; then
    last=$(sed -n '1,25p' "$where/$name.SCR" 2>/dev/null | grep '[A-Za-z0-9]' | tail -n 1 |
      sed 's/^ *//; s/ *$//' || true)
  fi
  summary+=("$(printf '%-9s %-10s %4s %5s  %s' "$program" "${dir:-.}" "$status" "$pages" \
    "${last:-(a blank screen)}")")
}

note() {  # a program that another one started, for the summary
  summary+=("$(printf '%-9s %-10s %4s %5s  %s' "$1" "${2:-.}" "" "" "$3")")
}

section "The restaurant's night of 06-Mar-26: the date check, the closing, the recipe" \
  "explosion, the UPC posting and the inventory posting, then the re-analysis, the" \
  "location closings, the closing from the export, and the waiter and PLU statistics"
run "" SDCQTX "{Enter}"
for program in DCPQTX3 QINQTX UPOQTX KDXQTX; do run "" "$program"; done
run "" RANQTX "1" 1
run "" LCPQTX
run "" LCPQTXX
run "" CMXQTX
note HSPQTX "" "started by CMXQTX; its page is in CMXQTX's print-out"
run "" WSRQTX
note PLRQTX "" "started by WSRQTX (after PLUDWK.BAT); its report is in WSRQTX's print-out"
run "" WNSQTX

section "The same day a second time: each program hands over to the point-of-sale" \
  "system (a stand-in script under CORPOS says which program would start); then" \
  "the day accumulators are cleared for the next day"
run "" DCPQTX3
run "" UPOQTX
run "" WSRQTX
run "" CLAQTX

section "The tables: the adjustment PLUs, the terminals left out, the super-categories" \
  "and the window of the day; a restored day file; the adjustment rows emptied"
run "" ADEQTX "{Esc}"
run "" IGTQTX "{Esc}"
run "" SCEQTX "{Esc}"
run "" HPEQTX "{Enter}{Enter}{Enter}{Esc}"
run "" SDCQTXX "2{Enter}" 1
run "" ADRQTX
run "" ADEQTX "{Esc}"

section "The other builds, each on a fresh copy of the restaurant: the ideal-cost" \
  "builds, the alternate recipes of location 2, the waiter number in bytes 95-98"
for program in DCPQTX50 DCPQTX100 DCPQTX2 WSRQTX2; do run "$program" "$program"; done

section "The afternoon moved to terminal 03, location 9 (a window set with HPEQTX," \
  "applied by RTLQTX to the day file of a copy), and the statistics files of a new site"
run RTLQTX HPEQTX "{Enter}{Enter}{Enter}140014590391{Esc}"
run RTLQTX RTLQTX
echo "-- RTLQTX rewrote $(cmp -l "$site/ORDER1.QUE" "$site/RTLQTX/ORDER1.QUE" |
  awk '{ print int(($1 - 1) / 128) + 1 }' | uniq | wc -l) records of ORDER1.QUE"
run NUEVO SFIQTX
ls -l "$site/NUEVO" | grep -v '\.\(SCR\|LOG\|OUT\)$'

section "The fuel station: the day closing, the fuel by hour, the retail export and its" \
  "list; the export taken away, then the export by bar code and its list"
for program in FWPQTX FHRQTX REXQTX RLVQTX; do run ESTACION "$program"; done
echo "-- the other system takes RETAIL.QTX away"
rm "$site/ESTACION/RETAIL.QTX"
run ESTACION REVQTX
run ESTACION RLVQTX "{Enter}"

section "Summary: program, where it ran (a directory of $site), exit status, pages" \
  "printed, and its last line"
printf '%s\n' "${summary[@]}"
echo "the site is in $site; each run left NAME.SCR (last screen), NAME.LOG (screens at"
echo "each wait), NAME.OUT (what it wrote) and NAME.PRN (print-out) where it ran"
