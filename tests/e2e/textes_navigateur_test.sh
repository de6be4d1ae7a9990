#!/usr/bin/env bash
# Checks textes_navigateur.sh on two drawings whose faults are known by
# construction: in one, an axis's line runs through its name "Y (m)" (the
# line at y 100, the name's baseline 6 pixels below it), an arrow head
# (x 294 to 300) covers the end of the value 0.12 (from x 280), a principal
# axis from (100, 150) to (200, 200) runs through "Cg" (at x 140 to 161,
# where the line lies at y 170 to 180.5), a tick (x 50, y 20 to 30) through
# the value 5 (from x 44); in the other, the name lies 25 pixels below its
# axis, a tick ends where its value begins (touching it only), the value
# 0.12 ends 17 pixels before the arrow head, and a line that is no axis's
# (a wall) runs through a text: no fault; in a third, 310 x 210, the name
# "Z (m)" starts at x 300 and runs past the right edge (12 pixels, 5
# characters: some 30 pixels wide), the value 0.50 has its baseline 5 pixels
# below the top and its figures reach above it, while the name "Y (m)" ends
# at x 310 with its baseline 205, its descent 3 pixels above the bottom, and
# the text "mur" of no axis runs past the right edge (not this check's); in
# a fourth, the vertical axis's line is drawn without its name (the
# horizontal axis has its name but no line drawn); in a fifth, the outline
# of a section (a triangle of class "contour", 2 pixels wide, with sides x =
# 100 from y 20 to 180 and y = 180 from x 100 to 200) runs through the value
# 0.50 (ending at x 104) and the name "Y (m)" (its baseline at 185), and a
# line of class "contour" (x 250) through the value 5 (from x 246), while
# the text "mur" of no axis lies across the triangle's third side and the
# value 0.20 ends at x 84, clear of it; in a sixth, strokes of no outline
# run through texts of the axes: a curve (a path along y 60) through the
# value 0.30, a dot (radius 4, stroke 1) at (150, 120) under the start of
# -1.50, a mark (a red line) across 0.05 and a quadratic curve through the
# name "Z", while a grid line (class "grille") crosses 0.10 and 0.40 starts
# 5.5 pixels right of a dot: no fault for these two; in a seventh, an axis
# has three ticks (one whose value the outline left out) and one value,
# its scale unread, while the other axis has one tick and no value; in an
# eighth, names of the axes under strokes of the drawing: "Y (m)" ending at
# x 160 across the right side (x 137.143, 2 pixels wide) of a thin wall of
# class "contour" (the wall 0.20 x 20 that EDIT SECT drew so), "Z (m)"
# starting in a bar's dot (radius 4, stroke 1, about (200, 60)), "N (MN)"
# over a rectangle (x 250 to 270, stroke 1), while in the sound drawing a
# name starts 3 pixels right of a wall's side (x 60, 2 pixels wide).
# Each fault is found in both font sets, DejaVu and Liberation.
# Exits 77 (skipped) without chromium.
set -u
export LC_ALL=C
here=$(cd "$(dirname "$0")" && pwd)
{ command -v chromium || command -v chromium-browser; } >/dev/null || { echo "chromium absent: skipped"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
entete="<?xml version='1.0' standalone='no'?>
<svg height='210' width='310' viewBox='0 0 310 210' xmlns='http://www.w3.org/2000/svg' version='1.1'>"
fleche='<path d="M300 40 L294 34 L294 40 L294 46 Z" fill="rgb(0,0,0)" stroke="rgb(0,0,0)" stroke-width="2" class="fleche" />'
axe="<line x1='0' y1='100' x2='300' y2='100' style='stroke:rgb(50,50,50);stroke-width:1.5' class=\"trait-axe-x\" />"
cat >"$tmp/faute.svg" <<FIN
$entete
  $axe
  <text x='300' y='106' font-size="12px" text-anchor="end" class="nom-axe-x">Y (m)</text>
  $fleche
  <text x='280' y='44' font-size="12px" class="valeur-axe-y">0.12</text>
  <line x1='100' y1='150' x2='200' y2='200' style='stroke:rgb(255,0,0);stroke-width:2' class="trait-axe-principal" />
  <text x='140' y='178' font-size="16px">Cg</text>
  <line x1='50' y1='20' x2='50' y2='30' style='stroke:rgb(50,50,50);stroke-width:1.5' class="graduation-x" />
  <text x='44' y='28' font-size="12px" class="valeur-axe-x">5</text>
</svg>
FIN
cat >"$tmp/sain.svg" <<FIN
$entete
  $axe
  <text x='300' y='125' font-size="12px" text-anchor="end" class="nom-axe-x">Y (m)</text>
  <line x1='100' y1='50' x2='120' y2='50' style='stroke:rgb(50,50,50);stroke-width:1.5' class="graduation-y" />
  <text x='120' y='48' font-size="12px" class="valeur-axe-y">0.20</text>
  $fleche
  <text x='250' y='44' font-size="12px">0.12</text>
  <line x1='0' y1='180' x2='300' y2='180' style='stroke:rgb(0,0,255);stroke-width:2' />
  <text x='10' y='184' font-size="12px">mur</text>
  <path d="M20 20 L60 20 L60 60 L20 60 Z" fill="rgb(153,153,153)" stroke="black" stroke-width="2" class="contour" />
  <text x='64' y='45' font-size="12px" class="nom-axe-x">Y (m)</text>
</svg>
FIN
cat >"$tmp/dehors.svg" <<FIN
$entete
  <text x='300' y='30' font-size="12px" class="nom-axe-y">Z (m)</text>
  <text x='100' y='5' font-size="12px" class="valeur-axe-y">0.50</text>
  <text x='310' y='205' font-size="12px" text-anchor="end" class="nom-axe-x">Y (m)</text>
  <text x='300' y='100' font-size="12px">mur</text>
</svg>
FIN
cat >"$tmp/sans_nom.svg" <<FIN
$entete
  <line x1='150' y1='200' x2='150' y2='0' style='stroke:rgb(50,50,50);stroke-width:1.5' class="trait-axe-y" />
  <text x='300' y='125' font-size="12px" text-anchor="end" class="nom-axe-x">Y (m)</text>
</svg>
FIN
cat >"$tmp/contour.svg" <<FIN
$entete
  <path d="M100 20 L100 180 L200 180 Z" fill="rgb(153,153,153)" stroke="black" stroke-width="2" class="contour" />
  <line x1='250' y1='0' x2='250' y2='200' style='stroke:rgb(0,0,0);stroke-width:2' class="contour" />
  <text x='104' y='60' font-size="12px" text-anchor="end" class="valeur-axe-y">0.50</text>
  <text x='84' y='140' font-size="12px" text-anchor="end" class="valeur-axe-y">0.20</text>
  <text x='120' y='185' font-size="12px" class="nom-axe-x">Y (m)</text>
  <text x='246' y='60' font-size="12px" class="valeur-axe-x">5</text>
  <text x='140' y='100' font-size="12px">mur</text>
</svg>
FIN
cat >"$tmp/traits.svg" <<FIN
$entete
  <path d="M0 60 L300 60" fill="none" stroke="rgb(0,0,255)" stroke-width="2" />
  <text x='40' y='64' font-size="12px" class="valeur-axe-y">0.30</text>
  <circle cx='150' cy='120' r='4' stroke="rgb(0,0,0)" stroke-width="1" fill="rgb(0,0,0)" />
  <text x='154' y='124' font-size="12px" class="valeur-axe-x">-1.50</text>
  <line x1='200' y1='160' x2='220' y2='180' style='stroke:rgb(255,0,0);stroke-width:2' />
  <text x='205' y='176' font-size="12px" class="valeur-axe-y">0.05</text>
  <path d="M240 20 Q 280 20 280 60" fill="none" stroke="rgb(0,0,0)" stroke-width="2" />
  <text x='262' y='32' font-size="12px" class="nom-axe-y">Z</text>
  <line x1='100' y1='0' x2='100' y2='200' style='stroke:rgb(180,180,180);stroke-width:0.5' class="grille" />
  <text x='95' y='104' font-size="12px" class="valeur-axe-y">0.10</text>
  <circle cx='30' cy='150' r='4' stroke="rgb(0,0,0)" stroke-width="1" fill="rgb(0,0,0)" />
  <text x='40' y='154' font-size="12px" class="valeur-axe-y">0.40</text>
</svg>
FIN
cat >"$tmp/echelle.svg" <<FIN
$entete
  <line x1='50' y1='100' x2='50' y2='104' style='stroke:rgb(50,50,50);stroke-width:1.5' class="graduation-x" />
  <line x1='100' y1='100' x2='100' y2='104' style='stroke:rgb(50,50,50);stroke-width:1.5' class="graduation-x" />
  <line x1='150' y1='100' x2='150' y2='104' style='stroke:rgb(50,50,50);stroke-width:1.5' class="graduation-x"
        data-valeur="sous-contour" />
  <text x='100' y='108' font-size="12px" transform="rotate(90 100 108)" class="valeur-axe-x">1.0</text>
  <line x1='20' y1='50' x2='24' y2='50' style='stroke:rgb(50,50,50);stroke-width:1.5' class="graduation-y" />
</svg>
FIN
cat >"$tmp/noms.svg" <<FIN
$entete
  <path d="M22.857 20 L137.143 20 L137.143 190 L22.857 190 Z" fill="rgb(153,153,153)" stroke="black" stroke-width="2"
        class="contour" />
  <text x='160' y='120' font-size="12px" text-anchor="end" class="nom-axe-x">Y (m)</text>
  <circle cx='200' cy='60' r='4' stroke="rgb(0,0,255)" stroke-width="1" fill="rgb(0,0,255)" />
  <text x='196' y='64' font-size="12px" class="nom-axe-y">Z (m)</text>
  <rect x='250' y='140' width='20' height='20' stroke="rgb(0,0,0)" stroke-width="1" fill="none" />
  <text x='240' y='156' font-size="12px" class="nom-axe-x">N (MN)</text>
</svg>
FIN
out=$(cd "$tmp" && bash "$here/textes_navigateur.sh" -b faute.svg sain.svg dehors.svg sans_nom.svg contour.svg traits.svg \
  echelle.svg noms.svg)
echec=0
for police in DejaVu Liberation; do
  attendre() {
    if ! printf '%s\n' "$out" | grep -Fxq -- "$police: $1"; then echo "FAIL: missing: $police: $1"; echec=1; fi
  }
  attendre_debut() {
    if ! printf '%s\n' "$out" | grep -Fq -- "$police: $1"; then echo "FAIL: missing: $police: $1"; echec=1; fi
  }
  attendre_re() {
    if ! printf '%s\n' "$out" | grep -Eq -- "^$police: $1"; then echo "FAIL: missing: $police: $1"; echec=1; fi
  }
  attendre_debut "faute.svg: the trait-axe-x from (0.0, 100.0) to (300.0, 100.0) runs into the text 'Y (m)'"
  attendre_debut "faute.svg: the arrow head (293.0, 33.0 to 301.0, 47.0) runs into the text '0.12'"
  attendre_debut "faute.svg: the trait-axe-principal from (100.0, 150.0) to (200.0, 200.0) runs into the text 'Cg'"
  attendre_debut "faute.svg: the graduation-x from (50.0, 20.0) to (50.0, 30.0) runs into the text '5'"
  attendre_re "dehors\.svg: the text 'Z \(m\)' \(300\.0, [0-9.]+ to 3[1-9][0-9.]+, [0-9.]+\) runs past the edge of the drawing 310 x 210$"
  attendre_re "dehors\.svg: the text '0\.50' \(100\.0, -[0-9.]+ to [0-9.]+, [0-9.]+\) runs past the edge of the drawing 310 x 210$"
  attendre "sans_nom.svg: the axis y is drawn without its name"
  attendre_debut "contour.svg: the outline's side from (100.0, 20.0) to (100.0, 180.0) runs into the text '0.50'"
  attendre_debut "contour.svg: the outline's side from (100.0, 180.0) to (200.0, 180.0) runs into the text 'Y (m)'"
  attendre_debut "contour.svg: the outline's side from (250.0, 0.0) to (250.0, 200.0) runs into the text '5'"
  attendre_debut "traits.svg: the path's side from (0.0, 60.0) to (300.0, 60.0) runs into the text '0.30'"
  attendre_debut "traits.svg: the circle about (150.0, 120.0), radius 4.5 runs into the text '-1.50'"
  attendre_debut "traits.svg: the line from (200.0, 160.0) to (220.0, 180.0) runs into the text '0.05'"
  attendre_re "traits\.svg: the path's side from \([0-9.]+, [0-9.]+\) to \([0-9.]+, [0-9.]+\) runs into the text 'Z'"
  attendre "echelle.svg: the axis x has 3 ticks and 1 value"
  attendre_debut "noms.svg: the outline's side from (137.1, 20.0) to (137.1, 190.0) runs into the text 'Y (m)'"
  attendre_debut "noms.svg: the circle about (200.0, 60.0), radius 4.5 runs into the text 'Z (m)'"
  attendre_debut "noms.svg: the rectangle (249.5, 139.5 to 270.5, 160.5) runs into the text 'N (MN)'"
  # Eight drawings, 29 texts, none small nor over another, 10 strokes of
  # axes, 2 arrow heads, 4 texts under them: those above, and none of the
  # sound drawing; 2 texts of the axes past the edge; 1 axis without its
  # name; 27 strokes of the drawings (12 sides of outlines, the wall, the
  # path's side, 3 circles, the mark, 8 chords of the curve and the
  # rectangle), 12 texts of the axes under them (3 chords of the curve run
  # into "Z"); 1 axis without its scale.
  if ! printf '%s\n' "$out" | grep -Fxq -- "bilan $police 8 29 0 0 10 2 4 2 1 27 12 1"; then
    echo "FAIL: missing: bilan $police 8 29 0 0 10 2 4 2 1 27 12 1"; echec=1
  fi
done
if printf '%s\n' "$out" | grep -q ': sain.svg'; then echo "FAIL: a fault in the sound drawing"; echec=1; fi
if printf '%s\n' "$out" | grep -q ': sans_nom.svg: the axis x'; then
  echo "FAIL: an axis not drawn said without its name"; echec=1
fi
if printf '%s\n' "$out" | grep -Eq ": contour\.svg: .* the text '(0\.20|mur)'"; then
  echo "FAIL: a text clear of the outline or of no axis said under it"; echec=1
fi
if printf '%s\n' "$out" | grep -Eq ": dehors\.svg: the text '(Y \(m\)|mur)'"; then
  echo "FAIL: a text inside the drawing or of no axis said past its edge"; echec=1
fi
if printf '%s\n' "$out" | grep -Eq ": traits\.svg: .* the text '(0\.10|0\.40)'"; then
  echo "FAIL: a text under the grid or clear of a dot said under a stroke"; echec=1
fi
if printf '%s\n' "$out" | grep -q ': echelle.svg: the axis y'; then
  echo "FAIL: an axis of one tick said without its scale"; echec=1
fi
[ $echec -eq 0 ] || { echo "--- measured:"; printf '%s\n' "$out"; }
exit $echec
