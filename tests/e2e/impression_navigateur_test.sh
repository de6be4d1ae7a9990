#!/usr/bin/env bash
# Checks impression_navigateur.sh on small notes whose print is known by
# construction: each has the print style of the notes (exe/print.css) and
# a second one that sets every heading, paragraph and item of a list 10 mm
# high without margins, a table row 10 mm. The note's header (its title,
# by which the check measures the scale of the print), 10 mm high, and a
# block of text 235 mm high open the first page, whose content is 267 mm
# high (A4, 15 mm margins): what follows them has 22 mm, two lines, on that
# page.
# - "2.2." (h3) and its lead paragraph fill those 22 mm, and a deeper
#   heading "2.2.1." (h4) follows with a list: the paragraph ends page 1 and
#   "2.2.1." starts page 2. The same with a list after the paragraph: its
#   first item starts page 2. Both faults are found; in a tete block (kept
#   on one page and with what follows it) the heading and its paragraph go
#   to page 2 with what they head: no fault.
# - "3." (h2) and its paragraph, then "4." (h2, the same level): the
#   paragraph is what "3." heads, and a page may break before "4.": no
#   fault.
# - After a block of 232 mm, a heading "5." (h2) in a garde block, then a
#   table whose caption and first row fill the 35 mm left with the heading:
#   the print style keeps the table's start with the block and its first
#   row with its second, and all go to page 2 (no fault); with the rows
#   kept apart by a forced break before the second one, the heading, the
#   caption and the first row end page 1 and both faults are found.
# - A word of 120 letters in a paragraph that may not break it (the word's
#   rule of the print style undone): the page is too narrow for the line,
#   and the browser shrinks the note to two thirds of its size (its largest
#   shrink), which still cuts the word: both faults are found. In a
#   paragraph that hides what passes its width, the note keeps its size and
#   the word is cut: that fault is found. A table whose caption and cells
#   hold a word of 80 letters beside numbers (8.5 pt: 410 pt the word, 527
#   pt the page) prints whole at its size: no fault.
# Exits 77 (skipped) without chromium, pdfinfo or pdftotext.
set -u
export LC_ALL=C
here=$(cd "$(dirname "$0")" && pwd)
{ command -v chromium || command -v chromium-browser; } >/dev/null &&
  command -v pdfinfo >/dev/null && command -v pdftotext >/dev/null ||
  { echo "chromium or poppler-utils absent: skipped"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# note <file> <body> [<height>]: a note as vek writes its frame, the body in
# its content after a block of text <height> high (235 mm).
note() {
  {
    echo '<!DOCTYPE html>'
    echo '<html>'
    echo '<head>'
    echo '<meta charset="iso-8859-1">'
    echo '<style type="text/css" media="print">'
    cat "$here/../../exe/print.css"
    echo '</style>'
    echo '<style type="text/css" media="print">'
    echo 'h2, h3, h4, p, li { margin: 0; padding: 0; border: 0; height: 10mm; line-height: 10mm; }'
    echo 'ul { margin: 0; } .table_donnees { margin: 0; } caption, .table_donnees tr { height: 10mm; }'
    echo '.header { border: 0; padding: 0; } .texte h1 { height: 10mm; line-height: 10mm; }'
    echo ".remplissage { height: ${3:-235mm}; margin: 0; }"
    echo '</style>'
    echo '<title>Essai</title>'
    echo '</head>'
    echo '<body>'
    echo '  <div class="header">'
    echo '          <div class="texte">'
    echo '            <h1>Calcul VEK</h1>'
    echo '          </div>'
    echo '  </div> '
    echo "  <div class='content'> "
    echo '<p class="remplissage">Texte du debut</p>'
    printf '%s\n' "$2"
    echo '</div>  <!-- Fermeture du bloc content-->'
    echo "  <div class='footer'>"
    echo "  <TABLE class='table_footer' width=100%>"
    echo '    <TR>'
    echo '      <TD width=25%> '
    echo '        Note de calcul vek'
    echo '      </TD> '
    echo '    </TR> '
    echo '  </TABLE> '
    echo ' </div>'
    echo ' </body>'
    echo '</html>'
  } >"$tmp/$1.html"
}

titre="<h3 id='10'>2.2. Justification</h3>
<p>===&#62; Type de justification : Beton arme</p>"
sous_titre="<h4 id='11'>2.2.1. Etat limite</h4>
<ul>
<li>Situation : DURABLE</li>
<li>Nx : 0.0000</li>
</ul>"
liste="<ul>
<li>Fy : 0.0000</li>
<li>Fz : 0.0000</li>
</ul>"
tableau="<div class=\"garde\">
<h2 id='5'>5. Tableau</h2>
</div>
<center><TABLE class='table_donnees' BORDER=0>
  <CAPTION>  Contraintes </CAPTION>
  <TR ALIGN=LEFT>
    <TD>Num_Point</TD>
  </TR>
  <TR ALIGN=LEFT%s>
    <TD>11</TD>
  </TR>
  <TR ALIGN=LEFT>
    <TD>12</TD>
  </TR>
</TABLE></center>"
note titre_puis_sous_titre "$titre
$sous_titre"
note titre_puis_sous_titre_tete "<div class=\"tete\">
$titre
</div>
$sous_titre"
note titre_puis_liste "$titre
$liste"
note titre_puis_liste_tete "<div class=\"tete\">
$titre
</div>
$liste"
note titres_meme_niveau "<h2 id='3'>3. Chapitre</h2>
<p>Texte du chapitre</p>
<h2 id='4'>4. Chapitre suivant</h2>
<p>Texte suivant</p>"
note tableau "$(printf "$tableau" "")" 222mm
note tableau_coupe "$(printf "$tableau" " style='break-before: page'")" 222mm
mot=$(printf 'W%.0s' {1..120})
note mot_long "<p style='overflow-wrap: normal'>$mot</p>"
note mot_masque "<p style='overflow-wrap: normal; overflow: hidden'>$mot</p>"
mot80=${mot:0:80}
note cellules_mot_long "<center><TABLE class='table_donnees' BORDER=1>
  <CAPTION> $mot80 </CAPTION>
  <TR ALIGN=LEFT>
    <TD>$mot80</TD>
    <TD>-0.12345E+06</TD>
    <TD>Non renseigne</TD>
  </TR>
  <TR ALIGN=LEFT>
    <TD>$mot80</TD>
    <TD>0.27810</TD>
    <TD>-0.12345E+06</TD>
  </TR>
</TABLE></center>" 10mm

attendu() {
  case $1 in
    titre_puis_sous_titre)
      echo 'the heading "2.2. Justification" is on page 1 with 1 lead line(s),' \
        '"2.2.1. Etat limite" it leads to on page 2' ;;
    titre_puis_liste)
      echo 'the heading "2.2. Justification" is on page 1 with 1 lead line(s), "Fy : 0.0000" it leads to on page 2' ;;
    tableau_coupe)
      echo 'the heading "5. Tableau" is on page 1 with 0 lead line(s), "Contraintes" it leads to on page 2'
      echo 'the first row of the table "Num_Point" is on page 1, its second row on page 2' ;;
    mot_long)
      echo 'the note prints at 67 % of its size: a line of it is wider than the page'
      echo "the word \"$mot\" is 1 time(s) in the note, 0 whole on the pages" ;;
    mot_masque)
      echo "the word \"$mot\" is 1 time(s) in the note, 0 whole on the pages" ;;
  esac
}

. "$here/navigateur.sh"
echec=0
for f in titre_puis_sous_titre titre_puis_sous_titre_tete titre_puis_liste titre_puis_liste_tete titres_meme_niveau \
  tableau tableau_coupe mot_long mot_masque cellules_mot_long; do
  comparer "$f" "$(bash "$here/impression_navigateur.sh" "$tmp/$f.html")"
done
exit $echec
