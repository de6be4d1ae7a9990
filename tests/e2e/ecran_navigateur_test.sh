#!/usr/bin/env bash
# Checks ecran_navigateur.sh on small notes whose layout is known by
# construction: each has the screen style of the notes (exe/default.css),
# and a word of 120 "W" (some 1900 px in a heading of 20 px, the window
# 800 px wide) in a heading, a caption of a table of values and one of its
# cells.
# - With the style as it is, each breaks the word where its lines end: no
#   fault.
# - With the word's rule undone (overflow-wrap: normal on the body, the
#   caption and the cells), the word passes the box of the heading, of the
#   caption (at most as wide as the content block) and of the cell (at most
#   half of it), and the window: every fault is found. The lengths by which
#   they pass follow the fonts of the machine and are not compared.
# Exits 77 (skipped) without chromium.
set -u
export LC_ALL=C
here=$(cd "$(dirname "$0")" && pwd)
{ command -v chromium || command -v chromium-browser; } >/dev/null ||
  { echo "chromium absent: skipped"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mot=$(printf 'W%.0s' {1..120})

# note <file> <style>: a note as vek writes its frame, a heading and a table
# holding the word in its content, the style after that of the notes.
note() {
  {
    echo '<!DOCTYPE html>'
    echo '<html>'
    echo '<head>'
    echo '<meta charset="iso-8859-1">'
    echo '<style type="text/css" media="screen">'
    cat "$here/../../exe/default.css"
    printf '%s\n' "$2"
    echo '</style>'
    echo '<title>Essai</title>'
    echo '</head>'
    echo '<body>'
    echo "  <div class='content'> "
    echo "<h2 id='2'>2. $mot</h2>"
    echo "<center><TABLE class='table_donnees' BORDER=1>"
    echo "  <CAPTION> $mot </CAPTION>"
    echo "  <TR ALIGN=LEFT><TD>$mot</TD><TD>0.27810</TD></TR>"
    echo '</TABLE></center>'
    echo '</div>  <!-- Fermeture du bloc content-->'
    echo ' </body>'
    echo '</html>'
  } >"$tmp/$1.html"
}

note coupe ''
note entier 'body, .table_donnees caption, .table_donnees td { overflow-wrap: normal; }'

attendu() {
  case $1 in
    entier)
      for t in "h2 '2. ${mot:0:37}'" "caption '${mot:0:40}'" "td '${mot:0:40}'"; do
        echo "800 px: $t passes its box"
        echo "800 px: $t passes the window"
      done ;;
  esac
}

. "$here/navigateur.sh"
echec=0
for f in coupe entier; do
  comparer "$f" "$(bash "$here/ecran_navigateur.sh" "$tmp/$f.html" 800 | sed 's/ by [0-9]* px$//')"
done
exit $echec
