#!/usr/bin/env bash
# Prints an HTML note on A4 in a headless browser (Chromium) and checks the
# printed pages (impression_pages.awk): each heading with its lead lines and
# the start of what it heads on one page, the start of the note on the first
# page, its end on the last; every page with text of the note, beside the
# footer that the page margins carry ("page <p> / <pages>" and the note's
# footer line): no page empty or holding only the footer; and no text of a
# link to a drawing on paper.
# Prints one line per fault (nothing for a sound print); a browser that does
# not print is a fault. Needs chromium, pdfinfo and pdftotext (poppler-utils);
# the caller checks they are there.
# The marked copy of the note, the PDF and the browser's profile are written
# in a fresh directory under TMPDIR (or /tmp), removed on exit.
# With VEK_IMPRESSION_JOURNAL set, appends to that file one line per note:
# its number of pages, then of pages without text of the note.
# Usage: impression_navigateur.sh note.html
set -u
export LC_ALL=C
here=$(cd "$(dirname "$0")" && pwd)
note=$1
dir=$(cd "$(dirname "$note")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The marked copy beside the note, so that its drawings are found.
marque=$(mktemp "$dir/.impression.XXXXXX")
trap 'rm -rf "$tmp" "$marque" "$marque.html"' EXIT
mv "$marque" "$marque.html"
: >"$tmp/evenements"
awk -v evenements="$tmp/evenements" -f "$here/impression_marques.awk" "$note" >"$marque.html"

. "$here/navigateur.sh"
if ! navigateur_headless "$tmp" 120 --no-pdf-header-footer --print-to-pdf="$tmp/note.pdf" "file://$marque.html" \
  >"$tmp/navigateur.log" 2>&1 || [ ! -s "$tmp/note.pdf" ]; then
  echo "the browser did not print the note:"
  tail -n 5 "$tmp/navigateur.log"
  exit 0
fi
pages=$(pdfinfo "$tmp/note.pdf" | awk '$1 == "Pages:" { print $2 }')
pdfinfo -dests "$tmp/note.pdf" >"$tmp/dests"
awk -v pages="$pages" -f "$here/impression_pages.awk" "$tmp/dests" "$tmp/evenements"

# The text of each page (pdftotext ends a page with a form feed), less the
# footer of the page margins: its number and the footer line of the note
# (the first cell of its footer block).
pdftotext "$tmp/note.pdf" "$tmp/note.txt"
pied=$(awk '/<div class=.footer.>/ { f = 1 } f && /<TD/ { getline; gsub(/^[ \t]+|[ \t]+$/, ""); print; exit }' "$note")
vides=$(awk -v pages="$pages" -v pied="$pied" '
  function fin_page() {
    if (p > pages) return
    if (!numero) printf "page %d does not carry its number (page %d / %d) in its margin\n", p, p, pages
    if (!corps) { printf "page %d of %d holds no text of the note%s\n", p, pages, vu_pied ? ", only its footer" : ""; n++ }
    p++; corps = 0; numero = 0; vu_pied = 0
  }
  BEGIN { p = 1; n = 0 }
  {
    nf = split($0, morceaux, "\f")
    for (k = 1; k <= nf; k++) {
      if (k > 1) fin_page()
      t = morceaux[k]; gsub(/^[ \t]+|[ \t]+$/, "", t)
      if (t == "") continue
      if (t == "page " p " / " pages) numero = 1
      else if (t == pied) vu_pied = 1
      else corps = 1
    }
  }
  END { while (p <= pages) fin_page(); print "vides", n }' "$tmp/note.txt")
printf '%s\n' "$vides" | grep -v '^vides '
[ -n "${VEK_IMPRESSION_JOURNAL:-}" ] && echo "$pages ${vides##*vides }" >>"$VEK_IMPRESSION_JOURNAL"

# The texts of the links to drawings (the line after <a href='....svg'>).
awk 'lien { t = $0; gsub(/&#62;/, ">", t); sub(/^[=> ]*/, "", t); if (t != "") print t; lien = 0 }
     /^<a href=.[^ ]*\.svg.>$/ { lien = 1 }' "$note" | sort -u | while IFS= read -r texte; do
  if grep -Fq -- "$texte" "$tmp/note.txt"; then echo "the link text \"$texte\" is printed"; fi
done
exit 0
