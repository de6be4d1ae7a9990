#!/usr/bin/env bash
# Prints an HTML note on A4 in a headless browser (Chromium) and checks the
# printed pages (impression_pages.awk): each heading with its lead lines and
# the start of what it heads on one page, the start of the note on the first
# page, its end on the last; every page with text of the note, beside the
# footer that the page margins carry ("page <p> / <pages>" and the note's
# footer line): no page empty or holding only the footer; the note printed
# at its size (not shrunk to fit a line wider than the page), every word of
# it whole on the pages; and no text of a link to a drawing on paper.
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

# The scale of the print: the box of the first word of the note's title
# (the h1 of its header) against that of the number of the first page (in
# the page's margin, which the browser never scales), the two in one font:
# their heights are in the ratio of the sizes the print style gives them in
# a print at the note's size. A browser shrinks the whole note when a line
# of it is wider than the page.
{ read -r titre; read -r taille_titre; read -r taille_page; } < <(awk '
  function taille(regle) {
    if (!match(style, regle "[ \t]*\\{[^}]*font-size:[ \t]*[0-9.]+pt")) return ""
    t = substr(style, RSTART, RLENGTH); sub(/^.*font-size:[ \t]*/, "", t); return t + 0
  }
  /<style[^>]*media="print"/ { dans_style = 1; next }
  dans_style && /<\/style>/ { dans_style = 0 }
  dans_style { style = style " " $0 }
  /<div class="texte">/ { entete = 1 }
  entete && /<h1>/ && titre == "" { titre = $0; sub(/^.*<h1>[ \t]*/, "", titre); sub(/[ \t<].*$/, "", titre) }
  END { print titre; print taille("\\.texte h1"); print taille("@bottom-right") }' "$note")
if [ -z "$titre" ] || [ -z "$taille_titre" ] || [ -z "$taille_page" ]; then
  echo "the note has no title (the h1 of its header) or its print style no size in pt for it or for the" \
    "page number: the scale of its print is not measured"
else
  pdftotext -bbox -f 1 -l 1 "$tmp/note.pdf" "$tmp/boites"
  awk -v titre="$titre" -v taille_titre="$taille_titre" -v taille_page="$taille_page" '
    function champ(nom) { match($0, nom "=\"[-0-9.]+\""); return substr($0, RSTART + length(nom) + 2, RLENGTH - length(nom) - 3) + 0 }
    /<word / {
      mot = $0; sub(/^.*">/, "", mot); sub(/<\/word>.*$/, "", mot)
      if (mot == titre && (!h_titre || champ("yMin") < y_titre)) { y_titre = champ("yMin"); h_titre = champ("yMax") - y_titre }
      if (mot == "page" && champ("yMin") > y_page) { y_page = champ("yMin"); h_page = champ("yMax") - y_page }
    }
    END {
      if (!h_titre || !h_page) { printf "the title \"%s\" or the number of the page is not on the first page\n", titre; exit }
      echelle = h_titre / h_page * taille_page / taille_titre
      if (echelle < 0.99 || echelle > 1.01)
        printf "the note prints at %d %% of its size: a line of it is wider than the page\n", 100 * echelle + 0.5
    }' "$tmp/boites"
fi

# The text of each page (pdftotext ends a page with a form feed), less the
# footer of the page margins: its number and the footer line of the note
# (the first cell of its footer block).
pdftotext -raw -enc Latin1 "$tmp/note.pdf" "$tmp/note.txt"
pied=$(awk '/<div class=.footer.>/ { f = 1 } f && /<TD/ { getline; gsub(/^[ \t]+|[ \t]+$/, ""); print; exit }' "$note")
vides=$(awk -v pages="$pages" -v pied="$pied" -v corps_pages="$tmp/corps" '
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
      else { corps = 1; print t >corps_pages }
    }
  }
  END { while (p <= pages) fin_page(); print "vides", n }' "$tmp/note.txt")
: >>"$tmp/corps"
printf '%s\n' "$vides" | grep -v '^vides '
[ -n "${VEK_IMPRESSION_JOURNAL:-}" ] && echo "$pages ${vides##*vides }" >>"$VEK_IMPRESSION_JOURNAL"

# Every word of the note whole on the pages, as often as the note holds it:
# the text of the pages, less their footer, its blanks and line ends taken
# out (a word broken at the end of a line goes on at the start of the
# next), holds each word of the note as the print shows it
# (impression_mots.awk) that many times apart.
tr -d ' \t\r\n\240' <"$tmp/corps" >"$tmp/corps_joint"
awk -f "$here/impression_mots.awk" "$note" >"$tmp/mots"
awk -v corps_joint="$tmp/corps_joint" '
  BEGIN { getline texte <corps_joint }
  { if (!($0 in voulu)) ordre[++n] = $0; voulu[$0]++ }
  END {
    for (i = 1; i <= n; i++) {
      mot = ordre[i]; reste = texte
      for (vu = 0; vu < voulu[mot] && (p = index(reste, mot)); vu++) reste = substr(reste, p + length(mot))
      if (vu < voulu[mot])
        printf "the word \"%s\" is %d time(s) in the note, %d whole on the pages\n", mot, voulu[mot], vu
    }
  }' "$tmp/mots"

# The texts of the links to drawings (the line after <a href='....svg'>).
awk 'lien { t = $0; gsub(/&#62;/, ">", t); sub(/^[=> ]*/, "", t); if (t != "") print t; lien = 0 }
     /^<a href=.[^ ]*\.svg.>$/ { lien = 1 }' "$note" | sort -u | while IFS= read -r texte; do
  if grep -Fq -- "$texte" "$tmp/note.txt"; then echo "the link text \"$texte\" is printed"; fi
done
exit 0
