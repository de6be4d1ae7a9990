#!/usr/bin/env perl
# Writes a command file again with every real written with a D exponent, as a
# user would write it in double precision: 0.1 -> 0.1D0, 3. -> 3.D0,
# .5 -> .5D0, 1.5E3 -> 1.5D3, 1E5 -> 1.D5 (a D exponent needs a point); or,
# with --sans-d, every real written with D written without it: 0.1D0 -> 0.1,
# 3.D0 -> 3., 1.D-3 -> 1.E-3.
#
#   reels_en_d.pl [--en-d] < in.vek > out.vek
#   reels_en_d.pl --sans-d < in.vek > out.vek
#   reels_en_d.pl --texte < in > out     any text, in one writing of its reals
#
# The terms are cut as the reader cuts them: a word (a letter, then letters,
# digits and "_": HA16, E_MI, D0) and a string ('...' or "...", a doubled
# quote inside) are kept whole; so are integers, the reals already written
# the way asked, and a number the reader does not take (12AB, 1.5E, 1D3). A
# real that the reader refuses written without D (more than 17 characters, an
# exponent beyond 25, a value beyond the singles) is kept as it is: its
# refusal, or its reading, is about its writing. Only the first 200
# characters of a line are read, and the first "$" or "#" among them starts a
# comment: the comment and what lies past column 200 are kept as they are
# (blanks make up for a read part that shrinks), and a read part that grows
# past column 200 gives back blanks where several stand in a row, outside
# strings. A line that cannot keep within column 200 so is not written: the
# script stops with status 2 and names it. Bytes pass as they are.
#
# With --texte, the reals of any text, its lines read whole however long, are
# written in the one way that a real, its writing with D and its writing
# without D share: 0.1D0 -> 0.1, 1.D5 and 1E5 -> 1.E5, 1.5E0 -> 1.5. What the
# program writes with the terms it read (their echo, a term quoted in a
# message) then reads the same from every writing of one file.
use strict;
use warnings;

binmode STDIN;
binmode STDOUT;

my $mode = @ARGV ? $ARGV[0] : '--en-d';
die "usage: reels_en_d.pl [--en-d | --sans-d | --texte] < in > out\n"
  if @ARGV > 1 || !grep { $_ eq $mode } qw(--en-d --sans-d --texte);
my $lu = $mode eq '--texte' ? 1e9 : 200;    # characters of a line that are read
my $lg_s = 17;    # longest real written without D
my $e_max = 25;   # largest exponent of a real written without D

# Whether the reader takes the real $t of exponent $e (undefined: none)
# written without D.
sub simple_lu {
  my ($t, $e) = @_;
  (my $valeur = $t) =~ tr/Dd/EE/;
  return length($t) <= $lg_s && abs($e // 0) <= $e_max && abs($valeur) < 3.4028235677973366e38;
}

# The real term $t written the way asked, or $t itself where it stays.
sub reel {
  my ($t) = @_;
  my ($m, $l, $e) = $t =~ /^(\d*\.?\d*)(?:([EeDd])([+-]?\d+))?$/;
  return $t if !defined $l && $m !~ /\./;    # an integer
  my $avec_d = defined $l && $l =~ /[Dd]/;
  my $point = $m =~ /\./ ? $m : "$m.";
  if ($mode eq '--texte') {
    return $point if defined $l && $e eq '0';
    return defined $l ? "${point}E$e" : $m;
  }
  if ($mode eq '--sans-d') {
    return $t unless $avec_d && $m =~ /\./;
    my $s = $e eq '0' ? $m : "${m}E$e";
    return simple_lu($s, $e) ? $s : $t;
  }
  return $t if $avec_d || !simple_lu($t, $e);
  return $point . 'D' . ($e // '0');
}

# The read part of a line, its terms rewritten: the pieces of the line, each
# a run of blanks or not.
sub reecrire {
  my ($s) = @_;
  my @morceaux;
  pos($s) = 0;
  while (pos($s) < length($s)) {
    if ($s =~ /\G([ \t]+)/gc) {
      push @morceaux, [$1, 1];
    } elsif ($s =~ /\G([A-Za-z][A-Za-z0-9_]*)/gc) {
      push @morceaux, [$1, 0];
    } elsif ($s =~ /\G('(?:[^']|'')*(?:'|$)|"(?:[^"]|"")*(?:"|$))/gc) {
      push @morceaux, [$1, 0];
    } elsif ($s =~ /\G(\d+\.?\d*(?:[EeDd][+-]?\d+)?|\.\d+(?:[EeDd][+-]?\d+)?)/gc) {
      my $t = $1;
      # A number run on into a letter, a digit, "_", a point or a quote is a
      # term the reader refuses: kept whole, up to the quote.
      if ($s =~ /\G([A-Za-z0-9_.]*)(?=['"])/gc || $s =~ /\G([A-Za-z0-9_.]+)/gc) {
        push @morceaux, [$t . $1, 0];
      } else {
        push @morceaux, [reel($t), 0];
      }
    } else {
      $s =~ /\G(.)/gcs;
      push @morceaux, [$1, 0];
    }
  }
  return @morceaux;
}

while (my $ligne = <STDIN>) {
  my $fin = $ligne =~ s/\n$// ? "\n" : '';
  # A byte-order mark opening the file is not part of the line.
  my $marque = $. == 1 && $ligne =~ s/^\xEF\xBB\xBF// ? "\xEF\xBB\xBF" : '';
  my $lue = substr($ligne, 0, $lu);
  my $reste = length($ligne) > $lu ? substr($ligne, $lu) : '';
  my $commentaire = '';
  if ($lue =~ /^([^\$#]*)([\$#].*)$/s) {
    ($lue, $commentaire) = ($1, $2);
  }
  my @morceaux = reecrire($lue);
  # Grown past the column read, the line gives back what it gained from its
  # runs of blanks, the last first, each kept one blank at least.
  my $trop = -$lu;
  $trop += length($_->[0]) for @morceaux;
  for my $m (reverse grep { $_->[1] } @morceaux) {
    last if $trop <= 0;
    my $pris = length($m->[0]) - 1 < $trop ? length($m->[0]) - 1 : $trop;
    substr($m->[0], 0, $pris) = '';
    $trop -= $pris;
  }
  if ($trop > 0) {
    print STDERR "line $. passes column $lu once its reals are written with D\n";
    exit 2;
  }
  # Shrunk, it keeps what lay past column 200 there, out of what is read.
  my $blancs = $reste ne '' && $commentaire eq '' && $trop < 0 ? ' ' x -$trop : '';
  print $marque, (map { $_->[0] } @morceaux), $blancs, $commentaire, $reste, $fin;
}
