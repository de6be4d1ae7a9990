#!/usr/bin/env bash
# Lays the drawings out in a headless browser (Chromium) and measures their
# texts as the browser draws them (textes_navigateur.js): a text whose font
# prints under 7 pt, two texts whose boxes overlap (by more than a tenth of a
# pixel each way), and a text that a stroke of an axis enters (its line, a
# tick, the principal axes' lines, or the box of an arrow head, by more than
# a tenth of a pixel: a tick that ends where its value begins only touches
# it) are faults, as is a name or a value of an axis that a side of an
# outline enters (a stroke of class "contour": a section's polygons and
# plates, the walls of the shear drawings, the curve of an interaction
# diagram) or whose box runs past the drawing's declared width or height (by
# more than a tenth of a pixel), and an axis whose line is drawn without its
# name. A drawing prints as the
# print style exe/print.css scales it (its page, margins and the bounds of
# the rule "object", read by cadre_svg.awk): as large as the printable width
# and the rule's height allow, at the smaller of the two ratios in points a
# pixel.
# Prints one line per fault (nothing for sound drawings); with -b, also a
# last line "bilan <drawings> <texts> <small texts> <overlapping pairs> <axis
# strokes> <arrow heads> <texts under a stroke or a head> <axis texts past
# the edge> <axes without their name> <sides of outlines> <axis texts under
# a side of an outline>".
# A browser that does not measure is a fault. Needs chromium; the caller
# checks it is there. The page, the browser's profile and its temporary
# files are written in a fresh directory under TMPDIR (or /tmp), removed on
# exit.
# Usage: textes_navigateur.sh [-b] drawing.svg...
set -u
export LC_ALL=C
here=$(cd "$(dirname "$0")" && pwd)
bilan=0
if [ "${1:-}" = -b ]; then bilan=1; shift; fi
[ $# -gt 0 ] || exit 0
style=$here/../../exe/print.css
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

limites=$(awk -v impression="$style" -v limites_seules=1 -f "$here/cadre_svg.awk")
read -r largeur_pt hauteur_pt rest <<<"$limites"
if [ -z "${hauteur_pt:-}" ] || [ -n "${rest:-}" ]; then
  echo "the print style cannot be read: $limites"
  exit 0
fi

# One XHTML page holding every drawing inline from its <svg> element on (its
# XML declaration and document type left out), each at its declared size,
# with the points a pixel of it takes on paper.
page=$tmp/textes.xhtml
{
  echo '<?xml version="1.0" encoding="UTF-8"?>'
  echo '<html xmlns="http://www.w3.org/1999/xhtml"><head><title>textes</title></head><body style="margin:0">'
  for svg in "$@"; do
    nom=$(printf '%s' "$svg" | sed 's/&/\&amp;/g; s/</\&lt;/g; s/"/\&quot;/g')
    awk -v nom="$nom" -v l="$largeur_pt" -v h="$hauteur_pt" '
      !dedans && match($0, /<svg[ \t]/) {
        w = substr($0, RSTART); sub(/^[^>]*[ \t]width=[\047"]/, "", w); w += 0
        t = substr($0, RSTART); sub(/^[^>]*[ \t]height=[\047"]/, "", t); t += 0
        e = (w > 0 && t > 0) ? (l / w < h / t ? l / w : h / t) : 0
        printf "<div class=\"dessin\" data-fichier=\"%s\" data-pt-par-px=\"%.6f\">\n", nom, e
        $0 = substr($0, RSTART); dedans = 1
      }
      dedans { print }
      END { if (!dedans) printf "<div class=\"dessin\" data-fichier=\"%s\" data-pt-par-px=\"0\">\n", nom
            print "</div>" }' "$svg"
  done
  echo '<pre id="resultats" data-police-min="7" data-tolerance="0.1"></pre>'
  echo '<script><![CDATA['
  cat "$here/textes_navigateur.js"
  echo ']]></script></body></html>'
} >"$page"

. "$here/navigateur.sh"
if ! navigateur_headless "$tmp" 300 --dump-dom "file://$page" >"$tmp/dom" 2>"$tmp/navigateur.log"; then
  echo "the browser did not measure the drawings:"
  tail -n 5 "$tmp/navigateur.log"
  exit 0
fi
# The lines of the results, their XML escapes undone.
awk -v bilan="$bilan" '
  !fini && /<pre id="resultats"/ { dedans = 1; sub(/.*<pre id="resultats"[^>]*>/, "") }
  dedans {
    if (sub(/<\/pre>.*/, "")) { dedans = 0; fini = 1 }
    gsub(/&lt;/, "<"); gsub(/&gt;/, ">"); gsub(/&quot;/, "\""); gsub(/&#39;/, "\047"); gsub(/&amp;/, "\\&")
    if ($0 ~ /^bilan /) { vu = 1; if (bilan) print }
    else if ($0 != "") print
  }
  END { if (!vu) print "the browser gave no measure of the drawings" }' "$tmp/dom"
exit 0
