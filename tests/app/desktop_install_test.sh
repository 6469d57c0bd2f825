#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that the program, its
# desktop entry and its icon land where a Linux desktop looks for them, that
# the entry is valid, and that the installed program finds its GUI library.
#
# Usage: desktop_install_test.sh CMAKE BUILD_DIR
# Exit status 0 passed, 1 failed, 77 skipped (no desktop-file-validate).
set -uo pipefail

cmake=$1
build_dir=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

"$cmake" --install "$build_dir" --prefix "$prefix" >/dev/null || fail "cmake --install"
for file in bin/vesk share/applications/vesk.desktop share/icons/hicolor/16x16/apps/vesk.png; do
    [ -f "$prefix/$file" ] || fail "$file was not installed"
done
[ -x "$prefix/bin/vesk" ] || fail "bin/vesk is not executable"
ls "$prefix"/lib*/vesk/libvesk_gui.so >/dev/null 2>&1 || fail "the GUI library was not installed"
example=$(dirname "$0")/../../examples/two_section_lowpass.txt
env -u DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/vesk" freq "$example" -o "$prefix/picture.png" ||
    fail "the installed vesk cannot draw a picture"
[ -s "$prefix/picture.png" ] || fail "the installed vesk wrote no picture"
grep -qx 'Exec=vesk' "$prefix/share/applications/vesk.desktop" || fail "the entry does not run vesk"
grep -qx 'Icon=vesk' "$prefix/share/applications/vesk.desktop" || fail "the entry names another icon"
# A PNG's header chunk holds its width and height as 32-bit big-endian numbers.
size=$(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/16x16/apps/vesk.png" | tr -s ' ')
[ "$size" = " 0 0 0 16 0 0 0 16" ] || fail "the icon is not 16 x 16 (header:$size)"

if ! command -v desktop-file-validate >/dev/null; then
    echo "SKIPPED: desktop-file-validate is not installed (Debian package desktop-file-utils)"
    exit 77
fi
desktop-file-validate "$prefix/share/applications/vesk.desktop" || fail "desktop-file-validate"
echo "PASSED"
