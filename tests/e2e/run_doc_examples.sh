#!/usr/bin/env bash
# Runs every example of a Markdown reference through the real vek.
#
# An example is a fenced block whose info string is exactly "vek":
#
#   ```vek
#   VEK
#   ...
#   FIN_VEK
#   ```
#
# Each one is written alone to a command file in a fresh temporary directory
# and run there with standard input from /dev/null; it passes when vek exits
# with status 0, the last non-blank line of its error file is
# "Execution de Vek terminee", and every drawing it writes passes the drawing
# check of cadre_svg.awk (a view box equal to its declared size, every number
# of its attributes finite and written in full, never asterisks, and everything
# drawn inside that size), and its HTML note passes the print check of
# impression_html.awk (a page break comes before a heading, never between a
# heading and what it heads). The script fails when the document holds a character
# outside ASCII or no example, when a block is not closed, or when any example
# fails; it names each failing example by the line of the document where its
# block begins.
set -u
export LC_ALL=C
vek=$1
doc=$2
# The examples run in directories of their own: a path given relative to here
# is made absolute (a bare name is looked up on PATH).
[[ $vek == */* ]] && vek=$(realpath "$vek")

[ -f "$doc" ] || { echo "FAIL: $doc not found"; exit 1; }

# The reference is ASCII only, as the language is: a byte above 127 is named
# by its line.
hors_ascii=$(grep -n '[^[:print:][:space:]]' "$doc" | cut -d: -f1 | paste -sd ' ')
if [ -n "$hors_ascii" ]; then
  echo "FAIL: $(basename "$doc") holds characters outside ASCII on lines: $hors_ascii"
  exit 1
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# Cut the examples out: example k goes to $root/k.vek, the line of its fence to
# $root/k.ligne. An unclosed block is reported by awk's exit status.
awk -v dir="$root" '
  /^```/ {
    if (dedans) { dedans = 0; close(fichier); next }
    if (autre) { autre = 0; next }
    if ($0 == "```vek") {
      n++; dedans = 1; fichier = dir "/" n ".vek"; printf "" > fichier
      print NR > (dir "/" n ".ligne"); close(dir "/" n ".ligne"); next
    }
    autre = 1; next
  }
  dedans { print > fichier }
  END { if (dedans || autre) { print "FAIL: the last fenced block of the document is not closed"; exit 1 } }
' "$doc" || exit 1

nombre=$(find "$root" -maxdepth 1 -name '*.vek' | wc -l)
if [ "$nombre" -eq 0 ]; then
  echo "FAIL: $doc holds no \`\`\`vek example"
  exit 1
fi

visible() {
  awk '{ n = length($0); while (n > 0 && substr($0, n, 1) == " ") n--; print substr($0, 1, n) }' "$@"
}

echecs=0
for k in $(seq 1 "$nombre"); do
  ligne=$(cat "$root/$k.ligne")
  work=$root/run$k
  mkdir -p "$work"
  cp "$root/$k.vek" "$work/exemple.vek"
  (cd "$work" && "$vek" exemple.vek </dev/null >"$work/console" 2>&1)
  statut=$?
  fin=$(visible "$work/exemple.err" 2>/dev/null | awk 'NF { l = $0 } END { sub(/^ +/, "", l); print l }')
  if [ "$statut" -ne 0 ] || [ "$fin" != "Execution de Vek terminee" ]; then
    echecs=$((echecs + 1))
    echo "FAIL: example $k (line $ligne of $(basename "$doc")): exit status $statut, last line of the error file: \"$fin\""
    echo "--- console:"
    visible "$work/console" | tail -n 30 | sed 's/^/    /'
  fi
  dessins_faux=0
  while IFS= read -r -d '' svg; do
    out=$(awk -v impression="$(dirname "$0")/../../exe/print.css" -f "$(dirname "$0")/cadre_svg.awk" "$svg")
    if [ -n "$out" ]; then
      [ $dessins_faux -eq 0 ] && echecs=$((echecs + 1))
      dessins_faux=1
      echo "FAIL: example $k (line $ligne of $(basename "$doc")): ${svg#"$work"/} is not a sound drawing:"
      printf '%s\n' "$out" | head -n 20 | sed 's/^/    /'
    fi
  done < <(find "$work" -type f -name '*.svg' -print0 | sort -z)
  if [ -f "$work/exemple.html" ]; then
    out=$(awk -f "$(dirname "$0")/impression_html.awk" "$work/exemple.html")
    if [ -n "$out" ]; then
      [ $dessins_faux -eq 0 ] && echecs=$((echecs + 1))
      echo "FAIL: example $k (line $ligne of $(basename "$doc")): its note does not print soundly:"
      printf '%s\n' "$out" | head -n 20 | sed 's/^/    /'
    fi
  fi
done

echo "$nombre examples run, $echecs failed"
[ "$echecs" -eq 0 ]
