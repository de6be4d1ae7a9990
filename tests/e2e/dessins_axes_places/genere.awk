# Writes cas.vek: awk -f genere.awk > cas.vek. Five shapes, each in the four
# quadrants and on the four half-axes, just off the origin and 10 m, 1 km
# and 1E5 m away (README.md). With -v liste=1 it writes instead the names of
# the drawings the run makes, by the rules of their names, in byte order
# once sorted: LC_ALL=C awk -v liste=1 -f genere.awk | LC_ALL=C sort >
# expected/Svg_cas.liste.
function nombre(v) {
  # Every coordinate in double precision, exactly as written.
  return sprintf("%.10g", v) "D0"
}
function fichier(nom, n) {
  # A name that ends with a digit takes a "_" before the running number.
  return nom (nom ~ /[0-9]$/ ? "_" : "") n
}
function noms_dessins(nom, f) {
  if (f != "CAI") {
    ++n_sect
    print fichier(nom, n_sect) ".svg"
    print fichier(nom, n_sect) "_D.svg"
    return
  }
  # CISA: each result drawn, then drawn wide, on one running number.
  for (r = 1; r <= nr; r++) {
    print fichier(nom, ++n_cisa) "_" resultat[r] ".svg"
    print fichier(nom, ++n_cisa) "_" resultat[r] "_D.svg"
  }
}
function bornes(s, dist, demi, gap) {
  # The range [a, b] of a shape of half-extent `demi` on side s (-1, 0, 1)
  # of an axis: about the axis for 0; just off it (its near edge `gap`
  # away) for dist 0; its centre dist away otherwise.
  if (s == 0) { a = -demi; b = demi; return }
  c = dist == 0 ? demi + gap : dist
  if (s > 0) { a = c - demi; b = c + demi } else { a = -c - demi; b = -c + demi }
}
BEGIN {
  nf = split("REC DAL VOI CAR CAI", forme, " ")
  largeur["REC"] = 0.30; hauteur["REC"] = 0.50
  largeur["DAL"] = 5.0;  hauteur["DAL"] = 0.20
  largeur["VOI"] = 0.20; hauteur["VOI"] = 5.0
  largeur["CAR"] = 0.05; hauteur["CAR"] = 0.05
  largeur["CAI"] = 0.60; hauteur["CAI"] = 0.40
  titre["REC"] = "Rectangle 0.30 x 0.50"; titre["DAL"] = "Dalle 5 x 0.20"
  titre["VOI"] = "Voile 0.20 x 5"; titre["CAR"] = "Carre de 5 cm"; titre["CAI"] = "Caisson 0.60 x 0.40"
  np = split("HG H HD D BD B BG G", place, " ")
  sy["HG"] = -1; sz["HG"] = 1; sy["H"] = 0; sz["H"] = 1; sy["HD"] = 1; sz["HD"] = 1; sy["D"] = 1; sz["D"] = 0
  sy["BD"] = 1; sz["BD"] = -1; sy["B"] = 0; sz["B"] = -1; sy["BG"] = -1; sz["BG"] = -1; sy["G"] = -1; sz["G"] = 0
  nd = split("0 10 1K 1E5", nom_dist, " ")
  dist["0"] = 0; dist["10"] = 10; dist["1K"] = 1000; dist["1E5"] = 100000
  nr = split("Epaisseurs_parois Aires_sectorielles_principales Flux_torsion FLUX_CISAILLEMENT_Y FLUX_CISAILLEMENT_Z",
             resultat, " ")
  if (liste) {
    for (i = 1; i <= nf; i++)
      for (j = 1; j <= np; j++)
        for (k = 1; k <= nd; k++) noms_dessins(forme[i] "_" place[j] "_" nom_dist[k], forme[i])
    exit
  }
  print "VEK"
  print "$ The names and values of the axes inside their drawing and clear of the"
  print "$ axes' lines, ticks and heads: five shapes (a rectangle, a slab, a wall,"
  print "$ a 5 cm square and a steel box under CISA) in each quadrant and on each"
  print "$ half-axis, just off the origin, 10 m, 1 km and 1E5 m away, every"
  print "$ coordinate in double precision. Written by genere.awk (README.md)."
  print "MATE BETO C40 FCK 40 PREC NON TITR 'Beton C40/50' FIN_MATE"
  print "MATE CHAR S355 FY 355 FU 510 TITR 'S355' FIN_MATE"
  for (i = 1; i <= nf; i++) {
    f = forme[i]
    for (j = 1; j <= np; j++) {
      p = place[j]
      for (k = 1; k <= nd; k++) {
        d = nom_dist[k]
        nom = f "_" p "_" d
        bornes(sy[p], dist[d], largeur[f] / 2, largeur[f] / 10); y1 = a; y2 = b
        bornes(sz[p], dist[d], hauteur[f] / 2, hauteur[f] / 10); z1 = a; z2 = b
        print "SECT " nom " TITR '" titre[f] " " p " " d "'"
        if (f == "CAI") print "  CHAR K TITR 'Platines' MATE S355"
        else print "  CONT B TITR 'Beton' MATE C40"
        print "    POIN NUME 1 Y " nombre(y1) " Z " nombre(z1) " NUME 2 Y " nombre(y2) " Z " nombre(z1)
        print "         NUME 3 Y " nombre(y2) " Z " nombre(z2) " NUME 4 Y " nombre(y1) " Z " nombre(z2) " FIN_POIN"
        if (f == "CAI") {
          print "    PROF NUME 1 ORIG 1 EXTR 2 EPAI 20 NUME 2 ORIG 2 EXTR 3 EPAI 20"
          print "         NUME 3 ORIG 3 EXTR 4 EPAI 20 NUME 4 ORIG 4 EXTR 1 EPAI 20 FIN_PROF"
          print "  FIN_CHAR"
        } else print "  FIN_CONT"
        print "FIN_SECT"
        if (f == "CAI") cmd[++nc] = "CISA SECT " nom " FIN_CISA"
        else cmd[++nc] = "EDIT SECT " nom
      }
    }
  }
  for (i = 1; i <= nc; i++) print cmd[i]
  print "FIN_VEK"
}
