#!/usr/bin/perl
# Sets the mode of every member of a .deb's ar archive to 0644, as dpkg-deb writes it, so that the
# package's bytes do not follow the umask of the one who built it (cpack gives each member the
# mode of the file it wrote for it).
#     perl tools/packaging/deb-member-modes.pl PACKAGE.deb
use strict;
use warnings;

my $path = $ARGV[0] or die "usage: deb-member-modes.pl PACKAGE.deb\n";
open(my $f, "+<", $path) or die "cannot open $path: $!\n";
binmode $f;
my $magic = "";
read($f, $magic, 8);
$magic eq "!<arch>\n" or die "$path is not an ar archive\n";
my $at = 8;
my $header = "";
while ((read($f, $header, 60) // 0) == 60) {
    substr($header, 58, 2) eq "`\n" or die "$path: a damaged member header at byte $at\n";
    my $size = substr($header, 48, 10) + 0;
    seek($f, $at + 40, 0);
    print $f sprintf("%-8s", "100644");
    $at += 60 + $size + ($size % 2);
    seek($f, $at, 0);
}
close($f) or die "cannot write $path: $!\n";
