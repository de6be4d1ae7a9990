#!/usr/bin/env bash
# Lays the drawings out in a headless browser (Chromium) and measures their
# texts as the browser draws them (textes_navigateur.js), once in each font
# set below: a text whose font prints under 7 pt, two texts whose boxes
# overlap (by more than a tenth of a pixel each way), and a text that a
# stroke of an axis enters (its line, a tick, the principal axes' lines, or
# the box of an arrow head, by more than a tenth of a pixel: a tick that
# ends where its value begins only touches it) are faults, as is a name or a
# value of an axis that another stroke of the drawing enters (the sides of a
# section's polygons and plates, the walls of the shear drawings, the curves
# of the laws and the diagrams, the marks of the forces, the dots of the
# bars and the points: every line, path, circle and rectangle but the grid)
# or whose box runs past the drawing's declared width or height (by more
# than a tenth of a pixel), an axis whose line is drawn without its name,
# and an axis with two ticks or more that shows fewer than two values. A
# drawing prints as the print style exe/print.css scales it (its page,
# margins and the bounds of the rule "object", read by cadre_svg.awk): as
# large as the printable width and the rule's height allow, at the smaller
# of the two ratios in points a pixel.
# Prints one line per fault, after the name of the font set it was found in
# ("Liberation: a.svg: the texts ... overlap"; nothing for sound drawings);
# with -b, also a line per font set "bilan <font set> <drawings> <texts>
# <small texts> <overlapping pairs> <axis strokes> <arrow heads> <texts under
# a stroke or a head> <axis texts past the edge> <axes without their name>
# <strokes of the drawing> <axis texts under one> <axes with fewer than two
# values>".
# A browser that does not measure, a font set that is not installed, or a
# browser that does not draw in the set it is given, is a fault. Needs
# chromium; the caller checks it is there; and fc-list (fontconfig). The
# pages, the browser's profiles and their temporary files are written in a
# fresh directory under TMPDIR (or /tmp), removed on exit.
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

# The drawings are measured in each of the font sets that the readers' browsers
# draw texts in: DejaVu (Sans, the default of a browser that has no other font)
# and Liberation (Serif and Sans, the metrics of Times New Roman and Arial, the
# defaults of most machines). Each run sees only its set: a fontconfig
# configuration of its own lists the set's files (as the machine's fontconfig
# finds them) and the system's rules, which give the browser's default font
# (Times New Roman) the one of the set that stands for it.
jeux=("DejaVu|DejaVu Sans|DejaVu Serif" "Liberation|Liberation Serif|Liberation Sans")

# The drawings inline from their <svg> element on (their XML declaration and
# document type left out), each at its declared size, with the points a pixel
# of it takes on paper.
corps=$tmp/corps.xhtml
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
done >"$corps"

. "$here/navigateur.sh"
for jeu in "${jeux[@]}"; do
  police=${jeu%%|*}
  familles=${jeu#*|}
  if ! command -v fc-list >/dev/null; then
    echo "$police: fc-list (fontconfig) is not installed: the drawings cannot be laid out in chosen fonts"
    continue
  fi
  mkdir -p "$tmp/$police/polices"
  fc-list --format '%{file}\n' | grep "/$police[^/]*\$" | sort -u | while IFS= read -r f; do
    ln -sf "$f" "$tmp/$police/polices/"
  done
  if [ -z "$(ls "$tmp/$police/polices")" ]; then
    echo "$police: the fonts $familles are not installed: the drawings are not measured in them"
    continue
  fi
  cat >"$tmp/$police/fonts.conf" <<FIN
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$tmp/$police/polices</dir>
  <cachedir>$tmp/$police/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
FIN
  # One XHTML page holding every drawing, then the measures.
  page=$tmp/$police/textes.xhtml
  {
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<html xmlns="http://www.w3.org/1999/xhtml"><head><title>textes</title></head><body style="margin:0">'
    cat "$corps"
    echo "<pre id=\"resultats\" data-police-min=\"7\" data-tolerance=\"0.1\" data-polices=\"$familles\"></pre>"
    echo '<script><![CDATA['
    cat "$here/textes_navigateur.js"
    echo ']]></script></body></html>'
  } >"$page"
  if ! FONTCONFIG_FILE=$tmp/$police/fonts.conf navigateur_headless "$tmp/$police" 300 --dump-dom "file://$page" \
    >"$tmp/$police/dom" 2>"$tmp/$police/navigateur.log"; then
    echo "$police: the browser did not measure the drawings:"
    tail -n 5 "$tmp/$police/navigateur.log"
    continue
  fi
  # The lines of the results, their XML escapes undone, each after the name
  # of the font set.
  awk -v bilan="$bilan" -v police="$police" '
    !fini && /<pre id="resultats"/ { dedans = 1; sub(/.*<pre id="resultats"[^>]*>/, "") }
    dedans {
      if (sub(/<\/pre>.*/, "")) { dedans = 0; fini = 1 }
      gsub(/&lt;/, "<"); gsub(/&gt;/, ">"); gsub(/&quot;/, "\""); gsub(/&#39;/, "\047"); gsub(/&amp;/, "\\&")
      if ($0 ~ /^bilan /) { vu = 1; if (bilan) { sub(/^bilan /, "bilan " police " "); print } }
      else if ($0 != "") print police ": " $0
    }
    END { if (!vu) print police ": the browser gave no measure of the drawings" }' "$tmp/$police/dom"
done
exit 0
