#!/usr/bin/env bash
# Checks that the manual page and the bash completion know every option that
# the program's usage text names, and that the completion offers the right
# commands, options, option values and file names at each position.
#
# Usage: command_line_docs_test.sh VESK MANUAL_PAGE COMPLETION
# Exit status 0 passed, 1 failed.
set -uo pipefail

vesk=$1
manual=$2
completion=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

source "$completion"
# compopt only works while bash is completing a command line.
compopt() { :; }

# Long options in the usage text; its own example of the option syntax
# (--name VALUE, --name=VALUE) names no option.
options=$("$vesk" --help | sed -E 's/--[a-z]+[ =]VALUE//g' | grep -oE -- '--[a-z0-9][a-z0-9-]*' | sort -u)
[ -n "$options" ] || fail "vesk --help names no option"
offered=" $(for command in "" check freq wave; do _vesk_options "$command"; echo; done | tr '\n' ' ') "
manual_text=$(sed 's/\\-/-/g' "$manual")
for option in $options; do
    grep -qw -- "$option" <<<"$manual_text" || fail "the manual page does not describe $option"
    [[ $offered == *" $option "* ]] || fail "the completion does not offer $option"
done
# And the completion offers nothing that the manual page leaves out.
for option in $offered; do
    grep -qw -- "$option" <<<"$manual_text" || fail "the completion offers $option, which the manual page lacks"
done

# What the completion offers after the words before the cursor; the last word
# is the one being completed. Files here: circuit.txt, pic.png, pic.SVG,
# net.s2p and the folder folder.
mkdir "$work/folder"
touch "$work/circuit.txt" "$work/pic.png" "$work/pic.SVG" "$work/net.s2p"
cd "$work" || exit 1
all_files="circuit.txt folder net.s2p pic.SVG pic.png"
while IFS='|' read -r expected words; do
    read -r -a COMP_WORDS <<<"$words"
    [[ $words == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _vesk
    got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ *$//')
    [ "$got" = "$expected" ] || fail "completing '$words': expected '$expected', got '$got'"
done <<EOF
check circuit.txt folder freq net.s2p pic.SVG pic.png wave|vesk 
freq|vesk fr
--help --version -h|vesk -
--help --json -h|vesk check circuit.txt -
--csv --help --output|vesk wave circuit.txt --
$all_files|vesk freq 
$all_files|vesk freq --csv out.csv 
$all_files|vesk freq --csv = out.csv 
|vesk freq circuit.txt 
$all_files|vesk wave circuit.txt --csv 
folder pic.SVG pic.png|vesk freq circuit.txt -o 
folder pic.SVG pic.png|vesk freq circuit.txt --output = 
pic.png|vesk freq circuit.txt -o pic.p
folder net.s2p|vesk freq circuit.txt --touchstone 
lin log|vesk freq circuit.txt --sweep 
log|vesk freq circuit.txt --sweep = lo
bode delay impedance level|vesk freq circuit.txt --view 
level,phase|vesk freq circuit.txt --columns level,p
abcd delay level phase zin|vesk freq circuit.txt --columns 
|vesk freq circuit.txt --from 
|vesk freq circuit.txt --points 
EOF

[ "$failures" -eq 0 ] || exit 1
echo "PASSED"
