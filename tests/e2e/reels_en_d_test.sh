#!/usr/bin/env bash
# Checks reels_en_d.pl on a table of lines: each line as written, then as it
# must come out (=> between them), {n} standing for n blanks and {n*t} for n
# times t; "!" where the script must refuse the line, with a message and
# status 2. A row that begins with an option (--sans-d, --texte) is written
# with it.
set -u
export LC_ALL=C
ici=$(cd "$(dirname "$0")" && pwd)
message=$(mktemp)
trap 'rm -f "$message"' EXIT
echecs=0

while IFS= read -r rang; do
  [ -z "$rang" ] && continue
  rang=$(printf '%s\n' "$rang" | perl -pe 's/\{(\d+)(?:\*([^}]*))?\}/(defined $2 ? $2 : " ") x $1/ge')
  ecrit=${rang%% => *} attendu=${rang#* => } option=()
  [[ $ecrit == --* ]] && option=("${ecrit%% *}") ecrit=${ecrit#* }
  obtenu=$(printf '%s\n' "$ecrit" | perl "$ici/reels_en_d.pl" "${option[@]}" 2>"$message")
  statut=$?
  if [ $statut = 2 ] && [ -s "$message" ]; then
    obtenu='!'
  elif [ $statut != 0 ] || [ -s "$message" ]; then
    obtenu="status $statut: $(cat "$message")"
  fi
  if [ "$obtenu" != "$attendu" ]; then
    echo "FAIL: $ecrit"
    echo "    expected: $attendu"
    echo "    written:  $obtenu"
    echecs=$((echecs + 1))
  fi
done <<'TABLE'
0.1 12. .5 1.5E3 1E5 1.E-3 1e+5 2.5e-2 => 0.1D0 12.D0 .5D0 1.5D3 1.D5 1.D-3 1.D+5 2.5D-2
Y -0.5 Z +0.25 (Y0+0.24) (-B/2) (2*(-3.)) => Y -0.5D0 Z +0.25D0 (Y0+0.24D0) (-B/2) (2*(-3.D0))
I = 0 A 9 INC 2 > => I = 0 A 9 INC 2 >
0. A 1. INC 0.25 0. A 10. DIV 4 3 * 1.5 3*1.5 => 0.D0 A 1.D0 INC 0.25D0 0.D0 A 10.D0 DIV 4 3 * 1.5D0 3*1.5D0
NUME 12 NUME (100+CPTR('I')) NUME ('P'+12) => NUME 12 NUME (100+CPTR('I')) NUME ('P'+12)
0.1D0 2.5D-3 1.D3 .5d0 1D3 => 0.1D0 2.5D-3 1.D3 .5d0 1D3
OPTI DISP SUPE STRI E_MI 0.15 E_MA (0.45/3) => OPTI DISP SUPE STRI E_MI 0.15D0 E_MA (0.45D0/3)
MATE ACIE B500 FYK 500 DIAM 16 HA16 C30 D0 E5 X1E5 => MATE ACIE B500 FYK 500 DIAM 16 HA16 C30 D0 E5 X1E5
< NS = (ENT(LL/EE)) > < LL = 0.6 > (ENT(0.6/0.2)) => < NS = (ENT(LL/EE)) > < LL = 0.6D0 > (ENT(0.6D0/0.2D0))
A.5 (1.5*2) (SIN(1.)) (REEL(0.5)) => A.5D0 (1.5D0*2) (SIN(1.D0)) (REEL(0.5D0))
TITR 'Poutre 0.30 x 0.60' "C 1.5" 'l''appui 2.5' 3.5 => TITR 'Poutre 0.30 x 0.60' "C 1.5" 'l''appui 2.5' 3.5D0
TITR 'ouverte 0.5 => TITR 'ouverte 0.5
Y 0.5 $ 0.5 'x' 1.5 => Y 0.5D0 $ 0.5 'x' 1.5
Y 0.5 # 0.5 $ 1.5 => Y 0.5D0 # 0.5 $ 1.5
TITR 'prix en $ 1.5' 2.5 => TITR 'prix en $ 1.5' 2.5
12AB 1.5E 1.2.3 1.5'a' 1.5_2 2.5 => 12AB 1.5E 1.2.3 1.5'a' 1.5_2 2.5D0
1E30 1E-26 12345678901234.5678 99999999999999.E25 1E25 1.5E-25 => 1E30 1E-26 12345678901234.5678 99999999999999.E25 1.D25 1.5D-25
TITR 'a'{192}0.5 0.5 => TITR 'a'{192}0.5 0.5
Y 0.5{195} => Y 0.5D0{193}
OPTI POND{191}Y 0.5 => OPTI POND{191}Y 0.5
Y 0.5 'a  b'{188}TITR 'perdu' 0.5 => Y 0.5D0 'a  b'{186}TITR 'perdu' 0.5
Y 0.5 $ x{191}0.5 => Y 0.5D0 $ x{191}0.5
Y 0.5 0.5 0.5 0.5 0.5{179} 0.5 => Y 0.5D0 0.5D0 0.5D0 0.5D0 0.5D0{169} 0.5
Y 0.5 'a{185}b' 1 23 0.5 => !
Y (0.5{48*+0.5}) => !
--sans-d 0.1D0 3.D0 .5D0 1.D-3 1.5D+00 2.5d-2 0.1 1E5 3. 12 1D3 D0 HA16 => 0.1 3. .5 1.E-3 1.5E+00 2.5E-2 0.1 1E5 3. 12 1D3 D0 HA16
--sans-d Y 1.5D0{193}TITR 'perdu' => Y 1.5{195}TITR 'perdu'
--sans-d Y 1.5D0 $ x{190}TITR 'perdu' => Y 1.5 $ x{190}TITR 'perdu'
--sans-d Y (Y0+0.24D0) 'a 1.D0' 1.D0 $ 2.D0 => Y (Y0+0.24) 'a 1.D0' 1. $ 2.D0
--sans-d 1.D30 1.D-26 12345678901234.56D0 123456789012345.67D0 99999999999999.D25 => 1.D30 1.D-26 12345678901234.56 123456789012345.67D0 99999999999999.D25
--texte 0.1D0 0.1 3.D0 3. 1.D5 1E5 1.D-3 1.5E0 1.5D0 12 HA16 'a 1.D0' $ 1.D0 => 0.1 0.1 3. 3. 1.E5 1.E5 1.E-3 1.5 1.5 12 HA16 'a 1.D0' $ 1.D0
--texte  ANALYSE> ( 1.D20 * 1.D20 ) 0.14901D-07 1E30 1.5E =>  ANALYSE> ( 1.E20 * 1.E20 ) 0.14901E-07 1.E30 1.5E
--texte {210*x} 0.5D0 => {210*x} 0.5
TABLE

echo "reels_en_d.pl: $echecs failed"
[ $echecs -eq 0 ]
