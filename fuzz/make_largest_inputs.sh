#!/usr/bin/env bash
# Writes the largest circuit files the record holds into FOLDER:
#   sections.txt  1000 element blocks, every type in turn
#   samples.txt   a few sections and 100000 samples of a square wave
#   fuzz/make_largest_inputs.sh FOLDER
set -euo pipefail
folder=$1
mkdir -p "$folder"
awk 'BEGIN {
    print "f_min 10\nf_max 100000\nY_max 120\nY_memori 20\ngain_hosei 0\nsampling_period 1"
    for (i = 0; i < 1000; ++i) printf "begin\ntype %d\nR 50\nL1 1e-3\nC1 1e-6\nend\n", i % 8 + 1
}' > "$folder/sections.txt"
awk 'BEGIN {
    print "f_min 10\nf_max 100000\nY_max 120\nY_memori 20\ngain_hosei 0\nsampling_period 1"
    print "begin\ntype 2\nR 50\nend\nbegin\ntype 4\nL1 1e-3\nend\nbegin\ntype 3\nC1 1e-6\nend\nbegin\ntype 1\nR 50\nend"
    print "begin_hakei_data"
    for (n = 0; n < 100000; ++n) print (int(n / 500) % 2 == 0 ? 1 : -1)
    print "end"
}' > "$folder/samples.txt"
