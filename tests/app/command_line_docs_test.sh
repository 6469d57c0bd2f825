#!/usr/bin/env bash
# Checks that the manual page and the bash completion know every option that
# the program's usage text names, that the manual page and the README describe
# every view and column word the program lists, and that the completion offers
# the right commands, options, option values and file names at each position.
#
# Usage: command_line_docs_test.sh VESK MANUAL_PAGE COMPLETION README
# Exit status 0 passed, 1 failed.
set -uo pipefail

vesk=$1
manual=$2
completion=$3
readme=$4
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
offered=" $(for command in "" check freq wave snap design yield; do _vesk_options "$command"; echo; done | tr '\n' ' ') "
manual_text=$(sed 's/\\-/-/g' "$manual")
for option in $options; do
    grep -qw -- "$option" <<<"$manual_text" || fail "the manual page does not describe $option"
    [[ $offered == *" $option "* ]] || fail "the completion does not offer $option"
done
# And the completion offers nothing that the manual page leaves out.
for option in $offered; do
    grep -qw -- "$option" <<<"$manual_text" || fail "the completion offers $option, which the manual page lacks"
done

# The words of --view and --columns, as the program lists them for the
# completion: each described in its option's paragraph of the manual page and
# its row of the README's option table.
views=$("$vesk" --list-words views)
columns=$("$vesk" --list-words columns)
[ -n "$views" ] || fail "vesk --list-words views lists nothing"
[ -n "$columns" ] || fail "vesk --list-words columns lists nothing"
manual_paragraph() { sed -n "/^\.BI \\\\-\\\\-$1 /,/^\.TP/p" "$manual"; }
readme_row() { grep -F "| \`--$1 " "$readme"; }
for option_words in "view:$views" "columns:$columns"; do
    option=${option_words%%:*}
    paragraph=$(manual_paragraph "$option")
    row=$(readme_row "$option")
    [ -n "$paragraph" ] || fail "the manual page has no paragraph on --$option"
    [ -n "$row" ] || fail "the README has no row on --$option"
    for word in ${option_words#*:}; do
        grep -qx "\.B $word" <<<"$paragraph" || fail "the manual page's --$option does not describe $word"
        [[ $row == *"\`$word\`"* ]] || fail "the README's --$option does not describe $word"
    done
done

# What the completion offers after the words before the cursor; the last word
# is the one being completed. Files here: circuit.txt, pic.png, pic.SVG,
# net.s2p and the folder folder.
# The completion asks the vesk it completes for the words of --view and
# --columns: here the one under test.
mkdir -p "$work/bin" "$work/files/folder"
ln -s "$vesk" "$work/bin/vesk"
PATH=$work/bin:$PATH
cd "$work/files" || exit 1
touch circuit.txt pic.png pic.SVG net.s2p
all_files="circuit.txt folder net.s2p pic.SVG pic.png"
sorted() { LC_ALL=C sort | tr '\n' ' ' | sed 's/ *$//'; }
all_views=$(sorted <<<"$views")
all_columns=$(sorted <<<"$columns")
first_column=$(head -n 1 <<<"$columns")
after_first_column=$(sed "s/^/$first_column,/" <<<"$columns" | sorted)
while IFS='|' read -r expected words; do
    read -r -a COMP_WORDS <<<"$words"
    [[ $words == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _vesk
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sorted)
    [ "$got" = "$expected" ] || fail "completing '$words': expected '$expected', got '$got'"
done <<EOF
check circuit.txt design folder freq net.s2p pic.SVG pic.png snap wave yield|vesk 
freq|vesk fr
--help --version -h|vesk -
--help --json --spec --terminations --z0 -h|vesk check circuit.txt -
--seed --spec|vesk yield circuit.txt --s
$all_files|vesk yield circuit.txt --spec 
normal uniform|vesk yield circuit.txt --spec limits.limits --distribution 
|vesk yield circuit.txt --runs 
--capacitor-q --compare --csv --help --ideal --inductor-q --output|vesk wave circuit.txt --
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
$all_views|vesk freq circuit.txt --view 
$all_views|vesk freq circuit.txt --view = 
$all_columns|vesk freq circuit.txt --columns 
$after_first_column|vesk freq circuit.txt --columns $first_column,
level,phase|vesk freq circuit.txt --columns level,p
|vesk freq circuit.txt --from 
$all_files|vesk freq circuit.txt -o a.png --compare 
--help --kinds --output --series|vesk snap circuit.txt --
$all_files|vesk snap circuit.txt -o 
E12 E192 E24 E3 E48 E6 E96|vesk snap circuit.txt --series 
E12 E192|vesk snap circuit.txt --series E1
C L R|vesk snap circuit.txt --kinds 
R,C R,L R,R|vesk snap circuit.txt --kinds R,
|vesk freq circuit.txt --points 
design|vesk des
bessel butterworth|vesk design b
lowpass|vesk design chebyshev --order 5 low
bandpass bandstop|vesk design bessel band
--bandwidth|vesk design bessel bandpass --band
series shunt|vesk design bessel lowpass --first 
|vesk design bessel lowpass --cutoff 
$all_files|vesk design bessel lowpass -o 
EOF

[ "$failures" -eq 0 ] || exit 1
echo "PASSED"
