#!/usr/bin/env bash
# Checks the numbers that the README's section "## The example" gives against
# a run of the example through the real vek.
#
# The section ends with an HTML comment that lists every number of its text,
# one line each, in three fields separated by " | ":
#
#   <number> | <words of the section holding it> | <where it comes from>
#
# The words must be found in the section's text (blanks and line ends
# counting as one blank), and must hold the number (written with digits, or
# from 1 to 10 as an English word). Where it comes from is one of:
#
#   note <heading> <k> <start>  the k-th number after <start> on the first line
#                               of the text note's <heading> (its sub-headings
#                               included) that begins, after its blanks, with <start>
#   compte <heading> <words>    the count of the lines of <heading> that hold <words>
#   titre <heading> <words>     the text note has the heading <heading>, holding <words>
#   donnee                      not from the run (the command file, vek's own
#                               factors, a reference, a rule): <number> is "-"
#
# A number of the note matches the README's when it rounds to it at the
# README's decimals. Words holding "a x b + c x d = e" are also checked by
# their arithmetic, rounded the same way. Every number of the section's text
# (digits not glued to a letter, as in E1 or C30) must lie in the words of
# some line, so that none goes unchecked. Each failure names the README's
# number and what the run gives.
#
# Usage: run_readme_example.sh <vek> <README.md> <example.vek> [<failures expected>]
set -u
export LC_ALL=C
vek=$1
readme=$2
exemple=$3
attendu=${4:-}
[[ $vek == */* ]] && vek=$(realpath "$vek")

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# The section: its text (outside the comment) and the lines of its comment.
awk -v texte="$root/texte" -v lignes="$root/lignes" '
  /^## / { dedans = ($0 == "## The example"); next }
  !dedans { next }
  /^<!--/ { commentaire = 1; next }
  commentaire && /-->/ { commentaire = 0; next }
  commentaire { if (index($0, " | ")) print > lignes; next }
  { print > texte }
' "$readme"
if [ ! -s "$root/texte" ] || [ ! -s "$root/lignes" ]; then
  echo "FAIL: $(basename "$readme") has no section \"## The example\" ending with its list of numbers"
  exit 1
fi

cp "$exemple" "$root/exemple.vek"
(cd "$root" && "$vek" exemple.vek </dev/null >console 2>&1)
statut=$?
if [ "$statut" -ne 0 ] || [ ! -f "$root/exemple.txt" ]; then
  echo "FAIL: the example ran with exit status $statut"
  tail -n 20 "$root/console" | sed 's/^/    /'
  exit 1
fi

awk -v lignes="$root/lignes" -v note="$root/exemple.txt" '
  function normal(s) { gsub(/[ \t]+/, " ", s); sub(/^ /, "", s); sub(/ $/, "", s); return s }
  function decimales(n) { return index(n, ".") ? length(n) - index(n, ".") : 0 }
  # True when v, rounded at the decimals of the number written r, gives r.
  function arrondi_egal(v, r) { return v - r <= 0.5 * 10 ^ -decimales(r) * (1 + 1e-9) && r - v <= 0.5 * 10 ^ -decimales(r) * (1 + 1e-9) }
  # The numbers of a README text, in order, in t[1..]; their count.
  function nombres_texte(s, t,    n, p, m) {
    n = 0; s = " " s " "
    while (match(s, /[^A-Za-z0-9_.\/][0-9]+(\.[0-9]+)?[^A-Za-z0-9_]/)) {
      t[++n] = substr(s, RSTART + 1, RLENGTH - 2)
      s = substr(s, RSTART + RLENGTH - 1)
    }
    return n
  }
  # The numbers of a note text (signed, with exponents), in order; their count.
  function nombres_note(s, t,    n, m) {
    n = 0; s = " " s
    while (match(s, /[^A-Za-z0-9_.][-+]?[0-9]+(\.[0-9]*)?([EeDd][-+]?[0-9]+)?/)) {
      m = substr(s, RSTART + 1, RLENGTH - 1); sub(/[Dd]/, "E", m)
      t[++n] = m
      s = substr(s, RSTART + RLENGTH)
    }
    return n
  }
  function echec(message) { print "FAIL: " message; echecs++ }
  # The lines of heading h in the note, from its own line to the next heading outside it.
  function lignes_titre(h, l,    i, n, dans) {
    n = 0; dans = 0
    for (i = 1; i <= nb_note; i++) {
      if (num_titre[i] != "") dans = (num_titre[i] == h || index(num_titre[i], h ".") == 1)
      if (dans) l[++n] = ligne_note[i]
    }
    return n
  }
  BEGIN {
    split("one two three four five six seven eight nine ten", mots, " ")
    while ((getline l < note) > 0) {
      ligne_note[++nb_note] = l
      num_titre[nb_note] = ""
      if (match(l, /^ *([0-9]+\.)+ /)) { h = normal(substr(l, RSTART, RLENGTH)); sub(/\.$/, "", h); num_titre[nb_note] = h }
    }
  }
  { texte = texte " " $0 }
  END {
    texte = normal(texte)
    while ((getline l < lignes) > 0) {
      nb = split(l, champ, / \| /)
      if (nb != 3) { echec("README list line \"" l "\" does not have three fields"); continue }
      n = normal(champ[1]); mots_readme = normal(champ[2]); nb_ou = split(normal(champ[3]), ou, " ")
      quoi = "README " n " (\"" mots_readme "\")"
      if (!index(texte, mots_readme)) { echec("README words \"" mots_readme "\" not found in the section"); continue }
      k = nombres_texte(mots_readme, t)
      for (i = 1; i <= k; i++) couvert[t[i]] = 1
      if (ou[1] == "donnee") { if (n != "-") echec(quoi ": a number not from the run is written \"-\""); continue }
      tenu = (n in mots) && match(" " mots_readme " ", "[^A-Za-z]" mots[n] "[^A-Za-z]")
      for (i = 1; i <= k; i++) if (t[i] == n) tenu = 1
      if (!tenu) { echec(quoi ": the words do not hold the number"); continue }
      # A sum of products written "a x b + c x d = e".
      if (match(mots_readme, /[0-9.]+( [x+] [0-9.]+)+ = [0-9.]+/)) {
        calcul = substr(mots_readme, RSTART, RLENGTH); split(calcul, c, " ")
        somme = 0; produit = c[1]
        for (i = 2; c[i] != "="; i += 2) {
          if (c[i] == "x") produit *= c[i + 1]; else { somme += produit; produit = c[i + 1] }
        }
        somme += produit
        if (!arrondi_egal(somme, c[i + 1])) echec("README " c[i + 1] ": " calcul " gives " somme)
      }
      if (ou[1] == "titre" || ou[1] == "compte") {
        attendu = ou[3]; for (i = 4; i <= nb_ou; i++) attendu = attendu " " ou[i]
      }
      if (ou[1] == "titre") {
        trouve = 0
        for (i = 1; i <= nb_note; i++) if (num_titre[i] == ou[2] && index(ligne_note[i], attendu)) trouve = 1
        if (!trouve) echec(quoi ": the note has no heading " ou[2] " holding \"" attendu "\"")
      } else if (ou[1] == "compte") {
        m = lignes_titre(ou[2], lt); compte = 0
        for (i = 1; i <= m; i++) if (index(lt[i], attendu)) compte++
        if (m == 0) echec(quoi ": the note has no heading " ou[2])
        else if (compte != n) echec(quoi ": the note has " compte " lines holding \"" attendu "\" under " ou[2])
      } else if (ou[1] == "note") {
        debut = ou[4]; for (i = 5; i <= nb_ou; i++) debut = debut " " ou[i]
        m = lignes_titre(ou[2], lt); trouve = ""
        for (i = 1; i <= m && trouve == ""; i++) {
          x = lt[i]; sub(/^ +/, "", x)
          if (index(x, debut) == 1) trouve = x
        }
        if (m == 0) echec(quoi ": the note has no heading " ou[2])
        else if (trouve == "") echec(quoi ": no line of the note under " ou[2] " begins with \"" debut "\"")
        else if (nombres_note(substr(trouve, length(debut) + 1), tn) < ou[3]) echec(quoi ": the line \"" trouve "\" under " ou[2] " has no number " ou[3])
        else if (!arrondi_egal(tn[ou[3]] + 0, n)) echec(quoi ": the note prints " tn[ou[3]] " under " ou[2] " (\"" normal(trouve) "\")")
      } else {
        echec(quoi ": unknown origin \"" ou[1] "\"")
      }
    }
    k = nombres_texte(texte, t)
    for (i = 1; i <= k; i++) if (!(t[i] in couvert)) { echec("README " t[i] ": a number of the section that its list does not give"); couvert[t[i]] = 1 }
    exit echecs > 0
  }
' "$root/texte" >"$root/echecs"
statut=$?

# With a file of the failures expected, the checks themselves are checked:
# they must fail with exactly those lines.
if [ -n "$attendu" ]; then
  diff -u "$attendu" "$root/echecs" >"$root/diff"
  if [ $? -ne 0 ] || [ "$statut" -eq 0 ]; then
    echo "FAIL: the checks do not give the failures of $(basename "$attendu") (- expected, + given):"
    tail -n +3 "$root/diff"
    exit 1
  fi
  exit 0
fi
cat "$root/echecs"
exit $statut
