# Marks an HTML note for the print check of impression_navigateur.sh: gives
# an id to each element of the note's body that the check places on the
# printed pages, and links every id from a hidden block at the end, so that
# the browser writes each id's page into the PDF (its named destinations).
# Writes the marked note on standard output and, to the file named by
# -v evenements=<file>, one line per element in the order of the note:
#   <kind> <id> <text of the element, without its tags>
# kinds: H1 to H6 a heading (h1 to h6), L a paragraph or a highlighted note, I
# an item of a list, U the opening of a list, D a drawing, C a table's
# caption, T a table's first cell, R the first cell of its second row, F its
# last cell, S a forced page break, K a place after one of the first headings
# of a long run where a page may break (the id of S, K and U is "-").
# Only the body between the opening of the note's content and its closing is
# marked; the elements of conditional comments (old browsers) are skipped.
# Usage: awk -v evenements=<file> -f impression_marques.awk note.html
function evenement(genre, id, ligne,    t) {
  t = ligne
  gsub(/<[^>]*>/, "", t)
  gsub(/^[ \t]+|[ \t]+$/, "", t)
  if (genre == "D" && match(ligne, /data = '[^']*'/)) t = substr(ligne, RSTART + 8, RLENGTH - 9)
  print genre, id, t > evenements
  if (id != "-") ids[++nids] = id
}
# Line `n` with the attribute id='vek<k>' added to the element that `motif`
# finds (the match ends just after the element's name), recorded as `genre`.
function marquer(n, motif, genre,    id) {
  if (!match(texte[n], motif)) return
  id = "vek" (++compte)
  texte[n] = substr(texte[n], 1, RSTART + RLENGTH - 1) " id='" id "'" substr(texte[n], RSTART + RLENGTH)
  evenement(genre, id, texte[n])
}
BEGIN { corps = 0; commentaire = 0; nids = 0; compte = 0; tableau = 0 }
{ texte[NR] = $0 }
/<div class='content'>/ { corps = 1; next }
/Fermeture du bloc content/ { corps = 0; next }
!corps { next }
/<!--\[if (gte|lt) IE 8\]>/ { commentaire = 1 }
commentaire { if ($0 ~ /<!\[endif\]-->/) commentaire = 0; next }
tableau {
  if ($0 ~ /<CAPTION/) marquer(NR, "<CAPTION", "C")
  else if ($0 ~ /<TR[ >]/) rangees++
  else if ($0 ~ /<T[DH][ >]/) {
    if (!premiere) { marquer(NR, "<T[DH]", "T"); premiere = 1 }
    else if (rangees == 2 && !seconde) { marquer(NR, "<T[DH]", "R"); seconde = 1 }
    derniere = NR
  } else if ($0 ~ /<\/TABLE>/) {
    tableau = 0
    if (premiere) marquer(derniere, "<T[DH]", "F")
  }
  next
}
/<TABLE class='table_donnees'/ { tableau = 1; premiere = 0; seconde = 0; rangees = 0; next }
/<[hH][1-6][ >]/ {
  match($0, /<[hH][1-6]/)
  niveau = "H" substr($0, RSTART + 2, 1)
  if (match($0, /<[hH][1-6] id='[^']*'/)) {
    id = substr($0, RSTART, RLENGTH)
    sub(/^.* id='/, "", id)
    sub(/'$/, "", id)
    evenement(niveau, id, $0)
  } else marquer(NR, "<[hH][1-6]", niveau)
  next
}
/<object / { marquer(NR, "<object", "D"); next }
/<div class="saut">/ { evenement("S", "-", ""); next }
/<div class="coupure">/ { evenement("K", "-", ""); next }
/^<ul>$/ { evenement("U", "-", ""); next }
/^<li[ >]/ { marquer(NR, "^<li", "I"); next }
/^<p[ >]|^<span class="surlign">/ { marquer(NR, "^<(p|span)", "L") }
# The hidden links before the end of the document, or after its last line
# when a run that stopped early left it without one.
function liens(    k) {
  printf "<div style=\"display: none\">"
  for (k = 1; k <= nids; k++) printf "<a href='#%s'></a>", ids[k]
  print "</div>"
  lie = 1
}
END {
  for (i = 1; i <= NR; i++) {
    if (texte[i] ~ /^<\/html>/ && !lie) liens()
    print texte[i]
  }
  if (!lie) liens()
}
