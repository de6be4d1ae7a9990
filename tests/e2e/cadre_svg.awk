# Checks one SVG drawing as vek writes it: the root element carries a view box
# equal to its declared size ('0 0 width height'); every number of every
# attribute (coordinates, offsets, sizes, widths, opacities, the view box, the
# numbers of transforms, colours, styles and path data) is a finite number
# written in full, never asterisks; every coordinate drawn (x, y, x1, y1, x2,
# y2, cx, cy of the elements, the points of the paths) lies inside the declared
# size; and so does every text, taken as the box its characters fill from
# where it is anchored: its point (x, y) moved by its offset (dx, dy), the box
# laid from there by its text-anchor (start, middle, end), as wide as its
# characters' advances in the widest of the browsers' usual default fonts
# (DejaVu Sans and Serif, Liberation Sans and Serif; an entity &#NNN; is the
# character NNN), 0.8 of its font size above the baseline and 0.2 below, the
# whole turned by its rotation about (x, y); the font size is its font-size
# attribute, in pixels or a percentage of the default 16 pixels (16 without
# one).
# The axes: the texts of class valeur-axe-x and valeur-axe-y are the values of
# the horizontal and the vertical axis, those of class nom-axe-x and nom-axe-y
# their names. An axis with values has a name, a named axis has at least 3
# values, counting the ticks whose value the section's outline left out
# (data-valeur="sous-contour": a stroke of the outline met each of its
# places), and its name ends with its unit in parentheses ("Y (m)"), except
# in
# the graphs of the laws (Loi_*.svg), whose legend says their units. The
# Every text prints at 7 pt or more once the drawing is scaled as the print
# style scales it (below); and no two point numbers overlap.
# The print style (-v impression=path of print.css) gives the room of a
# drawing on paper: its page (the @page rule's size, A4, A5, A3, letter or
# legal, portrait or landscape, or two lengths, less its margins) and the
# rule of the selector "object", whose width (or max-width) and max-height
# bound the drawing, a percentage being of the page's printable width or
# height; without a max-height the drawing is at most the printable height.
# The drawing is printed as large as both bounds allow: its points per pixel
# are the smaller of (width bound / declared width) and (height bound /
# declared height). A style that gives no page or no bound is a fault.
# Prints one line per fault (nothing for a sound drawing).
# Usage: awk -v impression=print.css -f cadre_svg.awk drawing.svg
# With -v limites_seules=1 (and no drawing) it prints the two bounds in
# points, "width height", and nothing else.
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
  gsub(/^[ \t]+|[ \t]+$/, "", t)
  fs = 16; v = attribut_guillemets(l, "font-size")
  if (v ~ /%$/) fs = 16 * substr(v, 1, length(v) - 1) / 100
  else if (v != "") { sub(/px$/, "", v); fs = v + 0 }
  larg = fs * largeur_em(t)
  gsub(/&[#A-Za-z0-9]+;/, "e", t)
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
  if (t != "") { nb_lisibles++; police_lisible[nb_lisibles] = fs; texte_lisible[nb_lisibles] = t; ligne_lisible[nb_lisibles] = NR }
  classe = attribut_guillemets(l, "class")
  if (classe != "") {
    nb_classe[classe]++
    if (classe ~ /^nom-axe-/) nom_axe[classe] = t
    if (classe == "numero") {
      nb_numeros++; texte_numero[nb_numeros] = t; ligne_numero[nb_numeros] = NR
      g_numero[nb_numeros] = bx0; d_numero[nb_numeros] = bx1; h_numero[nb_numeros] = by0; b_numero[nb_numeros] = by1
    }
  }
}
# The advances of the characters 32 to 255 in hundredths of the font size,
# in DejaVu Sans, DejaVu Serif, Liberation Sans or Liberation Serif (the
# metrics of Arial and Times New Roman), whichever is widest (their published
# metrics rounded up: a digit 1303 / 2048 = 0.636 of the font in DejaVu, "Y"
# 1479 / 2048 = 0.722 in Liberation Serif).
function advances(    a, n, i) {
  n = split("32 41 46 84 64 96 90 28 40 40 50 84 32 37 32 34 64 64 64 64 64 64 64 64 64 64 34 34 84 84 84 56 " \
            "102 73 74 77 81 73 70 80 88 40 50 75 67 103 88 82 68 82 76 69 67 85 73 103 73 73 70 40 34 40 84 56 " \
            "50 62 65 57 65 62 38 65 65 32 32 61 32 98 65 62 65 65 48 53 41 65 60 86 60 60 53 64 34 64 84 64 " \
            "64 64 64 64 64 64 64 64 64 64 64 64 64 64 64 64 64 64 64 64 64 64 64 64 64 64 64 64 64 64 64 64 " \
            "32 41 64 64 64 64 34 56 50 100 48 62 84 37 100 56 50 84 41 41 50 65 64 32 50 41 48 62 97 97 97 62 " \
            "73 73 73 73 73 73 101 77 73 73 73 73 40 40 40 40 81 88 82 82 82 82 82 84 82 85 85 85 85 73 68 67 " \
            "62 62 62 62 62 62 99 57 62 62 62 62 32 32 32 32 62 65 62 62 62 62 62 84 62 65 65 65 65 60 65 60", a, " ")
  for (i = 1; i <= n; i++) centiemes[31 + i] = a[i]
  for (i = 32; i < 127; i++) code[sprintf("%c", i)] = i
}
# The width of the text of an element (its entities &#NNN;, &amp;, &lt;,
# &gt;, &quot; and &apos; one character each) in units of its font size.
function largeur_em(t,    e, k, c, w) {
  w = 0
  while (t != "") {
    if (match(t, /^&#[0-9]+;/)) { k = substr(t, 3, RLENGTH - 3) + 0; t = substr(t, RLENGTH + 1) }
    else if (match(t, /^&[A-Za-z]+;/)) {
      e = substr(t, 2, RLENGTH - 2); t = substr(t, RLENGTH + 1)
      k = e == "amp" ? 38 : e == "lt" ? 60 : e == "gt" ? 62 : e == "quot" ? 34 : e == "apos" ? 39 : 63
    } else { c = substr(t, 1, 1); t = substr(t, 2); k = (c in code) ? code[c] : 32 }
    if (k < 32 || k > 255) k = 32
    w += centiemes[k]
  }
  return w / 100
}
# A CSS length in points ("15mm", "1.5cm", "1in", "12pt", "2pc", "16px",
# "0"); -1 for anything else.
function longueur_pt(v,    n, u) {
  if (!match(v, /^[0-9]*[.]?[0-9]+/)) return -1
  n = substr(v, 1, RLENGTH) + 0; u = substr(v, RLENGTH + 1)
  if (u == "mm") return n * 72 / 25.4
  if (u == "cm") return n * 720 / 25.4
  if (u == "in") return n * 72
  if (u == "pt") return n
  if (u == "pc") return n * 12
  if (u == "px") return n * 0.75
  if (u == "" && n == 0) return 0
  return -1
}
# A bound of the object rule in points: a length, or a percentage of `tout`;
# -1 for none.
function borne_pt(v, tout) {
  if (v == "") return -1
  if (v ~ /^[0-9]*[.]?[0-9]+%$/) return tout * substr(v, 1, length(v) - 1) / 100
  return longueur_pt(v)
}
# The page's size from the value of "size" (sets page_l and page_h, points);
# false when it is not one the check knows.
function taille_page(v,    m, n, i, l, h, paysage, t) {
  n = split(v, m, /[ \t]+/); l = -1; paysage = 0
  for (i = 1; i <= n; i++) {
    t = tolower(m[i])
    if (t == "") continue
    if (t == "landscape") paysage = 1
    else if (t == "portrait") paysage = 0
    else if (t == "a5") { l = 148 * 72 / 25.4; h = 210 * 72 / 25.4 }
    else if (t == "a4") { l = 210 * 72 / 25.4; h = 297 * 72 / 25.4 }
    else if (t == "a3") { l = 297 * 72 / 25.4; h = 420 * 72 / 25.4 }
    else if (t == "letter") { l = 612; h = 792 }
    else if (t == "legal") { l = 612; h = 1008 }
    else if (longueur_pt(t) > 0) { if (l < 0) l = h = longueur_pt(t); else h = longueur_pt(t) }
    else return 0
  }
  if (l < 0) return 0
  page_l = paysage ? h : l; page_h = paysage ? l : h
  return 1
}
# Reads the print style `chemin` and sets largeur_imprimee_pt and
# hauteur_imprimee_pt (see the head of this file); prints why and leaves
# them at -1 when it cannot.
function lire_style(chemin,    css, ligne, bloc, selecteur, corps, n, d, i, p, prop, v, page, marges, m, k, sel, s, j,
                    largeur_p, haut_p, objet_l, objet_ml, objet_mh, bas, gauche, droite, haut) {
  largeur_imprimee_pt = hauteur_imprimee_pt = -1
  if (chemin == "") { print "no print style given (-v impression=print.css)"; return }
  css = ""
  while ((k = getline ligne < chemin) > 0) css = css " " ligne
  if (k < 0) { printf "the print style %s cannot be read\n", chemin; return }
  close(chemin)
  # Comments out, then each rule "selectors { declarations }" in turn; the
  # last declaration of a property wins.
  while (match(css, /\/[*]/)) {
    p = substr(css, RSTART + 2); k = index(p, "*/")
    css = substr(css, 1, RSTART - 1) " " (k ? substr(p, k + 2) : "")
  }
  # The page's margin boxes (@bottom-left { ... } inside @page) hold what is
  # printed in the margins, not the page's room: out, so that @page is one rule.
  gsub(/@(top|bottom|left|right)-[a-z-]+[ \t]*[{][^{}]*[}]/, " ", css)
  page = 0; haut = droite = bas = gauche = 0
  while (match(css, /[^{}]*[{][^{}]*[}]/)) {
    bloc = substr(css, RSTART, RLENGTH); css = substr(css, RSTART + RLENGTH)
    selecteur = bloc; sub(/[{].*/, "", selecteur); gsub(/^[ \t]+|[ \t]+$/, "", selecteur)
    corps = bloc; sub(/^[^{]*[{]/, "", corps); sub(/[}]$/, "", corps)
    sel = 0
    n = split(selecteur, s, ",")
    for (j = 1; j <= n; j++) { gsub(/^[ \t]+|[ \t]+$/, "", s[j]); if (s[j] == "object") sel = 1 }
    if (selecteur != "@page" && !sel) continue
    n = split(corps, d, ";")
    for (i = 1; i <= n; i++) {
      p = index(d[i], ":"); if (!p) continue
      prop = substr(d[i], 1, p - 1); gsub(/[ \t]/, "", prop)
      v = substr(d[i], p + 1); gsub(/^[ \t]+|[ \t]+$/, "", v); sub(/[ \t]*!important$/, "", v)
      if (selecteur == "@page") {
        if (prop == "size") page = taille_page(v)
        else if (prop == "margin") {
          k = split(v, m, /[ \t]+/)
          haut = longueur_pt(m[1]); droite = longueur_pt(k > 1 ? m[2] : m[1])
          bas = longueur_pt(k > 2 ? m[3] : m[1]); gauche = longueur_pt(k > 3 ? m[4] : k > 1 ? m[2] : m[1])
        }
        else if (prop == "margin-top") haut = longueur_pt(v)
        else if (prop == "margin-right") droite = longueur_pt(v)
        else if (prop == "margin-bottom") bas = longueur_pt(v)
        else if (prop == "margin-left") gauche = longueur_pt(v)
      } else if (prop == "width") objet_l = v
      else if (prop == "max-width") objet_ml = v
      else if (prop == "max-height") objet_mh = v
    }
  }
  if (!page) { printf "the print style %s gives no page size that the check knows\n", chemin; return }
  if (haut < 0 || droite < 0 || bas < 0 || gauche < 0) { printf "the print style %s gives margins that the check cannot read\n", chemin; return }
  largeur_p = page_l - gauche - droite; haut_p = page_h - haut - bas
  # The width: the rule's width (a length or a percentage), capped by its
  # max-width; the printable width for a width the check cannot take ("auto").
  k = borne_pt(objet_l, largeur_p); if (k < 0) k = largeur_p
  v = borne_pt(objet_ml, largeur_p); if (v >= 0 && v < k) k = v
  largeur_imprimee_pt = k
  k = borne_pt(objet_mh, haut_p); if (k < 0 || k > haut_p) k = haut_p
  hauteur_imprimee_pt = k
  if (!(largeur_imprimee_pt > 0 && hauteur_imprimee_pt > 0)) {
    printf "the print style %s leaves a drawing no room (%s pt by %s pt)\n", chemin, largeur_imprimee_pt, hauteur_imprimee_pt
    largeur_imprimee_pt = hauteur_imprimee_pt = -1
  }
}
BEGIN {
  advances()
  largeur = -1; hauteur = -1; dans_chemin = 0; chemin = ""
  lire_style(impression)
  if (limites_seules) {
    if (largeur_imprimee_pt > 0) printf "%.3f %.3f\n", largeur_imprimee_pt, hauteur_imprimee_pt
    exit
  }
}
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
  if ($0 ~ /<line / && $0 ~ /data-valeur="sous-contour"/ && match($0, /class="graduation-[xy]"/))
    sous_contour[substr($0, RSTART + 18, 1)]++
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
      if (nb_classe["valeur-axe-" nom] + sous_contour[nom] < 3)
        printf "the %s axis '%s' has %d values (and %d left out under the outline), fewer than 3\n", nom,
               nom_axe["nom-axe-" nom], nb_classe["valeur-axe-" nom], sous_contour[nom]
      if (!loi && nom_axe["nom-axe-" nom] !~ /[(][^()]+[)]$/)
        printf "the %s axis '%s' does not say its unit\n", nom, nom_axe["nom-axe-" nom]
    }
  }
  if (largeur > 0 && hauteur > 0 && largeur_imprimee_pt > 0) {
    ech = largeur_imprimee_pt / largeur; if (hauteur_imprimee_pt / hauteur < ech) ech = hauteur_imprimee_pt / hauteur
    for (i = 1; i <= nb_lisibles; i++)
      if (police_lisible[i] * ech < 7 - 1e-9)
        printf "line %d: '%s' prints at %.2f pt (%.1f px at %.3f pt a pixel), under 7 pt\n", ligne_lisible[i], texte_lisible[i], police_lisible[i] * ech, police_lisible[i], ech
  }
  for (i = 1; i <= nb_numeros; i++)
    for (j = i + 1; j <= nb_numeros; j++)
      if (g_numero[i] < d_numero[j] && g_numero[j] < d_numero[i] && h_numero[i] < b_numero[j] && h_numero[j] < b_numero[i])
        printf "lines %d and %d: the numbers '%s' and '%s' overlap\n", ligne_numero[i], ligne_numero[j], texte_numero[i], texte_numero[j]
}
END {
  if (limites_seules) exit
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
