# Checks where the elements of a printed note fell, from the elements that
# impression_marques.awk listed and the page of each, as the browser wrote
# it into the PDF (the named destinations listed by `pdfinfo -dests`):
# - a heading starts on the page of what follows it (but a page break, or the
#   place where a page may break after one of the first headings of a long
#   run);
# - a heading (with the headings right after it; one of the last `titres_max`
#   of a run) and the start of what it heads are on one page. Its lead lines
#   are the paragraphs and notes right after the headings (at most
#   `lignes_tete`); what comes after them starts what it heads when it is a
#   list (its first item) or a heading of a deeper level than the last of
#   the run (that heading, itself kept with what it heads). A drawing or a
#   table that comes after at most `lignes_tete` lead lines, paragraphs or
#   items of lists, starts what it heads too: the drawing, or the table's
#   caption and its first two rows. Else its lead lines are what it heads,
#   and the first of them is on its page;
# - a table's caption, its first row and its second are on one page;
# - the first page holds the start of the note (its first element);
# - the last page holds the end of the note (its last element), not the
#   footer alone.
# Prints one line per fault (nothing for a sound print).
# Usage: awk -v pages=<number of pages> -f impression_pages.awk dests events
BEGIN { lignes_tete = 12; titres_max = 6 }
FILENAME == ARGV[1] {
  if ($1 ~ /^[0-9]+$/) {
    cible = $NF
    gsub(/"/, "", cible)
    page[cible] = $1
  }
  next
}
{
  n++
  genre[n] = $1
  id[n] = $2
  t = $0
  sub(/^[^ ]+ [^ ]+ ?/, "", t)
  texte[n] = t
}
function p(i) { return (id[i] in page) ? page[id[i]] : 0 }
function nom(i) {
  return (genre[i] == "D" ? "the drawing " : genre[i] ~ /^[TR]$/ ? "the table " : "") "\"" texte[i] "\""
}
function niveau(i) { return substr(genre[i], 2) + 0 }
# The element at or after i that has a place on the pages: past the openings
# of lists.
function placee(i) { while (i <= n && genre[i] == "U") i++; return i }
# The last element of a table's start from its caption or its first cell at
# i: its second row when it has one, else its first.
function debut_tableau(i) {
  if (genre[i] == "C" && i < n && genre[i + 1] == "T") i++
  return (i < n && genre[i] == "T" && genre[i + 1] == "R") ? i + 1 : i
}
function ecart(i, lignes, j, k) {
  if (p(k) && p(k) != p(i))
    printf "the heading %s is on page %d with %d lead line(s), %s it leads to on page %d\n", nom(i), p(i), lignes,
           nom(j), p(k)
}
END {
  for (i = 1; i <= n; i++) {
    if (genre[i] ~ /^[SKU]$/) continue
    if (!p(i)) { printf "%s is not in the printed note\n", nom(i); continue }
    if (genre[i] == "C" && i < n && genre[i + 1] == "T" && p(i + 1) != p(i))
      printf "the caption %s is on page %d, its table's first cell on page %d\n", nom(i), p(i), p(i + 1)
    if (genre[i] == "T" && i < n && genre[i + 1] == "R" && p(i + 1) != p(i))
      printf "the first row of %s is on page %d, its second row on page %d\n", nom(i), p(i), p(i + 1)
    if (genre[i] !~ /^H/) continue
    k = placee(i + 1)
    if (k <= n && genre[k] !~ /^[SK]$/ && p(k) && p(k) != p(i))
      printf "the heading %s ends page %d, %s starts page %d\n", nom(i), p(i), nom(k), p(k)
    # The headings right under it, then its lead lines.
    for (j = i + 1; j <= n && genre[j] ~ /^H/; j++) {}
    if (j - i > titres_max) continue
    dernier = j - 1
    for (lignes = 0; j <= n && genre[j] == "L" && lignes <= lignes_tete; j++) lignes++
    if (lignes > lignes_tete) continue
    # After them, a list or a deeper heading.
    if (lignes > 0 && j <= n && (genre[j] == "U" || (genre[j] ~ /^H/ && niveau(j) > niveau(dernier)))) {
      k = placee(j)
      ecart(i, lignes, k, k)
      continue
    }
    # Or, after lead lines and items of lists, a drawing or a table.
    for (; j <= n && genre[j] ~ /^[LIU]$/ && lignes <= lignes_tete; j++) if (genre[j] != "U") lignes++
    if (j > n || lignes > lignes_tete || (genre[j] != "D" && genre[j] != "C" && genre[j] != "T")) continue
    ecart(i, lignes, j, debut_tableau(j))
  }
  for (i = 1; i <= n && genre[i] ~ /^[SU]$/; i++) {}
  if (i <= n && p(i) > 1) printf "the first page does not hold the start of the note (%s is on page %d)\n", nom(i), p(i)
  for (i = n; i >= 1 && genre[i] ~ /^[SU]$/; i--) {}
  if (i >= 1 && p(i) && p(i) < pages)
    printf "the note ends on page %d (%s), the print has %d pages\n", p(i), nom(i), pages
}
