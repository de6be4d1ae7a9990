# Checks one SVG drawing as vek writes it: the root element carries a view box
# equal to its declared size ('0 0 width height'); every number of every
# attribute (coordinates, offsets, sizes, widths, opacities, the view box, the
# numbers of transforms, colours, styles and path data) is a finite number
# written in full, never asterisks; every coordinate drawn (x, y, x1, y1, x2,
# y2, cx, cy of the elements, the points of the paths) lies inside the declared
# size; and so does every text, taken as the box its characters fill from
# where it is anchored: its point (x, y) moved by its offset (dx, dy), the box
# laid from there by its text-anchor (start, middle, end), 0.6 of its font
# size wide for each character (an entity counting one), 0.8 of it above the
# baseline and 0.2 below, the whole turned by its rotation about (x, y); the
# font size is its font-size attribute, in pixels or a percentage of the
# default 16 pixels (16 without one).
# The axes: the texts of class valeur-axe-x and valeur-axe-y are the values of
# the horizontal and the vertical axis, those of class nom-axe-x and nom-axe-y
# their names. An axis with values has a name, a named axis has at least 3
# values, and its name ends with its unit in parentheses ("Y (m)"), except in
# the graphs of the laws (Loi_*.svg), whose legend says their units. The
# values and the point numbers (class numero) print at 7 pt or more once the
# drawing is scaled, as the print style scales it, to the page's printable
# width (527 pt) and at most 652 pt high; and no two point numbers overlap.
# Prints one line per fault (nothing for a sound drawing).
# Usage: awk -f cadre_svg.awk drawing.svg
function nombre_attribut(texte, nom,    re, v) {
  re = "[ \t]" nom "='[^']*'"
  if (!match(texte, re)) return ""
  v = substr(texte, RSTART, RLENGTH)
  sub(/^[ \t][^=]*='/, "", v); sub(/'$/, "", v)
  return v
}
function verifier(nom, v, axe) {
  if (v !~ /^-?[0-9]+(\.[0-9]*)?$/) { printf "line %d: %s='%s' is not a number\n", NR, nom, v; return }
  if (v + 0 < 0 || v + 0 > (axe == "x" ? largeur + 0 : hauteur + 0))
    printf "line %d: %s = %s outside 0 to %s\n", NR, nom, v, (axe == "x" ? largeur : hauteur)
}
# The value of the attribute `nom` written with double quotes ("" when absent).
function attribut_guillemets(texte, nom,    v) {
  if (!match(texte, "[ \t]" nom "=\"[^\"]*\"")) return ""
  v = substr(texte, RSTART, RLENGTH); sub(/^[ \t][^=]*="/, "", v); sub(/"$/, "", v)
  return v
}
# The box of the text element on the line `l` (see the head of this file).
function verifier_texte(l,    tx, ty, tdx, tdy, angle, t, n, fs, v, larg, x0, ax, ay, i, cx, cy, rx, ry, hors,
                        bx0, bx1, by0, by1, classe) {
  tx = nombre_attribut(l, "x"); ty = nombre_attribut(l, "y")
  tdx = nombre_attribut(l, "dx"); tdy = nombre_attribut(l, "dy")
  angle = 0
  if (match(l, /rotate[(][-+0-9.]+/)) angle = substr(l, RSTART + 7, RLENGTH - 7) * 3.141592653589793 / 180
  t = l; sub(/^.*<text [^>]*>/, "", t); sub(/<\/text>.*$/, "", t)
  gsub(/&[#A-Za-z0-9]+;/, "e", t); gsub(/^[ \t]+|[ \t]+$/, "", t)
  n = length(t)
  fs = 16; v = attribut_guillemets(l, "font-size")
  if (v ~ /%$/) fs = 16 * substr(v, 1, length(v) - 1) / 100
  else if (v != "") { sub(/px$/, "", v); fs = v + 0 }
  larg = 0.6 * fs * n
  v = attribut_guillemets(l, "text-anchor")
  x0 = (v == "end") ? -larg : (v == "middle") ? -larg / 2 : 0
  ax = tx + tdx; ay = ty + tdy
  hors = 0
  for (i = 0; i < 4; i++) {
    cx = ax + x0 + (i % 2) * larg; cy = ay + (i < 2 ? -0.8 * fs : 0.2 * fs)
    rx = tx + (cx - tx) * cos(angle) - (cy - ty) * sin(angle)
    ry = ty + (cx - tx) * sin(angle) + (cy - ty) * cos(angle)
    if (rx < -0.001 || rx > largeur + 0.001 || ry < -0.001 || ry > hauteur + 0.001) hors = 1
    if (i == 0 || rx < bx0) bx0 = rx; if (i == 0 || rx > bx1) bx1 = rx
    if (i == 0 || ry < by0) by0 = ry; if (i == 0 || ry > by1) by1 = ry
  }
  if (hors)
    printf "line %d: text '%s' (%.1f px wide, %.1f high) runs outside 0 0 %s %s\n", NR, t, larg, fs, largeur, hauteur
  classe = attribut_guillemets(l, "class")
  if (classe != "") {
    nb_classe[classe]++
    if (classe ~ /^nom-axe-/) nom_axe[classe] = t
    if (classe ~ /^valeur-axe-|^numero$/) { nb_lisibles++; police_lisible[nb_lisibles] = fs; texte_lisible[nb_lisibles] = t; ligne_lisible[nb_lisibles] = NR }
    if (classe == "numero") {
      nb_numeros++; texte_numero[nb_numeros] = t; ligne_numero[nb_numeros] = NR
      g_numero[nb_numeros] = bx0; d_numero[nb_numeros] = bx1; h_numero[nb_numeros] = by0; b_numero[nb_numeros] = by1
    }
  }
}
BEGIN { largeur = -1; hauteur = -1; dans_chemin = 0; chemin = "" }
# The whole document, for the numbers of its attributes (an element may span lines).
{ document = document " " $0 }
{
  ligne = $0
  if (largeur < 0 && match(ligne, /<svg /)) {
    largeur = nombre_attribut(ligne, "width"); hauteur = nombre_attribut(ligne, "height")
    vue = ""
    if (match(ligne, /viewBox='[^']*'/)) { vue = substr(ligne, RSTART + 9, RLENGTH - 10) }
    if (vue != "0 0 " largeur " " hauteur) printf "viewBox '%s' is not '0 0 %s %s'\n", vue, largeur, hauteur
  }
  # Path data may run over several lines: gathered up to its closing quote.
  while (ligne != "") {
    if (dans_chemin) {
      p = index(ligne, "\"")
      if (p == 0) { chemin = chemin " " ligne; ligne = ""; break }
      chemin = chemin " " substr(ligne, 1, p - 1); ligne = substr(ligne, p + 1); dans_chemin = 0
      gsub(/[MLQZ,]/, " ", chemin)
      n = split(chemin, t, /[ \t]+/); k = 0
      for (i = 1; i <= n; i++) if (t[i] != "") { k++; verifier("path point", t[i], k % 2 == 1 ? "x" : "y") }
      chemin = ""
      continue
    }
    p = index(ligne, "d=\"")
    if (p == 0) break
    ligne = substr(ligne, p + 3); dans_chemin = 1
  }
  if ($0 ~ /<text /) verifier_texte($0)
  n = split("x y x1 y1 x2 y2 cx cy", noms, " ")
  if ($0 ~ /<use /) next
  for (i = 1; i <= n; i++) {
    reste = $0
    while (match(reste, "[ \t]" noms[i] "='[^']*'")) {
      v = substr(reste, RSTART, RLENGTH); sub(/^[ \t][^=]*='/, "", v); sub(/'$/, "", v)
      verifier(noms[i], v, substr(noms[i], 1, 1) == "x" || noms[i] == "cx" ? "x" : "y")
      reste = substr(reste, RSTART + RLENGTH)
    }
  }
}
function est_nombre(t) { return t ~ /^[-+]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][-+]?[0-9]+)?$/ }
# The numbers of a text, separated by blanks, commas, parentheses or the
# letters of the path commands; `unite` is a suffix the numbers may carry.
function nombres(nom, v, separateurs, unite,    t, n, i, u) {
  t = v; gsub(separateurs, " ", t)
  n = split(t, u, /[ \t]+/)
  for (i = 1; i <= n; i++) {
    if (u[i] == "") continue
    if (unite != "") sub(unite, "", u[i])
    if (!est_nombre(u[i])) printf "%s='%s': '%s' is not a finite number\n", nom, v, u[i]
  }
}
# Names of the attributes and style properties whose values are numbers.
function numerique(quoi) {
  return quoi ~ /^(x|y|dx|dy|x1|y1|x2|y2|cx|cy|r|rx|ry|width|height|viewBox)$/ ||
         quoi ~ /^(stroke-width|stroke-opacity|fill-opacity|opacity|stroke-dasharray)$/
}
# The numbers of the value v of the attribute or style property `quoi`.
function valeur(nom, quoi, v) {
  if (numerique(quoi)) nombres(nom, v, ",", "")
  else if (quoi == "font-size") nombres(nom, v, ",", "(px|%)$")
  else if (quoi == "font-weight") { if (v ~ /^[-+.0-9]/) nombres(nom, v, ",", "") }
  else if (quoi == "transform") nombres(nom, v, "(rotate|translate|scale|matrix|skewX|skewY|[(),])", "")
  else if (quoi == "d") nombres(nom, v, "[MLQCZHVSTAmlqczhvsta,]", "")
  else if ((quoi == "stroke" || quoi == "fill") && v ~ /rgb[(]/) {
    sub(/.*rgb[(]/, "", v); sub(/[)].*/, "", v); nombres(nom, v, ",", "")
  }
}
function attribut(nom, v,    p, n, i, prop) {
  if (index(v, "*")) { printf "%s='%s' holds an asterisk\n", nom, v; return }
  if (nom != "style") { valeur(nom, nom, v); return }
  n = split(v, p, ";")
  for (i = 1; i <= n; i++) {
    if (!match(p[i], /:/)) continue
    prop = substr(p[i], 1, RSTART - 1); gsub(/[ \t]/, "", prop)
    valeur(nom " " prop, prop, substr(p[i], RSTART + 1))
  }
}
# The axes' names and values, the print size of values and numbers, and the
# numbers that overlap (see the head of this file).
function verifier_axes_et_numeros(    a, nom, ech, i, j, loi) {
  loi = FILENAME ~ /(^|\/)Loi_[^\/]*$/
  for (a = 0; a < 2; a++) {
    nom = a == 0 ? "x" : "y"
    if (nb_classe["valeur-axe-" nom] > 0 && nb_classe["nom-axe-" nom] == 0)
      printf "the %s axis has values but no name\n", nom
    if (nb_classe["nom-axe-" nom] > 0) {
      if (nb_classe["valeur-axe-" nom] < 3)
        printf "the %s axis '%s' has %d values, fewer than 3\n", nom, nom_axe["nom-axe-" nom], nb_classe["valeur-axe-" nom]
      if (!loi && nom_axe["nom-axe-" nom] !~ /[(][^()]+[)]$/)
        printf "the %s axis '%s' does not say its unit\n", nom, nom_axe["nom-axe-" nom]
    }
  }
  if (largeur > 0 && hauteur > 0) {
    ech = 527 / largeur; if (652 / hauteur < ech) ech = 652 / hauteur
    for (i = 1; i <= nb_lisibles; i++)
      if (police_lisible[i] * ech < 7 - 1e-9)
        printf "line %d: '%s' prints at %.1f pt (%.1f px at %.3f pt a pixel), under 7 pt\n", ligne_lisible[i], texte_lisible[i], police_lisible[i] * ech, police_lisible[i], ech
  }
  for (i = 1; i <= nb_numeros; i++)
    for (j = i + 1; j <= nb_numeros; j++)
      if (g_numero[i] < d_numero[j] && g_numero[j] < d_numero[i] && h_numero[i] < b_numero[j] && h_numero[j] < b_numero[i])
        printf "lines %d and %d: the numbers '%s' and '%s' overlap\n", ligne_numero[i], ligne_numero[j], texte_numero[i], texte_numero[j]
}
END {
  if (largeur < 0) print "no <svg> element"
  verifier_axes_et_numeros()
  # Texts between elements are left out: a quote in a text is not an attribute's.
  gsub(/>[^<]*</, "><", document)
  while (match(document, /[A-Za-z_:][-A-Za-z0-9_:.]*[ \t]*=[ \t]*('[^']*'|"[^"]*")/)) {
    a = substr(document, RSTART, RLENGTH); document = substr(document, RSTART + RLENGTH)
    p = index(a, "="); nom = substr(a, 1, p - 1); v = substr(a, p + 1)
    gsub(/[ \t]/, "", nom); sub(/^[ \t]*/, "", v); v = substr(v, 2, length(v) - 2)
    attribut(nom, v)
  }
}
