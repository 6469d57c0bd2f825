#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and benchmarking
# Vesk need. Does nothing when all of them are there.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev libfftw3-dev nlohmann-json3-dev
    librsvg2-bin    # rsvg-convert, which draws the sizes of the desktop icon
    # the Debian package and its checks
    dpkg-dev file lintian appstream man-db
    # the Python module, its tests, its example and scikit-rf for vesk.to_network
    python3 python3-dev pybind11-dev python3-pybind11 python3-numpy python3-pytest python3-matplotlib
    python3-scikit-rf
    # tests and benchmarks
    googletest libgtest-dev libgmock-dev libbenchmark-dev ngspice
    xvfb xauth xdotool x11-utils imagemagick desktop-file-utils hyperfine time
    clang libclang-rt-14-dev valgrind
    # a German locale, to show that numbers never follow the C locale
    locales-all
    # fonts for the pictures: a sans face and one with the Japanese captions
    fonts-dejavu-core fonts-noto-cjk
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
