# Checks one SVG drawing as vek writes it: the root element carries a view box
# equal to its declared size ('0 0 width height'), and every coordinate drawn
# (x, y, x1, y1, x2, y2, cx, cy of the elements, the points of the paths) lies
# inside that size. Prints one line per fault (nothing for a sound drawing).
# Usage: awk [-v vue_seule=1] -f cadre_svg.awk drawing.svg
# With vue_seule=1 only the view box is checked.
function nombre_attribut(texte, nom,    re, v) {
  re = "[ \t]" nom "='[^']*'"
  if (!match(texte, re)) return ""
  v = substr(texte, RSTART, RLENGTH)
  sub(/^[ \t][^=]*='/, "", v); sub(/'$/, "", v)
  return v
}
function verifier(nom, v, axe) {
  if (vue_seule) return
  if (v !~ /^-?[0-9]+(\.[0-9]*)?$/) { printf "line %d: %s='%s' is not a number\n", NR, nom, v; return }
  if (v + 0 < 0 || v + 0 > (axe == "x" ? largeur + 0 : hauteur + 0))
    printf "line %d: %s = %s outside 0 to %s\n", NR, nom, v, (axe == "x" ? largeur : hauteur)
}
BEGIN { largeur = -1; hauteur = -1; dans_chemin = 0; chemin = "" }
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
END { if (largeur < 0) print "no <svg> element" }
