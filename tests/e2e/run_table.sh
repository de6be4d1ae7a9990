#!/usr/bin/env bash
# Runs vek on every row of a table of cases and checks each run.
#
#   run_table.sh <vek> <table folder>
#
# The folder holds modele.vek, the command file of every row with marks to
# replace, and lignes, the rows:
#   == <row name>          starts a row (its command file is modele.vek)
#   sub <MARK> <text>      every <MARK> of the command file becomes <text>
#                          (\n in it: a new line)
#   defaut <MARK> <text>   before the first row: the text of <MARK> in every
#                          row that does not sub it
#   status <n>             the exit status (default 0)
#   reels <en_d | sans_d>  the command file, its marks replaced, written again
#                          with every real written with D (en_d) or without
#                          (sans_d), as reels_en_d.pl writes it
#   ligne <file> <text>    a line of <file> (console, or a file the run writes)
#                          equal to <text>, after those checked before in it
#   absent <file> <text>   no line of <file> holds <text>
#   somme <file> <v> <r> <text>  the numbers that follow <text> on the lines of
#                          <file> that hold it sum to <v> within <r> of <v>
#                          (a relative error; <text> may hold blanks)
#   nombres <file> <r> <v1,v2,...> <text>  the numbers that follow <text> on
#                          the lines of <file> that hold it are v1, v2, ... in
#                          that order, as many, each within <r> of its own
#                          (an absolute error)
# Lines that begin with # and blank lines are skipped. Marks are replaced in
# the order given. Texts are compared byte for byte (ISO 8859-1), trailing
# blanks of the written lines removed.
set -u
export LC_ALL=C
vek=$1
table=$2
ici=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failed=0
nom=""

# The numbers that follow <text> on the lines of <file> that hold it, one a
# line (D exponents written E).
nombres_apres() {
  TEXT=$1 perl -ne 'my $k = index($_, $ENV{TEXT});
      if ($k >= 0 && substr($_, $k + length($ENV{TEXT})) =~ /^\s*([-+]?[0-9.]+(?:[EeDd][-+]?[0-9]+)?)/) {
        (my $x = $1) =~ tr/Dd/EE/; print "$x\n" }' "$2"
}

run_row() {
  [ -n "$nom" ] || return 0
  local work=$root/$nom
  mkdir -p "$work"
  cp "$table/modele.vek" "$work/cas.vek"
  local s
  for s in "${subs[@]}" "${defauts[@]}"; do
    local mark=${s%%$'\t'*} text=${s#*$'\t'}
    MARK=$mark TEXT=$text perl -0pi -e '($t = $ENV{TEXT}) =~ s/\\n/\n/g; s/\Q$ENV{MARK}\E/$t/g' "$work/cas.vek"
  done
  if [ -n "$reels" ]; then
    if ! perl "$ici/reels_en_d.pl" "--${reels/_/-}" <"$work/cas.vek" >"$work/reels.vek"; then
      echo "FAIL $nom: the command file cannot be written ${reels/_/ }"
      failed=1
      return 0
    fi
    mv "$work/reels.vek" "$work/cas.vek"
  fi
  (cd "$work" && "$vek" cas.vek </dev/null >console 2>stderr)
  local got=$?
  [ "$got" = "$status" ] || { echo "FAIL $nom: exit status $got, expected $status"; failed=1; }
  local c
  declare -A pos=()
  for c in "${checks[@]}"; do
    local kind=${c%%$'\t'*} rest=${c#*$'\t'}
    local file=${rest%%$'\t'*} text=${rest#*$'\t'}
    local path=$work/$file
    [ "$file" = console ] || path=$work/$file
    if [ ! -f "$path" ]; then echo "FAIL $nom: $file was not written"; failed=1; continue; fi
    if [ "$kind" = somme ]; then
      local v=${text%% *} reste=${text#* }
      local r=${reste%% *} quoi=${reste#* }
      local bilan
      bilan=$(nombres_apres "$quoi" "$path" | V=$v R=$r perl -ne 'BEGIN { $s = 0; $n = 0 } $s += $_; $n++;
          END { printf "%d %.7g %s", $n, $s, ($n > 0 && abs($s - $ENV{V}) <= $ENV{R} * abs($ENV{V})) ? "ok" : "non" }')
      if [ "${bilan##* }" != ok ]; then
        echo "FAIL $nom: $file: the ${bilan%% *} numbers after \"$quoi\" sum to $(echo "$bilan" | cut -d' ' -f2), expected $v within $r"
        failed=1
      fi
    elif [ "$kind" = nombres ]; then
      local r=${text%% *} reste=${text#* }
      local vs=${reste%% *} quoi=${reste#* }
      local lus
      lus=$(nombres_apres "$quoi" "$path" | paste -sd, -)
      if ! VS=$vs LUS=$lus R=$r perl -e '@v = split /,/, $ENV{VS}; @l = split /,/, $ENV{LUS};
          exit 1 if @v != @l; for $i (0 .. $#v) { exit 1 if !(abs($v[$i] - $l[$i]) <= $ENV{R}) } exit 0'; then
        echo "FAIL $nom: $file: the numbers after \"$quoi\" are $lus, expected $vs within $r"
        failed=1
      fi
    elif [ "$kind" = ligne ]; then
      local from=${pos[$file]:-0}
      local n
      n=$(TEXT=$text FROM=$from perl -ne 's/ +$//; chomp; if ($. > $ENV{FROM} && $_ eq $ENV{TEXT}) { print $.; exit }' "$path")
      if [ -z "$n" ]; then
        echo "FAIL $nom: $file: line not found after line $from: $text"
        failed=1
      else
        pos[$file]=$n
      fi
    else
      if TEXT=$text perl -ne 'BEGIN { $f = 0 } $f = 1 if index($_, $ENV{TEXT}) >= 0; END { exit !$f }' "$path"; then
        echo "FAIL $nom: $file holds: $text"
        failed=1
      fi
    fi
  done
}

subs=() checks=() status=0 defauts=() reels=""
while IFS= read -r ligne || [ -n "$ligne" ]; do
  case $ligne in
    '#'* | '') continue ;;
    '== '*) run_row; nom=${ligne#== }; subs=() checks=() status=0 reels="" ;;
    'sub '*) r=${ligne#sub }; subs+=("${r%% *}"$'\t'"${r#* }") ;;
    'defaut '*)
      [ -z "$nom" ] || { echo "FAIL: a default after the first row: $ligne"; failed=1; }
      r=${ligne#defaut }; defauts+=("${r%% *}"$'\t'"${r#* }") ;;
    'status '*) status=${ligne#status } ;;
    'reels en_d' | 'reels sans_d') reels=${ligne#reels } ;;
    'ligne '* | 'absent '* | 'somme '* | 'nombres '*)
      kind=${ligne%% *} r=${ligne#* }
      checks+=("$kind"$'\t'"${r%% *}"$'\t'"${r#* }") ;;
    *) echo "FAIL: unreadable row line: $ligne"; failed=1 ;;
  esac
done <"$table/lignes"
run_row
[ "$failed" = 0 ] && echo "table $(basename "$table"): every row passed"
exit $failed
