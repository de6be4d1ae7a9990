# Checks where the elements of a printed note fell, from the elements that
# impression_marques.awk listed and the page of each, as the browser wrote
# it into the PDF (the named destinations listed by `pdfinfo -dests`):
# - a heading starts on the page of what follows it (but a page break, or the
#   place where a page may break after the first headings of a long run), and
#   a heading (with the headings right after it; one of the last `titres_max`
#   of a run), its lead lines (at most `lignes_tete`) and the drawing or the
#   table they lead to start on one page: the drawing, or the table's caption
#   and first cell;
# - a table's caption is on the page of its first cell;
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
function nom(i) { return (genre[i] == "D" ? "the drawing " : genre[i] == "T" ? "the table " : "") "\"" texte[i] "\"" }
END {
  for (i = 1; i <= n; i++) {
    if (genre[i] !~ /^[SK]$/ && !p(i)) { printf "%s is not in the printed note\n", nom(i); continue }
    if (genre[i] == "C" && i < n && genre[i + 1] == "T" && p(i + 1) != p(i))
      printf "the caption %s is on page %d, its table's first cell on page %d\n", nom(i), p(i), p(i + 1)
    if (genre[i] !~ /^H/) continue
    if (i < n && genre[i + 1] !~ /^[SK]$/ && p(i + 1) && p(i + 1) != p(i))
      printf "the heading %s ends page %d, %s starts page %d\n", nom(i), p(i), nom(i + 1), p(i + 1)
    # The headings right under it, then the lead lines, up to its drawing or
    # its table (a heading after lead lines heads what follows it).
    for (j = i + 1; j <= n && genre[j] ~ /^H/; j++) {}
    if (j - i > titres_max) continue
    for (lignes = 0; j <= n && genre[j] == "L" && lignes <= lignes_tete; j++) lignes++
    if (j > n || lignes > lignes_tete || (genre[j] != "D" && genre[j] != "C" && genre[j] != "T")) continue
    k = (genre[j] == "C" && j < n && genre[j + 1] == "T") ? j + 1 : j
    if (p(k) && p(k) != p(i))
      printf "the heading %s is on page %d with %d lead line(s), %s it leads to on page %d\n", nom(i), p(i), lignes,
             nom(j), p(k)
  }
  for (i = 1; i <= n && genre[i] == "S"; i++) {}
  if (i <= n && p(i) > 1) printf "the first page does not hold the start of the note (%s is on page %d)\n", nom(i), p(i)
  for (i = n; i >= 1 && genre[i] == "S"; i--) {}
  if (i >= 1 && p(i) && p(i) < pages)
    printf "the note ends on page %d (%s), the print has %d pages\n", p(i), nom(i), pages
}
