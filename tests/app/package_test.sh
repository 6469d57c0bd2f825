#!/usr/bin/env bash
# Packs this build into the Debian package with CPack, checks its control
# fields and its files, unpacks it into a temporary root and runs the unpacked
# program there, and has lintian look for errors (when it is installed).
#
# Usage: package_test.sh CPACK BUILD_DIR VERSION
# Exit status 0 passed, 1 failed, 77 skipped (no dpkg-deb or cpack).
set -uo pipefail

cpack=$1
build_dir=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

if ! command -v dpkg-deb >/dev/null || ! [ -x "$cpack" ]; then
    echo "SKIPPED: dpkg-deb or cpack is not installed"
    exit 77
fi

"$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack"; }
package=$work/out/vesk_${version}_amd64.deb
[ -f "$package" ] || fail "no $(basename "$package"), cpack made: $(ls "$work/out")"

# The control fields.
field() { dpkg-deb --field "$package" "$1"; }
[ "$(field Package)" = vesk ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
[[ $(field Section) =~ ^(science|electronics)$ ]] || fail "Section: $(field Section)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[ -n "$(field Description)" ] || fail "no Description"
# Depends: the names alone, versions and commas taken out.
depends=" $(field Depends | sed -E 's/ \([^)]*\)//g; s/,//g') "
for needed in fonts-noto-cjk fonts-dejavu-core libqt6core6 libqt6gui6 libqt6svg6 libqt6widgets6 libfftw3-double3; do
    [[ $depends == *" $needed "* ]] || fail "Depends lacks $needed:$depends"
done

# The files: everything the program needs, under /usr only.
dpkg-deb --contents "$package" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
for file in /usr/bin/vesk /usr/lib/vesk/libvesk_gui.so /usr/lib/vesk/libvesk_export.so /usr/share/applications/vesk.desktop \
            /usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/vesk.png \
            /usr/share/icons/hicolor/scalable/apps/vesk.svg /usr/share/metainfo/org.example.vesk.metainfo.xml \
            /usr/share/man/man1/vesk.1.gz /usr/share/bash-completion/completions/vesk \
            /usr/share/doc/vesk/copyright /usr/share/doc/vesk/changelog.gz \
            /usr/share/doc/vesk/examples/two_section_lowpass.txt \
            /usr/share/doc/vesk/examples/square_wave_lowpass.txt; do
    grep -qxF "$file" "$work/files" || fail "the package lacks $file"
done
stray=$(grep -v '^/usr/' "$work/files")
[ -z "$stray" ] || fail "files outside /usr: $stray"
stray=$(grep -E '\.(a|h|cmake)$|/include/|/local/' "$work/files")
[ -z "$stray" ] || fail "build files in the package: $stray"

# The unpacked program finds its GUI library next to it, without a display.
root=$work/root
dpkg-deb --extract "$package" "$root" || fail "dpkg-deb --extract"
example=$root/usr/share/doc/vesk/examples/two_section_lowpass.txt
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/vesk" "$@"; }
for command in freq wave; do
    run "$command" "$example" --csv "$work/$command.csv" -o "$work/$command.png" ||
        fail "the unpacked vesk $command"
    [ -s "$work/$command.csv" ] || fail "vesk $command wrote no CSV"
    [ "$(head -c 8 "$work/$command.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
        fail "vesk $command wrote no PNG"
done

# The history in the package names this version.
zcat "$root/usr/share/doc/vesk/changelog.gz" | head -n 1 | grep -qF "vesk ($version)" ||
    fail "changelog.gz does not start with version $version"
grep -qF "<release version=\"$version\"" "$root/usr/share/metainfo/org.example.vesk.metainfo.xml" ||
    fail "the metainfo has no release $version"

if command -v lintian >/dev/null; then
    lintian --fail-on error "$package" || fail "lintian found errors"
else
    echo "lintian is not installed: the package was not checked with it"
fi
echo "PASSED"
