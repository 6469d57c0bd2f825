#!/usr/bin/env bash
# Builds the Debian package build/package/vesk_VERSION_amd64.deb: an optimised
# build of the program with Debian's hardening flags, installed under /usr,
# packed by CPack and checked by lintian.
#   sudo apt install ./build/package/vesk_*.deb     installs it
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build_dir=build/package

# Debian's compiler and linker flags: fortified library calls, a stack
# protector, read-only relocations bound at start.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxx_flags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
linker_flags=$(dpkg-buildflags --get LDFLAGS)

# The GUI libraries go to /usr/lib/vesk, where the program looks for them; the
# Python module (a CMake MODULE library, linked with the module flags) to
# /usr/lib/python3/dist-packages/vesk.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVESK_BUILD_TESTS=OFF -DVESK_BUILD_BENCHMARKS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR=lib \
    -DCMAKE_CXX_FLAGS="$cxx_flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$linker_flags" -DCMAKE_SHARED_LINKER_FLAGS="$linker_flags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$linker_flags" >/dev/null
cmake --build "$build_dir"
rm -f "$build_dir"/vesk_*.deb
(cd "$build_dir" && cpack -G DEB)

package=$(ls "$build_dir"/vesk_*.deb)
lintian --fail-on error "$package"
echo "$PWD/$package"
