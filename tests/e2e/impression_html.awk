# Checks the print layout of an HTML note as vek writes it, from the note
# alone (its print style is the <style ... media="print"> block of its head):
# - the print style keeps each heading with what follows it (h1 to h6 avoid a
#   page break after them), hides the clearing blocks (class cleaner, which
#   would stand between a heading and its drawing), and forces page breaks
#   only at the blocks of class saut, after them;
# - in the body, no block of class saut comes right after a heading (blank
#   lines between count for nothing): a page break comes before a heading,
#   never between a heading and the drawing or the table it heads.
# Prints one line per fault (nothing for a sound note).
# Usage: awk -f impression_html.awk note.html
function sans_blancs(t) { gsub(/^[ \t]+|[ \t]+$/, "", t); return t }
# True when the declaration `prop: valeur` forces a page break.
function force(prop, valeur) {
  if (prop ~ /^page-break-(before|after)$/) return valeur ~ /^(always|left|right)/
  if (prop ~ /^break-(before|after)$/) return valeur ~ /^(page|left|right|recto|verso|always)/
  return 0
}
# True when the declaration avoids a page break after its element.
function evite_apres(prop, valeur) {
  return (prop == "page-break-after" || prop == "break-after") && valeur ~ /^avoid/
}
function regle(selecteurs, declarations,    s, ns, d, nd, i, j, p, prop, valeur, sel) {
  ns = split(selecteurs, s, ",")
  nd = split(declarations, d, ";")
  for (j = 1; j <= nd; j++) {
    p = index(d[j], ":")
    if (p == 0) continue
    prop = tolower(sans_blancs(substr(d[j], 1, p - 1))); valeur = tolower(sans_blancs(substr(d[j], p + 1)))
    for (i = 1; i <= ns; i++) {
      sel = sans_blancs(s[i])
      if (force(prop, valeur)) {
        if (sel != ".saut" || prop !~ /after$/)
          printf "print style: '%s' forces a page break (%s: %s); only .saut may, after it\n", sel, prop, valeur
        else saut_force = 1
      }
      if (sel ~ /^h[1-6]$/ && evite_apres(prop, valeur)) titre_garde[sel] = 1
      if (sel == ".cleaner" && prop == "display" && valeur ~ /^none/) cleaner_cache = 1
    }
  }
}
BEGIN { dans_style = 0; style = ""; vu_style = 0; corps = 0; precedent = ""; ligne_precedent = 0 }
dans_style {
  if ($0 ~ /<\/style>/) { dans_style = 0; next }
  style = style " " $0
  next
}
/<style[^>]*media="print"/ { dans_style = 1; vu_style = 1; next }
/<body/ { corps = 1 }
corps {
  t = sans_blancs($0)
  if (t == "") next
  if (t ~ /<div class="saut">/ && precedent ~ /<\/[hH][1-6]>$/)
    printf "line %d: a page break right after the heading of line %d: %s\n", NR, ligne_precedent, precedent
  precedent = t; ligne_precedent = NR
}
END {
  if (!vu_style) { print "no print style (<style media=\"print\">)"; exit }
  gsub(/\/\*([^*]|\*+[^*\/])*\*+\//, " ", style)
  while (match(style, /[^{}]*\{[^}]*\}/)) {
    r = substr(style, RSTART, RLENGTH); style = substr(style, RSTART + RLENGTH)
    p = index(r, "{")
    regle(substr(r, 1, p - 1), substr(r, p + 1, length(r) - p - 1))
  }
  for (k = 1; k <= 6; k++)
    if (!(("h" k) in titre_garde)) printf "print style: h%d may be parted from what follows it (no page-break-after: avoid)\n", k
  if (!saut_force) print "print style: .saut forces no page break after it"
  if (!cleaner_cache) print "print style: .cleaner is not hidden (display: none)"
}
