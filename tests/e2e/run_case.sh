#!/usr/bin/env bash
# Runs vek on one end-to-end case and compares what it wrote with the case's
# expected texts.
#
# A case folder holds:
#   <name>.vek         the command file (exactly one)
#   commande_de        optional, in place of the command file: the name of another case
#                      whose command file and files/ this case runs (with its own setting)
#   args               optional: the command-line arguments, one per line
#                      (default: the command file's name)
#   files/             optional: copied into the working directory (the files an earlier run
#                      left there: cas.txt, Svg_cas/S1.svg)
#   liens              optional: symbolic links made in the working directory before the
#                      folders below, one per line as "<name> -> <target>" (cas.txt ->
#                      /dev/full: a file whose writes fail as on a full disk); the folder
#                      of a name is made (Svg_cas/S1_D.svg -> /dev/full)
#   limite_taille      optional: the largest size of a file vek may write, in blocks of
#                      1024 bytes (ulimit -f); the signal the system sends past it is
#                      left as it is, for vek to ignore
#   liens_durs         optional: hard links made in the working directory after the files
#                      above, one per line as "<name> -> <file>" (cas.err -> cas.tra: one
#                      file under two names)
#   non_inscriptible   optional: folders of the working directory, one per line, that the
#                      run cannot write in, as a folder left by another user: each is made
#                      with a file "garde" in it (so that the run cannot remove it), or
#                      empty when its line ends with " vide" ("Svg_cas vide"), and
#                      made read-only; when the runner is root, which writes through
#                      permissions, the folders are root's and vek runs as the user nobody
#                      (65534) in a working directory of that user (from a copy beside it,
#                      as nobody may not reach the build's folder)
#   autrui             optional: names of the working directory, one per line, that belong
#                      to another user, as non_inscriptible's folders: the run is the user
#                      nobody, the other user root. A folder whose line ends with " collant"
#                      ("Svg_cas collant") is made when missing and shared by all as /tmp is
#                      (mode 1777, sticky: an entry in it may be removed by its owner and the
#                      folder's alone). The case needs two users: where the runner is not
#                      root, it is skipped (status 77)
#   attributs          optional: flags of the file system set on names of the working
#                      directory just before the run, one per line as "<name> <flags>", the
#                      flags as chattr takes them ("Svg_cas/M.svg +i": immutable; "Svg_cas +a":
#                      append-only), and taken off again before the working directory is
#                      removed. Where they cannot be set (a file system that keeps none, a
#                      runner without the right, which root has), the case is skipped
#                      (status 77)
#   montages           optional: folders or files of the working directory mounted onto
#                      others of it (bind mounts) for the run alone, one per line as
#                      "<source> -> <place>" (ailleurs -> Svg_cas/m), in a mount namespace of
#                      the run's own; a place that does not exist is made (a folder for a
#                      folder, an empty file for a file). Where the runner may not make such a
#                      namespace (root may, where the system lets it), the case is skipped
#                      (status 77)
#   tubes              optional: names of FIFOs made in the working directory, one per
#                      line, that nothing writes to; vek must not wait on them (it is
#                      stopped after 30 s, a failure)
#   limite_temps       optional: the longest the run may take, in seconds (the run is
#                      stopped then, a failure): a case whose run must end on its own
#   console_lue        optional: the number of lines of standard output that its reader
#                      reads before it goes away (as `vek cas.vek | head -n 1`); 0: the
#                      reader is gone before vek starts. The pipe holds 4096 bytes, so that
#                      a run that writes more than that beyond those lines writes to a pipe
#                      without a reader. expected/console is then what the reader read
#   flux_fermes        optional: the standard streams closed when vek starts, as their
#                      numbers on one line ("0 1 2": `vek cas.vek <&- >&- 2>&-`); the console
#                      and standard error of the run are then empty
#   exe/               optional: copied to ../exe beside the working directory
#   avec_exe           optional marker: the program's own exe/ is copied there instead
#   expected/status    the exit status (default 0)
#   expected/console   standard output, whole;   expected/console.lines: lines that must appear in order
#   expected/stderr    standard error, whole;    expected/stderr.lines
#   expected/<file>    any file the run writes, whole; expected/<file>.lines: lines in order;
#                      expected/<file>.absent: lines that must not appear; <file> may
#                      lie in a sub-folder, as the run writes it (Svg_cas/Loi_11006.svg)
#   expected/<file>.fin         the last lines of a file, exactly
#   expected/<file>.taille_max  the largest size of a file, in bytes
#   expected/<file>.coupe  (empty) the run is stopped while it writes <file>, which ends
#                      where the system stopped it: not checked as sound HTML or XML
#   expected/absent    names of files the run must not write, one per line
#   expected/<dir>.liste  the names of the files the run wrote in <dir>, exactly, one per
#                      line in byte order (Svg_cas.liste: the drawings of the run)
#
# The run happens in a fresh temporary directory with standard input from
# /dev/null. Differences are shown with trailing blanks as "·" and tabs as "→".
# Every file that a link of an HTML note names (an embedded drawing, a link to
# a drawing) must be one the run wrote, the link read as a browser reads it
# (its references, then its percent escapes, decoded).
# Standard output and standard error must hold no line ending with a blank.
# When xmllint is installed, every .svg file the run writes must parse as XML, and
# every .html file must parse as HTML without a single error or warning. Every
# .svg file must pass cadre_svg.awk: a view box equal to its declared size,
# every number of its attributes finite and written in full (never asterisks),
# everything drawn inside that size, and every text of a size that prints at
# 7 pt or more as the print style exe/print.css scales the drawing. Every
# .html file must pass
# impression_html.awk: in print, a page break comes before a heading, never
# between a heading and what it heads. Where chromium, pdfinfo and pdftotext
# are installed, the .html files of a case holding a file "impression" (of
# every case with VEK_IMPRESSION=tous in the environment) are also printed on
# A4 by the browser and must pass impression_navigateur.sh: each heading with
# its lead lines and the start of what it heads on one page, the start of the
# note on the first page, no page holding only its footer, the note at its
# size with every word of it whole on the pages, no link text of a drawing
# on paper; where chromium is installed, the drawings of the same
# cases, and those of a case holding a file "dessins_navigateur" (whose note
# is not printed), are laid out in it and must pass textes_navigateur.sh:
# every text, as the browser measures it, prints at 7 pt or more and
# overlaps no other. Where chromium is installed, the .html files of a case
# holding a file "ecran" are shown on screen in windows of the widths its
# first line lists and must pass ecran_navigateur.sh: no text of a heading,
# a paragraph, a list, a caption or a cell passes its box or the window.
set -u
export LC_ALL=C
vek=$1
[[ $vek == */* ]] && vek=$(realpath "$vek")
case_dir=$2

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
work=$root/run
mkdir -p "$work"
source_dir=$case_dir
[ -f "$case_dir/commande_de" ] && source_dir=$(dirname "$case_dir")/$(tr -d ' \n' <"$case_dir/commande_de")
cp "$source_dir"/*.vek "$work"/ 2>/dev/null
[ -d "$source_dir/files" ] && cp -R "$source_dir/files/." "$work"/
[ -d "$case_dir/files" ] && [ "$source_dir" != "$case_dir" ] && cp -R "$case_dir/files/." "$work"/
[ -d "$case_dir/exe" ] && cp -R "$case_dir/exe" "$root/exe"
[ -f "$case_dir/avec_exe" ] && cp -R "$(dirname "$0")/../../exe" "$root/exe"

args=()
if [ -f "$case_dir/args" ]; then
  while IFS= read -r line || [ -n "$line" ]; do args+=("$line"); done <"$case_dir/args"
else
  for f in "$source_dir"/*.vek; do args+=("$(basename "$f")"); done
fi

lignes_de() { [ -f "$1" ] && grep -v '^$' "$1"; }
comme=()
mapfile -t liens < <(lignes_de "$case_dir/liens")
for l in "${liens[@]}"; do
  mkdir -p "$(dirname "$work/${l%% -> *}")"
  ln -s "${l#* -> }" "$work/${l%% -> *}"
done
mapfile -t liens_durs < <(lignes_de "$case_dir/liens_durs")
for l in "${liens_durs[@]}"; do ln "$work/${l#* -> }" "$work/${l%% -> *}"; done
mapfile -t lignes_proteges < <(lignes_de "$case_dir/non_inscriptible")
proteges=()
for l in "${lignes_proteges[@]}"; do
  d=${l% vide}
  proteges+=("$d")
  mkdir -p "$work/$d"
  [ "$d" = "$l" ] && : >"$work/$d/garde"
  chmod 555 "$work/$d"
done
mapfile -t lignes_autrui < <(lignes_de "$case_dir/autrui")
autrui=()
for l in "${lignes_autrui[@]}"; do
  d=${l% collant}
  autrui+=("$d")
  [ "$d" = "$l" ] || { mkdir -p "$work/$d" && chmod 1777 "$work/$d"; }
done
if [ ${#autrui[@]} -gt 0 ] && [ "$(id -u)" != 0 ]; then
  echo "SKIP: the case needs the files of two users, which only root can make: run it as root"
  exit 77
fi
if [ $((${#proteges[@]} + ${#autrui[@]})) -gt 0 ] && [ "$(id -u)" = 0 ]; then
  chmod 711 "$root"
  cp "$vek" "$root/vek"
  vek=../vek
  chown -R 65534:65534 "$work"
  for d in "${proteges[@]}"; do chown -R 0:0 "$work/$d"; done
  for f in "${autrui[@]}"; do chown -h 0:0 "$work/$f"; done
  comme=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
mapfile -t attributs < <(lignes_de "$case_dir/attributs")
# Every flag taken off again, so that the working directory can be removed.
oter_attributs() { for l in "${attributs[@]}"; do chattr -ia "$work/${l% *}" 2>/dev/null; done; }
trap 'oter_attributs; rm -rf "$root"' EXIT
for l in "${attributs[@]}"; do
  if ! out=$(chattr "${l##* }" "$work/${l% *}" 2>&1); then
    echo "SKIP: the file system's flags cannot be set here: $out"
    exit 77
  fi
done
mapfile -t montages < <(lignes_de "$case_dir/montages")
if [ ${#montages[@]} -gt 0 ]; then
  if ! unshare -m --propagation private mount --bind "$work" "$work" 2>/dev/null; then
    echo "SKIP: the case needs a mount namespace of its own, which the runner may not make here"
    exit 77
  fi
  for l in "${montages[@]}"; do
    place=$work/${l#* -> }
    [ -e "$place" ] || { [ -d "$work/${l%% -> *}" ] && mkdir -p "$place"; } || : >"$place"
  done
  # Mounts each "<source> -> <place>" of its arguments up to "--", then runs the rest.
  monter='while [ "$1" != -- ]; do mount --bind "${1%% -> *}" "${1#* -> }" || exit 125; shift; done; shift; exec "$@"'
  comme=(unshare -m --propagation private sh -c "$monter" sh "${montages[@]}" -- "${comme[@]}")
fi
mapfile -t tubes < <(lignes_de "$case_dir/tubes")
for t in "${tubes[@]}"; do mkfifo "$work/$t"; done
[ ${#tubes[@]} -gt 0 ] && comme=(timeout 30 "${comme[@]}")
temps=$(lignes_de "$case_dir/limite_temps")
[ -n "$temps" ] && comme=(timeout "$temps" "${comme[@]}")

limite=$(lignes_de "$case_dir/limite_taille")
fermes=$(lignes_de "$case_dir/flux_fermes")
lue=$(lignes_de "$case_dir/console_lue")
# Runs its arguments in the working directory, within the size limit, with the
# streams of flux_fermes closed; in a subshell.
lancer() {
  cd "$work" || exit 1
  [ -z "$limite" ] || ulimit -f "$limite"
  for n in $fermes; do eval "exec $n>&-"; done
  exec "$@"
}
# Runs its arguments with standard output into a pipe of 4096 bytes, whose
# reader reads the first $1 lines, writes them on its own standard output and
# goes away.
lecteur='my $n = shift;
pipe(my $r, my $w) or die "pipe: $!";
fcntl($w, 1031, 4096);  # F_SETPIPE_SZ
if ($n > 0 && fork() == 0) {
  close $w;
  my ($c, $l) = ("", 0);
  while ($l < $n && sysread($r, $c, 1)) { print $c; $l++ if $c eq "\n" }
  exit 0;
}
close $r;
open(STDOUT, ">&", $w) or die "stdout: $!";
close $w;
exec @ARGV or die "exec: $!";'
if [ -n "$lue" ]; then
  (lancer perl -e "$lecteur" "$lue" "${comme[@]}" "$vek" "${args[@]}") </dev/null 2>"$root/stderr" |
    cat >"$root/console"
  status=${PIPESTATUS[0]}
else
  (lancer "${comme[@]}" "$vek" "${args[@]}") </dev/null >"$root/console" 2>"$root/stderr"
  status=$?
fi
for d in "${proteges[@]}"; do chmod u+w "$work/$d"; done

visible() {
  awk '{ n = length($0); while (n > 0 && substr($0, n, 1) == " ") n--
         t = substr($0, 1, n); gsub(/\t/, "→", t)
         s = t; for (k = n; k < length($0); k++) s = s "·"
         print s }' "$@"
}

failed=0
fail() { echo "FAIL: $*"; failed=1; }
[ ${#tubes[@]} -gt 0 ] && [ "$status" = 124 ] && fail "vek waited on a FIFO: ${tubes[*]}"
[ -n "$temps" ] && [ "$status" = 124 ] && fail "vek ran for more than $temps s"

expected_status=0
[ -f "$case_dir/expected/status" ] && expected_status=$(tr -d ' \n' <"$case_dir/expected/status")
[ "$status" = "$expected_status" ] || fail "exit status $status, expected $expected_status"

actual_of() {
  case "$1" in
    console) echo "$root/console" ;;
    stderr) echo "$root/stderr" ;;
    *) echo "$work/$1" ;;
  esac
}

[ -d "$case_dir/expected" ] && while IFS= read -r -d '' exp; do
  name=${exp#"$case_dir"/expected/}
  [ "$name" = status ] && continue
  if [ "$name" = absent ]; then
    while IFS= read -r f || [ -n "$f" ]; do
      [ -e "$work/$f" ] && fail "$f was written"
    done <"$exp"
    continue
  fi
  if [[ $name == *.liste ]]; then
    target=${name%.liste}
    if ! diff -u "$exp" <(cd "$work/$target" 2>/dev/null && find . -mindepth 1 -maxdepth 1 -printf '%f\n' | sort) \
      >/dev/null; then
      fail "$target does not hold the expected files (- expected, + actual):"
      diff -u "$exp" <(cd "$work/$target" 2>/dev/null && find . -mindepth 1 -maxdepth 1 -printf '%f\n' | sort) |
        tail -n +3
    fi
    continue
  fi
  if [[ $name == *.coupe ]]; then
    [ -f "$(actual_of "${name%.coupe}")" ] || fail "${name%.coupe} was not written"
    continue
  fi
  if [[ $name == *.fin || $name == *.taille_max ]]; then
    target=${name%.*}
    act=$(actual_of "$target")
    if [ ! -f "$act" ]; then fail "$target was not written"; continue; fi
    if [[ $name == *.fin ]]; then
      n=$(wc -l <"$exp")
      if ! cmp -s "$exp" <(tail -n "$n" "$act"); then
        fail "$target does not end with the expected lines (- expected, + actual):"
        diff -u <(visible "$exp") <(tail -n "$n" "$act" | visible) | tail -n +3
      fi
    else
      taille=$(stat -c %s "$act")
      [ "$taille" -le "$(tr -d ' \n' <"$exp")" ] || fail "$target takes $taille bytes, more than $(cat "$exp")"
    fi
    continue
  fi
  if [[ $name == *.absent ]]; then
    target=${name%.absent}
    act=$(actual_of "$target")
    [ -f "$act" ] || continue
    while IFS= read -r line || [ -n "$line" ]; do
      if grep -Fxq -- "$line" "$act"; then
        fail "$target holds a line it must not:"
        printf '%s\n' "$line" | visible | sed 's/^/    /'
      fi
    done <"$exp"
    continue
  fi
  if [[ $name == *.lines ]]; then
    target=${name%.lines}
    act=$(actual_of "$target")
    if [ ! -f "$act" ]; then fail "$target was not written"; continue; fi
    # Each expected line must appear, in order, among the actual lines.
    missing=$(awk 'BEGIN { i = 0; n = 0 } FILENAME == ARGV[1] { want[n++]=$0; next }
                   i < n && $0 == want[i] { i++ }
                   END { if (i < n) print want[i]; else print "\001" }' "$exp" "$act")
    if [ "$missing" != $'\001' ]; then
      fail "$target: expected line not found (in order):"
      printf '%s\n' "$missing" | visible | sed 's/^/    /'
      echo "  $target as written:"
      visible "$act" | sed 's/^/    /'
    fi
  else
    act=$(actual_of "$name")
    if [ ! -f "$act" ]; then fail "$name was not written"; continue; fi
    if ! cmp -s "$exp" "$act"; then
      fail "$name differs (- expected, + actual):"
      diff -u <(visible "$exp") <(visible "$act") | tail -n +3
    fi
  fi
done < <(find "$case_dir/expected" -type f -print0 | sort -z)

# The console carries no trailing blanks.
for stream in console stderr; do
  if grep -q ' $' "$root/$stream"; then
    fail "$stream has lines ending with a blank:"
    grep -n ' $' "$root/$stream" | head -n 5 | visible | sed 's/^/    /'
  fi
done

if command -v xmllint >/dev/null; then
  coupe() { [ -f "$case_dir/expected/${1#"$work"/}.coupe" ]; }
  while IFS= read -r -d '' svg; do
    coupe "$svg" && continue
    if ! out=$(xmllint --noout "$svg" 2>&1); then
      fail "${svg#"$work"/} is not well-formed XML:"
      printf '%s\n' "$out" | head -n 20 | sed 's/^/    /'
    fi
  done < <(find "$work" -type f -name '*.svg' -print0 | sort -z)
  while IFS= read -r -d '' html; do
    coupe "$html" && continue
    out=$(xmllint --html --noout "$html" 2>&1)
    if [ $? -ne 0 ] || [ -n "$out" ]; then
      fail "${html#"$work"/} is not sound HTML:"
      printf '%s\n' "$out" | head -n 20 | sed 's/^/    /'
    fi
  done < <(find "$work" -type f -name '*.html' -print0 | sort -z)
fi

# Every file a note links to is one the run wrote.
while IFS= read -r -d '' html; do
  out=$(DOSSIER=$(dirname "$html") perl -ne '
    while (/(?:data = |href=)(["\x27])([^"\x27]*)\1/g) {
      my $lien = $2;
      next if $lien eq "" || $lien =~ /^(?:#|javascript:)/;
      $lien =~ s/&#(\d+);/chr($1)/ge;
      $lien =~ s/#.*//;
      $lien =~ s/%([0-9A-Fa-f]{2})/chr(hex($1))/ge;
      print "$lien\n" unless -e "$ENV{DOSSIER}/$lien" || $vu{$lien}++;
    }' "$html")
  if [ -n "$out" ]; then
    fail "${html#"$work"/} links to files the run did not write:"
    printf '%s\n' "$out" | head -n 20 | visible | sed 's/^/    /'
  fi
done < <(find "$work" -type f -name '*.html' -print0 | sort -z)

# Every output file named *.<extension> checked by the awk script, which
# prints what it finds wrong; the failure says what the file is not.
check_each() {
  local extension=$1 script=$2 what=$3 file out
  while IFS= read -r -d '' file; do
    out=$(awk -v impression="$(dirname "$0")/../../exe/print.css" -f "$(dirname "$0")/$script" "$file")
    if [ -n "$out" ]; then
      fail "${file#"$work"/} $what:"
      printf '%s\n' "$out" | head -n 20 | sed 's/^/    /'
    fi
  done < <(find "$work" -type f -name "*.$extension" -print0 | sort -z)
}
check_each svg cadre_svg.awk "is not a sound drawing"
check_each html impression_html.awk "does not print soundly"

# Where a headless browser and the PDF tools are installed, the HTML notes of
# a case that holds the file "impression" (of every case when VEK_IMPRESSION
# is "tous") are printed on A4 and their pages checked
# (impression_navigateur.sh); elsewhere that part is skipped. A print takes
# the browser seconds: the cases that print in every run are a few.
if { [ -f "$case_dir/impression" ] || [ "${VEK_IMPRESSION:-}" = tous ]; } &&
  { command -v chromium || command -v chromium-browser; } >/dev/null && command -v pdfinfo >/dev/null &&
  command -v pdftotext >/dev/null; then
  mapfile -d '' notes < <(find "$work" -type f -name '*.html' -print0 | sort -z)
  for html in "${notes[@]}"; do
    out=$(bash "$(dirname "$0")/impression_navigateur.sh" "$html")
    if [ -n "$out" ]; then
      fail "${html#"$work"/} does not print soundly in a browser:"
      printf '%s\n' "$out" | head -n 20 | sed 's/^/    /'
    fi
  done
fi

# Where a headless browser is installed, the HTML notes of a case that holds
# the file "ecran" are shown on screen in windows of the widths its first
# line lists, and their texts measured (ecran_navigateur.sh): none passes its
# box or the window.
if [ -f "$case_dir/ecran" ] && { command -v chromium || command -v chromium-browser; } >/dev/null; then
  read -r -a largeurs <"$case_dir/ecran"
  mapfile -d '' notes < <(find "$work" -type f -name '*.html' -print0 | sort -z)
  for html in "${notes[@]}"; do
    out=$(bash "$(dirname "$0")/ecran_navigateur.sh" "$html" "${largeurs[@]}")
    if [ -n "$out" ]; then
      fail "${html#"$work"/} does not show whole on screen:"
      printf '%s\n' "$out" | head -n 20 | sed 's/^/    /'
    fi
  done
fi

# Where a headless browser is installed, the drawings of the same cases, and
# of those that hold the file "dessins_navigateur" (many drawings, whose note
# would take long to print), are laid out in it and their texts measured
# (textes_navigateur.sh): each prints at 7 pt at least, as the print style
# scales its drawing, and no two overlap.
if { [ -f "$case_dir/impression" ] || [ -f "$case_dir/dessins_navigateur" ] ||
  [ "${VEK_IMPRESSION:-}" = tous ]; } && { command -v chromium || command -v chromium-browser; } >/dev/null; then
  mesure=$(cd "$(dirname "$0")" && pwd)/textes_navigateur.sh
  mapfile -t dessins < <(cd "$work" && find . -type f -name '*.svg' | sed 's|^\./||' | sort)
  if [ ${#dessins[@]} -gt 0 ]; then
    out=$(cd "$work" && bash "$mesure" "${dessins[@]}")
    if [ -n "$out" ]; then
      fail "the drawings do not read in a browser:"
      printf '%s\n' "$out" | head -n 20 | sed 's/^/    /'
    fi
  fi
fi

if [ $failed -ne 0 ]; then
  echo "--- console:"; visible "$root/console"
  echo "--- stderr:"; visible "$root/stderr"
  exit 1
fi
exit 0
