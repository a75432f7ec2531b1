#!/usr/bin/perl
# fresh_bag.pl DECK_FILE TAG: the fresh-prompts history of a shipped deck with every entry drawn but
# those marked [TAG], as the game stores it ("bolsa" + deck): the deck's fingerprint (FNV-1a of its
# shown entries, each followed by a line feed), the last entry (none) and a hex digit per four entries.
use strict;
use integer;
my ($file, $tag) = @ARGV;
open(my $in, '<', $file) or die "no $file\n";
my $h = -3750763034362895579;  # 14695981039346656037, as a signed 64-bit number
my @seen;
while (my $line = <$in>) {
  $line =~ s/\r?\n$//;
  next if $line eq '';
  push @seen, ($line =~ /^(\[[^\]]+\] )*\[$tag\] / ? 0 : 1);
  $line =~ s/^(\[(touch|drink|timer \d+|group|pair)\] )+//;
  for my $c (unpack('C*', $line), 10) { $h ^= $c; $h *= 1099511628211; }
}
my $bits = '';
for (my $d = 0; $d * 4 < @seen; ++$d) {
  my $v = 0;
  for my $b (0 .. 3) { $v |= ($seen[$d * 4 + $b] // 0) << $b; }
  $bits .= sprintf('%x', $v);
}
printf "%016x:-1:%s\n", $h, $bits;
