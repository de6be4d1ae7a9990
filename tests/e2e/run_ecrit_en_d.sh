#!/usr/bin/env bash
# Runs vek on command files as they are written, with every real written with
# D and with every real written without D (reels_en_d.pl), and checks that
# every writing gets the verdict of the file with D.
#
#   run_ecrit_en_d.sh <vek> <case folder>     an end-to-end case (run_case.sh)
#   run_ecrit_en_d.sh <vek> <table folder>    every row of a table (run_table.sh)
#   run_ecrit_en_d.sh <vek> <reference.md>    every ```vek example of a reference
#
# Each writing of a command file (its .vek files) runs in a fresh directory,
# with the same arguments, side files and standard input from /dev/null: the
# file with D, and the file as written and the file without D where they are
# other files. Each must give the exit status, the standard error and the
# console of the file with D. The console holds every command error and
# warning (the .err file holds the same ones) besides the echo of the lines
# read; the texts are compared with their reals in one writing
# (reels_en_d.pl --texte), so that the echo of a line and a term quoted in a
# message read the same from every file. Left out are the warning that a
# section was read in single precision, which the file with D does not give,
# and the efforts at which a check runs ("===> Efforts N : ..."), values
# computed on the numbers as read that decide nothing. A file without a real
# is not run. A few cases and rows, about how a number is written, are
# compared on their exit status alone, or without the lines that print such
# a number, or not run (below, each with its reason). A row of a table whose
# command file is that of a row before it (the table runs it in another
# writing: run_table.sh, reels) is compared once.
set -u
export LC_ALL=C
vek=$1
cible=$2
[[ $vek == */* ]] && vek=$(realpath "$vek")
ici=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# The warning of a section read in single precision, whole.
precision='^ *Attention : section .* : coordonnees lues en simple precision au pas de [^ ]* m pour une taille de [^ ]* m ; ecrivez-les avec D \(1\.5D0 et non 1\.5\) pour garder les chiffres de ses caracteristiques *$'

# The efforts at which a check runs.
efforts='^  ===> Efforts N : '

# Cases about how a number is written: not run, compared on their exit
# status alone, or compared without the lines that match an expression; each
# with its reason.
declare -A exclus=(
  [boucle_corps_4997_termes]="a loop body at the limit of the characters a body holds, which each D lengthens"
  [boucle_corps_4998_termes]="a loop body at the limit of the characters a body holds, which each D lengthens"
  [sect_caracteristiques_loin_origine]="a rectangle of 0.3 m at 1E9, where singles are 64 m apart: read without D it has no area and is refused"
)
declare -A statut_seul=(
  [expression_depassement_message_entier]="a product beyond the range of singles but not of doubles: refused as it is computed as written, by the command with D"
)
declare -A omises=(
  [cisa_effort_hors_limites]="^ *- TERME LU : "
)
declare -A raison_omises=(
  [cisa_effort_hors_limites]="the value refused is printed as it is read, its factor 1E22 in single precision without D"
)

# Rows of tables about how a number is written, not run: a pattern of
# "<table>/<row>" and its reason.
declare -A lignes_exclues=(
  ['^(bornes_paires_formes/.*|bornes_paires_materiaux/tens)_1E-25_fois_1E-25$']="a value written as the product 1E-25*1E-25, 0 in single precision and 1E-50 in double: refused without D as it is read, a value above 0 with D"
  ['^bornes_ecrites_sections/dist_80_lu_0\.5(_D)?$']="a distance between layers written as a difference of numbers 1E10 apart, 80 mm as written: read 0.5 mm without D, within its bound, and computed so, the two layers' bars meeting, 80 mm apart with D"
  ['^inerties_egales_ecrites/loin_D$']="a turned rectangle and an equal-leg angle written with D 1E5 m from the origin: without D their points are read as singles, 6.1E-5 m apart at 1000 and 7.8E-3 m at 1E5, the rectangle no longer a rectangle and the angle's legs unequal, their inertias apart by far more than rounding: sections with principal axes of their own"
)

# Rows of tables compared without the lines that match an expression: a
# pattern of "<table>/<row>", the expression and its reason.
declare -A lignes_omises=(
  ['^boucle_valeur_variable/']="^ *MESSAGE> VARIABLE "
)
declare -A raison_lignes_omises=(
  ['^boucle_valeur_variable/']="the value of a loop variable in an error report, written as the reader holds it: a value computed in single precision with 7 digits, in double precision with 14"
)

ecarts=0 compares=0 sans_reel=0

# The longest a run may take, in seconds, for a case with limite_temps
# (run_case.sh): a run stopped then is a failure, whatever the other writings do.
temps=""
# Runs vek in $1/run on arguments $2..., with $1/exe beside it when there is
# one, and leaves console, stderr and status in $1.
executer() {
  local dir=$1
  shift
  local comme=("$vek")
  [ -n "$temps" ] && comme=(timeout "$temps" "$vek")
  (cd "$dir/run" && "${comme[@]}" "$@" </dev/null >"$dir/console" 2>"$dir/stderr")
  local status=$?
  echo $status >"$dir/status"
  if [ -n "$temps" ] && [ $status = 124 ]; then
    echo "FAIL: vek ran for more than $temps s in $(basename "$dir")"
    trop_long=1
  fi
}
trop_long=0

# What the run in $1 says, its reals in one writing; $2: the writing of its
# file ("en_d" keeps the single-precision warning); $3: "statut" keeps the
# exit status alone, an expression leaves out the lines it matches.
verdict() {
  local dir=$1 tel=$2 quoi=$3
  echo "status $(cat "$dir/status")"
  [ "$quoi" = statut ] && return
  if [ "$tel" = en_d ]; then
    cat "$dir/console"
  else
    grep -Ev -- "$precision" "$dir/console"
  fi | grep -Ev -- "$efforts" | if [ -n "$quoi" ]; then grep -Ev -- "$quoi"; else cat; fi | perl "$ici/reels_en_d.pl" --texte | sed 's/ *$//; s/^/console: /'
  perl "$ici/reels_en_d.pl" --texte <"$dir/stderr" | sed 's/ *$//; s/^/stderr: /'
}

# Compares the runs of the files prepared in $root/prepare (run/ and maybe
# exe/): $1 the name shown, $2 what is compared ("" all, "statut", or an
# expression of the console lines left out), $3... the arguments of vek.
comparer() {
  local nom=$1 quoi=$2
  shift 2
  local cas=$root/cas
  rm -rf "$cas".*
  mv "$root/prepare" "$cas.ecrit"
  cp -R "$cas.ecrit" "$cas.en_d"
  cp -R "$cas.ecrit" "$cas.sans_d"
  local f tel out
  local -A autre=([en_d]=0 [sans_d]=0)
  while IFS= read -r -d '' f; do
    for tel in en_d sans_d; do
      if ! out=$(perl "$ici/reels_en_d.pl" "--${tel/_/-}" <"$cas.ecrit/$f" 2>&1 >"$cas.$tel/$f"); then
        echo "FAIL $nom: ${f#run/} cannot be written ${tel/_/ }: $out"
        ecarts=$((ecarts + 1))
        return
      fi
      cmp -s "$cas.$tel/$f" "$cas.ecrit/$f" || autre[$tel]=1
    done
  done < <(cd "$cas.ecrit" && find run -type f -name '*.vek' -print0)
  if [ "${autre[en_d]}${autre[sans_d]}" = 00 ]; then
    sans_reel=$((sans_reel + 1))
    return
  fi
  executer "$cas.en_d" "$@"
  # The file as written unless it is written with D, and the file without D
  # unless it is the file as written, against the file with D.
  local ecart=0 n
  for tel in ecrit sans_d; do
    [ $tel = ecrit ] && [ "${autre[en_d]}" = 0 ] && continue
    [ $tel = sans_d ] && [ "${autre[sans_d]}" = 0 ] && continue
    executer "$cas.$tel" "$@"
    if ! diff <(verdict "$cas.$tel" "$tel" "$quoi") <(verdict "$cas.en_d" en_d "$quoi") >"$cas.diff"; then
      [ $tel = ecrit ] && tel="as written" || tel="without D"
      echo "FAIL $nom: another verdict $tel than with D (< $tel, > with D):"
      grep '^[<>]' "$cas.diff" | head -n 40
      n=$(grep -c '^[<>]' "$cas.diff")
      [ "$n" -le 40 ] || echo "... and $((n - 40)) lines more"
      ecart=1
    fi
  done
  [ $ecart = 1 ] && ecarts=$((ecarts + 1)) || compares=$((compares + 1))
}

nouveau() { rm -rf "$root/prepare"; mkdir -p "$root/prepare/run"; }

if [ -f "$cible/lignes" ] && [ -f "$cible/modele.vek" ]; then
  # A table: each row's command file is the model with the row's marks replaced.
  table=$(basename "$cible")
  nom="" subs=() defauts=()
  declare -A deja=()
  ligne_table() {
    [ -n "$nom" ] || return 0
    local motif
    for motif in "${!lignes_exclues[@]}"; do
      if [[ $table/$nom =~ $motif ]]; then
        echo "$table: $nom: not compared: ${lignes_exclues[$motif]}"
        return 0
      fi
    done
    local quoi=""
    for motif in "${!lignes_omises[@]}"; do
      if [[ $table/$nom =~ $motif ]]; then
        echo "$table: $nom: compared without the lines matching \"${lignes_omises[$motif]}\": ${raison_lignes_omises[$motif]}"
        quoi=${lignes_omises[$motif]}
      fi
    done
    nouveau
    cp "$cible/modele.vek" "$root/prepare/run/cas.vek"
    local s
    for s in "${subs[@]}" "${defauts[@]}"; do
      MARK=${s%%$'\t'*} TEXT=${s#*$'\t'} perl -0pi -e '($t = $ENV{TEXT}) =~ s/\\n/\n/g; s/\Q$ENV{MARK}\E/$t/g' \
        "$root/prepare/run/cas.vek"
    done
    # A row whose command file is that of a row before it (a row the table
    # runs in another writing of its reals) is compared once.
    local empreinte
    empreinte=$(sha256sum <"$root/prepare/run/cas.vek")
    if [ -n "${deja[$empreinte]:-}" ]; then
      echo "$table: $nom: compared as ${deja[$empreinte]}, the same command file"
      return 0
    fi
    deja[$empreinte]=$nom
    comparer "$table: $nom" "$quoi" cas.vek
  }
  while IFS= read -r ligne || [ -n "$ligne" ]; do
    case $ligne in
      '== '*) ligne_table; nom=${ligne#== } subs=() ;;
      'sub '*) r=${ligne#sub }; subs+=("${r%% *}"$'\t'"${r#* }") ;;
      'defaut '*) r=${ligne#defaut }; defauts+=("${r%% *}"$'\t'"${r#* }") ;;
    esac
  done <"$cible/lignes"
  ligne_table
elif [ -f "$cible" ]; then
  # A reference: example k is the k-th block fenced as ```vek.
  awk -v dir="$root" '
    BEGIN { printf "" > (dir "/lignes") }
    /^```/ {
      if (dedans) { dedans = 0; close(fichier); next }
      if (autre) { autre = 0; next }
      if ($0 == "```vek") { n++; dedans = 1; fichier = dir "/" n ".vek"; ligne[n] = NR; printf "" > fichier; next }
      autre = 1; next
    }
    dedans { print > fichier }
    END { for (k = 1; k <= n; k++) print ligne[k] > (dir "/lignes") }
  ' "$cible"
  k=0
  while IFS= read -r l; do
    k=$((k + 1))
    nouveau
    mv "$root/$k.vek" "$root/prepare/run/exemple.vek"
    comparer "example $k (line $l of $(basename "$cible"))" "" exemple.vek
  done <"$root/lignes"
else
  # A case, set up as run_case.sh sets it up.
  nom=$(basename "$cible")
  if [ -n "${exclus[$nom]:-}" ]; then
    echo "$nom: not compared: ${exclus[$nom]}"
    exit 0
  fi
  if [ -f "$cible/commande_de" ]; then
    echo "$nom: not compared: it runs the command file of $(cat "$cible/commande_de"), compared with that case"
    exit 0
  fi
  [ -f "$cible/limite_temps" ] && temps=$(grep -v '^$' "$cible/limite_temps")
  nouveau
  cp "$cible"/*.vek "$root/prepare/run"/ 2>/dev/null
  [ -d "$cible/files" ] && cp -R "$cible/files/." "$root/prepare/run"/
  [ -d "$cible/exe" ] && cp -R "$cible/exe" "$root/prepare/exe"
  [ -f "$cible/avec_exe" ] && cp -R "$ici/../../exe" "$root/prepare/exe"
  args=()
  if [ -f "$cible/args" ]; then
    while IFS= read -r l || [ -n "$l" ]; do args+=("$l"); done <"$cible/args"
  else
    for f in "$cible"/*.vek; do args+=("$(basename "$f")"); done
  fi
  quoi=""
  if [ -n "${statut_seul[$nom]:-}" ]; then
    echo "$nom: exit status compared alone: ${statut_seul[$nom]}"
    quoi=statut
  elif [ -n "${omises[$nom]:-}" ]; then
    echo "$nom: compared without the lines matching \"${omises[$nom]}\": ${raison_omises[$nom]}"
    quoi=${omises[$nom]}
  fi
  comparer "$nom" "$quoi" "${args[@]}"
fi

echo "$(basename "$cible"): $compares compared, $sans_reel without a real, $ecarts with another verdict"
[ $ecarts -eq 0 ] && [ $trop_long -eq 0 ]
