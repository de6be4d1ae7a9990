# Sourced by the e2e checks that use a browser. navigateur_headless TMP SECONDS ARG...
# runs headless chromium (or chromium-browser) with its profile and its
# temporary files in the directory TMP of the run, reaching no network, for
# at most SECONDS; the last arguments say what it does.
navigateur_headless() {
  local tmp=$1 duree=$2
  shift 2
  TMPDIR=$tmp HOME=$tmp timeout "$duree" "$(command -v chromium || command -v chromium-browser)" \
    --headless --no-sandbox --disable-gpu --disable-quic \
    --no-first-run --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$tmp/profil" "$@"
}

# comparer NAME FOUND, for the tests of the browser checks: compares FOUND
# with the lines that the caller's function `attendu NAME` gives, shows both
# when they differ and then sets echec to 1.
comparer() {
  if [ "$2" != "$(attendu "$1")" ]; then
    echo "FAIL: $1:"
    echo "  expected:"; attendu "$1" | sed 's/^/    /'
    echo "  found:"; printf '%s\n' "$2" | sed 's/^/    /'
    echec=1
  fi
}
