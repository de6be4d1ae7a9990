# Lists the words that the print of an HTML note shows, one per line, in
# the order of the note: the texts of its header and of its body (up to the
# closing of the note's content), less what the print style hides (the
# lines of old browsers' conditional comments, the texts of the links to
# drawings); each tag taken out as a blank, the character references
# written as their Latin-1 characters, the words parted at blanks (the
# no-break space included).
# Usage: awk -f impression_mots.awk note.html
BEGIN { corps = 0; commentaire = 0; lien = 0; balise = 0 }
# The text of line `l` without its tags, a tag that the line leaves open
# going on in the next one.
function sans_balises(l,    r, p) {
  r = ""
  while (l != "") {
    if (balise) {
      p = index(l, ">")
      if (!p) return r
      l = substr(l, p + 1); balise = 0; r = r " "
    } else {
      p = index(l, "<")
      if (!p) return r l
      r = r substr(l, 1, p - 1); l = substr(l, p + 1); balise = 1
    }
  }
  return r
}
# Line `l` with its character references written as the characters.
function references(l,    r, n) {
  r = ""
  while (match(l, /&#[0-9]+;/)) {
    n = substr(l, RSTART + 2, RLENGTH - 3) + 0
    r = r substr(l, 1, RSTART - 1) sprintf("%c", n)
    l = substr(l, RSTART + RLENGTH)
  }
  l = r l
  gsub(/&nbsp;/, " ", l); gsub(/&lt;/, "<", l); gsub(/&gt;/, ">", l); gsub(/&quot;/, "\"", l)
  gsub(/&amp;/, "\\&", l)
  return l
}
/<body/ { corps = 1 }
/Fermeture du bloc content/ { corps = 0 }
!corps { next }
# A conditional comment: its lines are for old browsers, but those of a
# comment that the others read past (its opening ends with "<!-->").
commentaire { if ($0 ~ /<!\[endif\]-->/) commentaire = 0; next }
/<!--\[if / { if ($0 !~ /<!-->[ \t]*$/ && $0 !~ /<!\[endif\]-->/) commentaire = 1; next }
/<!--<!\[endif\]-->/ { next }
# A link to a drawing, which the print hides.
lien { if ($0 ~ /<\/a>/) lien = 0; next }
/^<a href=.[^ ]*\.svg.>$/ { lien = 1; next }
{
  t = references(sans_balises($0))
  gsub(/\240/, " ", t)
  n = split(t, mots, /[ \t\r\f]+/)
  for (i = 1; i <= n; i++) if (mots[i] != "") print mots[i]
}
