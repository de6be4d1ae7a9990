# Checks the print layout of an HTML note as vek writes it, from the note
# alone (its print style is the <style ... media="print"> block of its head):
# - the print style keeps each heading with what follows it (h1 to h6 avoid a
#   page break after them) and whole (nor inside them), keeps a block of
#   class garde on one page, keeps a table with what comes before it (no
#   break before its center element) and its caption (whole) and heading
#   row with its first row of values, prints
#   the footer in the page margins (the footer block hidden: in the flow it
#   may go alone to a page of its own), hides the clearing blocks (class
#   cleaner, which would stand between a heading and its drawing) and the
#   links to drawings, and forces page breaks only before the block that
#   follows a mark of class saut, the mark itself hidden (a mark that took
#   its own place could land alone on a page and break again);
# - in the body, no block of class saut comes right after a heading (blank
#   lines between count for nothing): a page break comes before a heading,
#   never between a heading and the drawing or the table it heads;
# - a heading (with the headings right after it, the last `titres_max` of a
#   longer run) followed by at most `lignes_tete` lead lines (bullets,
#   paragraphs, notes) and at most `lignes_bloc` other lines (list tags, line
#   breaks, clearing blocks) and then a drawing or a table is in one garde
#   block with them: the drawing inside the block, the table right after it;
# - outside a garde block, a heading (so counted) followed by paragraphs and
#   notes (one at least, at most `lignes_tete`, with line breaks and clearing
#   blocks) and then a list or a heading of a deeper level than the last of
#   the run is in one block of class tete with them, closed right before the
#   list or that heading, and the print style keeps that block on one page
#   and with what follows it.
# Drawings and lines of the conditional comments of old browsers are skipped.
# Prints one line per fault (nothing for a sound note).
# Usage: awk -f impression_html.awk note.html
function sans_blancs(t) { gsub(/^[ \t]+|[ \t]+$/, "", t); return t }
# True when the declaration `prop: valeur` forces a page break.
function force(prop, valeur) {
  if (prop ~ /^page-break-(before|after)$/) return valeur ~ /^(always|left|right)/
  if (prop ~ /^break-(before|after)$/) return valeur ~ /^(page|left|right|recto|verso|always)/
  return 0
}
# True when the declaration avoids a page break `ou` (after, before, inside).
function evite(prop, valeur, ou) {
  return (prop == "page-break-" ou || prop == "break-" ou) && valeur ~ /^avoid/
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
        if (sel != ".saut + *" || prop !~ /before$/)
          printf "print style: '%s' forces a page break (%s: %s); only .saut + * may, before it\n", sel, prop, valeur
        else saut_force = 1
      }
      if (sel ~ /^h[1-6]$/ && evite(prop, valeur, "after")) garde[sel] = 1
      if (sel ~ /^h[1-6]$/ && evite(prop, valeur, "inside")) garde[sel " inside"] = 1
      if (sel == ".garde" && evite(prop, valeur, "inside")) garde["garde inside"] = 1
      if (sel == ".tete" && evite(prop, valeur, "inside")) garde["tete inside"] = 1
      if (sel == ".tete" && evite(prop, valeur, "after")) garde["tete after"] = 1
      if (sel == "center" && evite(prop, valeur, "before")) garde["center"] = 1
      if (sel == ".table_donnees caption" && evite(prop, valeur, "after")) garde["caption after"] = 1
      if (sel == ".table_donnees caption" && evite(prop, valeur, "inside")) garde["caption inside"] = 1
      if (sel == ".table_donnees tr:first-child" && evite(prop, valeur, "after")) garde["tr"] = 1
      if (sel == ".footer" && prop == "display" && valeur ~ /^none/) cache["footer"] = 1
      if (sel == ".saut" && prop == "display" && valeur ~ /^none/) cache["saut"] = 1
      if (sel == ".cleaner" && prop == "display" && valeur ~ /^none/) cache["cleaner"] = 1
      if (sel == "a[href$=\".svg\"]" && prop == "display" && valeur ~ /^none/) cache["lien"] = 1
    }
  }
}
BEGIN {
  lignes_tete = 12; lignes_bloc = 12; titres_max = 6
  dans_style = 0; style = ""; vu_style = 0; corps = 0; precedent = ""; ligne_precedent = 0
  commentaire = 0; bloc = 0; dans_bloc = 0; fin_bloc = 0; titre = 0
  tete = 0; dans_tete = 0; fin_tete = 0
}
# The paragraphs after the headings of line `titre` lead to what line NR
# starts: outside a garde block, they and the headings are one tete block
# closed on the line before (`avant`).
function tete_gardee(    n) {
  if (bloc_titre && dans_bloc && bloc == bloc_titre) return
  if (!tete_titre || tete_titre != tete || dans_tete || fin_tete != avant)
    printf "line %d: the heading of line %d and its %d paragraph(s) are not one block (class tete) closed %s: %s\n",
           NR, titre, paragraphes, "before what they lead to", texte_titre
}
dans_style {
  if ($0 ~ /<\/style>/) { dans_style = 0; next }
  style = style " " $0
  next
}
/<style[^>]*media="print"/ { dans_style = 1; vu_style = 1; next }
/<body/ { corps = 1 }
!corps { next }
/<!--\[if (gte|lt) IE 8\]>/ { commentaire = 1 }
commentaire { if ($0 ~ /<!\[endif\]-->/) commentaire = 0; next }
{
  t = sans_blancs($0)
  if (t == "") next
  if (t ~ /<div class="saut">/ && precedent ~ /<\/[hH][1-6]>$/)
    printf "line %d: a page break right after the heading of line %d: %s\n", NR, ligne_precedent, precedent
  avant = ligne_precedent; precedent = t; ligne_precedent = NR
}
# The tete blocks: numbered, and where the last one closed.
/^<div class="tete">$/ { tete++; dans_tete = 1; next }
dans_tete && /^<\/div>$/ { dans_tete = 0; fin_tete = NR; next }
# The garde blocks: numbered, and where the last one closed.
/^<div class="garde">$/ { bloc++; dans_bloc = 1; next }
dans_bloc && /^<\/div>$/ { dans_bloc = 0; fin_bloc = NR; next }
# A heading: it and the headings right after it wait for what they head, the
# last `titres_max` of a run (run[k]: line, text, block and the other lines
# before it of the k-th heading of the run; `premier`, the first that waits).
/^<[hH][1-6][ >]/ {
  niveau = substr($0, 3, 1) + 0
  if (titre && paragraphes > 0 && niveau > niveau_titre) tete_gardee()
  if (!titre || lignes > 0) { n_run = 0; lignes = 0; blocs = 0 }
  n_run++
  run_ligne[n_run] = NR; run_texte[n_run] = $0; run_bloc[n_run] = dans_bloc ? bloc : 0; run_blocs[n_run] = blocs
  run_tete[n_run] = dans_tete ? tete : 0
  premier = n_run > titres_max ? n_run - titres_max + 1 : 1
  titre = run_ligne[premier]; texte_titre = run_texte[premier]; bloc_titre = run_bloc[premier]
  tete_titre = run_tete[premier]; niveau_titre = niveau; paragraphes = 0
  next
}
# Paragraphs and notes count while nothing of a list comes after the headings.
titre && /^<li[ >]|^<p[ >]|^<span class="surlign">/ {
  if (++lignes > lignes_tete) titre = 0
  if ($0 ~ /^<li/) paragraphes = -1
  else if (paragraphes >= 0) paragraphes++
  next
}
titre && /^<\/?ul>$|^<br>$|^<div class="cleaner">/ {
  if (paragraphes > 0 && $0 ~ /^<ul>$/) tete_gardee()
  if ($0 ~ /ul>$/) paragraphes = -1
  if (++blocs - run_blocs[premier] > lignes_bloc) titre = 0
}
titre && /<object / {
  if (!bloc_titre || !dans_bloc || bloc != bloc_titre)
    printf "line %d: the drawing is not in one block with the heading of line %d: %s\n", NR, titre, texte_titre
  titre = 0
  next
}
titre && /<TABLE class='table_donnees'/ {
  if (!bloc_titre || bloc != bloc_titre || dans_bloc || fin_bloc < ligne_avant_tableau)
    printf "line %d: the table does not follow the block of the heading of line %d: %s\n", NR, titre, texte_titre
  titre = 0
  next
}
# The last line before a table but blank lines.
sans_blancs($0) != "" { ligne_avant_tableau = NR }
titre && !/^<\/?ul>$|^<br>$|^<div class="cleaner">|^<div class="saut">|^<!--|^<!\[endif\]|^ <!--|<\/object>|^ (width|height) / {
  titre = 0
}
END {
  if (!vu_style) { print "no print style (<style media=\"print\">)"; exit }
  gsub(/\/\*([^*]|\*+[^*\/])*\*+\//, " ", style)
  while (match(style, /[^{}]*\{[^}]*\}/)) {
    r = substr(style, RSTART, RLENGTH); style = substr(style, RSTART + RLENGTH)
    p = index(r, "{")
    regle(substr(r, 1, p - 1), substr(r, p + 1, length(r) - p - 1))
  }
  for (k = 1; k <= 6; k++) {
    if (!(("h" k) in garde)) printf "print style: h%d may be parted from what follows it (no page-break-after: avoid)\n", k
    if (!(("h" k " inside") in garde)) printf "print style: h%d of several lines may be cut (no page-break-inside: avoid)\n", k
  }
  if (!("garde inside" in garde)) print "print style: a .garde block may be cut (no page-break-inside: avoid)"
  if (!("tete inside" in garde)) print "print style: a .tete block may be cut (no page-break-inside: avoid)"
  if (!("tete after" in garde)) print "print style: a .tete block may be parted from what it leads to (no page-break-after: avoid)"
  if (!("center" in garde)) print "print style: a table may be parted from its heading (no page-break-before: avoid on center)"
  if (!("caption after" in garde)) print "print style: a table's caption may end a page (no page-break-after: avoid)"
  if (!("caption inside" in garde)) print "print style: a table's caption may be cut (no page-break-inside: avoid)"
  if (!("tr" in garde)) print "print style: a table's heading row may end a page (.table_donnees tr:first-child)"
  if (!("footer" in cache)) print "print style: the footer block is printed, where it may stand on a page of its own (.footer not hidden)"
  if (!saut_force) print "print style: the block after a .saut starts no page (.saut + * forces no page break before it)"
  if (!("saut" in cache)) print "print style: a .saut mark takes its own place, where it may stand alone on a page (not hidden)"
  if (!("cleaner" in cache)) print "print style: .cleaner is not hidden (display: none)"
  if (!("lien" in cache)) print "print style: the links to drawings are printed (a[href$=\".svg\"] not hidden)"
}
