#!/usr/bin/env bash
# Shows an HTML note on screen in a headless browser (Chromium), in a window
# of each width given, and measures its texts as the screen style lays them
# out (ecran_navigateur.js): a heading, a paragraph, an item of a list, a
# caption or a table's cell, of the header, the body or the table of
# contents, whose text passes its box on the right or the window's edges is
# a fault (a word too long for its line that did not break, hidden or seen
# only by scrolling the page sideways). The drawings are not measured here.
# Prints one line per fault, after the width of the window ("800 px: h2
# '2. WWW...' passes its box by 512 px"; nothing for a sound note); a
# browser that does not lay the note out is a fault. Needs chromium; the
# caller checks it is there. The measured copy of the note is written
# beside it, the browser's profile in a fresh directory under TMPDIR (or
# /tmp), both removed on exit.
# Usage: ecran_navigateur.sh note.html width...
set -u
export LC_ALL=C
here=$(cd "$(dirname "$0")" && pwd)
note=$1
shift
dir=$(cd "$(dirname "$note")" && pwd)
tmp=$(mktemp -d)
# The measured copy beside the note, so that it is laid out as the note is.
copie=$(mktemp "$dir/.ecran.XXXXXX")
trap 'rm -rf "$tmp" "$copie" "$copie.html"' EXIT
mv "$copie" "$copie.html"
# The note, the measure written before the end of its body.
awk -v script="$here/ecran_navigateur.js" '
  /<\/body>/ && !fait {
    print "<pre id=\"ecran_resultats\"></pre><script>"
    while ((getline l <script) > 0) print l
    print "</script>"
    fait = 1
  }
  { print }' "$note" >"$copie.html"

. "$here/navigateur.sh"
for largeur in "$@"; do
  if ! navigateur_headless "$tmp" 120 --hide-scrollbars --window-size="$largeur,900" --dump-dom \
    "file://$copie.html" >"$tmp/dom" 2>"$tmp/navigateur.log"; then
    echo "$largeur px: the browser did not lay the note out:"
    tail -n 5 "$tmp/navigateur.log"
    continue
  fi
  # The lines of the results, their escapes undone, each after the width.
  awk -v largeur="$largeur" '
    !fini && /<pre id="ecran_resultats"/ { dedans = 1; sub(/.*<pre id="ecran_resultats"[^>]*>/, "") }
    dedans {
      if (sub(/<\/pre>.*/, "")) { dedans = 0; fini = 1 }
      gsub(/&lt;/, "<"); gsub(/&gt;/, ">"); gsub(/&quot;/, "\""); gsub(/&#39;/, "\047"); gsub(/&amp;/, "\\&")
      if ($0 ~ /^fin [0-9]+$/) vu = 1
      else if ($0 ~ /^fenetre /) fenetre = $2
      else if ($0 != "") print largeur " px: " $0
    }
    END {
      if (!vu) print largeur " px: the browser gave no measure of the note"
      else if (fenetre != largeur) print largeur " px: the browser laid the note out in a window " fenetre " px wide"
    }' "$tmp/dom"
done
exit 0
