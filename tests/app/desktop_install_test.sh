#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that the program, its
# desktop entry, its icon in every size, its AppStream metainfo, its manual
# page and its shell completion land where a Linux desktop looks for them,
# that the entry, the metainfo and the manual page are valid, and that the
# installed program finds its GUI library.
#
# Usage: desktop_install_test.sh CMAKE BUILD_DIR
# Exit status 0 passed, 1 failed, 77 skipped (no desktop-file-validate,
# appstreamcli or man).
set -uo pipefail

cmake=$1
build_dir=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

"$cmake" --install "$build_dir" --prefix "$prefix" >/dev/null || fail "cmake --install"
icon_sizes=(16 32 48 64 128 256)
metainfo=share/metainfo/org.example.vesk.metainfo.xml
manual=share/man/man1/vesk.1.gz
for file in bin/vesk share/applications/vesk.desktop share/icons/hicolor/scalable/apps/vesk.svg \
            "$metainfo" "$manual" share/bash-completion/completions/vesk share/doc/vesk/copyright \
            share/doc/vesk/examples/two_section_lowpass.txt; do
    [ -f "$prefix/$file" ] || fail "$file was not installed"
done
[ -x "$prefix/bin/vesk" ] || fail "bin/vesk is not executable"
for library in libvesk_gui.so libvesk_export.so; do
    ls "$prefix"/lib*/vesk/$library >/dev/null 2>&1 || fail "$library was not installed"
done
example=$(dirname "$0")/../../examples/two_section_lowpass.txt
env -u DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/vesk" freq "$example" -o "$prefix/picture.png" ||
    fail "the installed vesk cannot draw a picture"
[ -s "$prefix/picture.png" ] || fail "the installed vesk wrote no picture"
grep -qx 'Exec=vesk %f' "$prefix/share/applications/vesk.desktop" || fail "the entry does not run vesk on a file"
grep -qx 'Icon=vesk' "$prefix/share/applications/vesk.desktop" || fail "the entry names another icon"
# A PNG's header chunk holds its width and height as 32-bit big-endian numbers.
for size in "${icon_sizes[@]}"; do
    icon=share/icons/hicolor/${size}x${size}/apps/vesk.png
    [ -f "$prefix/$icon" ] || fail "$icon was not installed"
    header=$(od -An -tu4 --endian=big -j16 -N8 "$prefix/$icon" | tr -s ' ')
    [ "$header" = " $size $size" ] || fail "$icon is not $size x $size (header:$header)"
done

missing=$(for tool in desktop-file-validate appstreamcli man; do command -v "$tool" >/dev/null || echo "$tool"; done)
if [ -n "$missing" ]; then
    echo "SKIPPED: not installed:" $missing "(Debian packages desktop-file-utils, appstream, man-db)"
    exit 77
fi
desktop-file-validate "$prefix/share/applications/vesk.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/$metainfo" || fail "appstreamcli validate"
grep -qF '<launchable type="desktop-id">vesk.desktop</launchable>' "$prefix/$metainfo" ||
    fail "the metainfo does not name the desktop entry"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/$manual" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
echo "PASSED"
