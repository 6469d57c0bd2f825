# Sourced by the memory checks, from the top of the source tree:
#   source fuzz/largest_inputs.sh PRESET [VESK_BINARY]
# Sets $vesk to the binary given, or to that of the CMake preset (built when
# missing), and $work to a temporary folder, removed on exit, that holds the
# largest circuit files the record takes:
#   sections.txt  1000 element blocks, every type in turn
#   samples.txt   a few sections and 100000 samples of a square wave
preset=$1
vesk=${2:-build/$preset/app/vesk}
if [ ! -x "$vesk" ]; then
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target vesk
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk 'BEGIN {
    print "f_min 10\nf_max 100000\nY_max 120\nY_memori 20\ngain_hosei 0\nsampling_period 1"
    for (i = 0; i < 1000; ++i) printf "begin\ntype %d\nR 50\nL1 1e-3\nC1 1e-6\nend\n", i % 8 + 1
}' > "$work/sections.txt"
awk 'BEGIN {
    print "f_min 10\nf_max 100000\nY_max 120\nY_memori 20\ngain_hosei 0\nsampling_period 1"
    print "begin\ntype 2\nR 50\nend\nbegin\ntype 4\nL1 1e-3\nend\nbegin\ntype 3\nC1 1e-6\nend\nbegin\ntype 1\nR 50\nend"
    print "begin_hakei_data"
    for (n = 0; n < 100000; ++n) print (int(n / 500) % 2 == 0 ? 1 : -1)
    print "end"
}' > "$work/samples.txt"
