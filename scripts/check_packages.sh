#!/usr/bin/env bash
# Builds the Debian packages of a build folder and checks each one's contents and
# dependencies with dpkg-deb.   scripts/check_packages.sh <build folder>
set -euo pipefail
build=${1:?usage: check_packages.sh <build folder>}
rm -rf "$build/packages"
cmake --build "$build" --target ondri_packages >/dev/null
cd "$build/packages"

fail() { echo "check_packages: $*" >&2; exit 1; }

# Package, files it must hold, packages its Depends must name.
check() {
    local package=$1 files=$2 depends=$3 deb
    deb=$(ls "${package}"_*.deb 2>/dev/null) || fail "no package $package"
    local contents
    contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
    for file in $files; do
        grep -qx "./usr/$file" <<<"$contents" || fail "$package lacks /usr/$file"
    done
    local field
    field=$(dpkg-deb -f "$deb" Depends)
    for dependency in $depends; do
        grep -q "\b$dependency\b" <<<"$field" || fail "$package does not depend on $dependency: $field"
    done
    echo "check_packages: $deb: $(wc -l <<<"$contents") entries, Depends: $field"
}

check libondri4 "lib/libondri_visa.so.4 lib/libondrim_64.so.4 lib/libondris_64.so.4 share/ondri/ondrim.json share/doc/ondri/LICENSE share/man/man7/ondri_visa.7" "libc6 libstdc++6"
check libondri-dev "include/visa/visa.h include/ondrim.h include/ondris.h lib/libondri_visa.so lib/pkgconfig/ondri_visa.pc lib/pkgconfig/ondrim.pc lib/cmake/ondri/ondriConfig.cmake" "libondri4"
check ondri-tools "bin/ondri bin/zarnemu bin/ondri-transmitter-test bin/ondri-signaling-test bin/ondri-identify share/man/man1/ondri.1" "libondri4"
if ls python3-ondri_*.deb >/dev/null 2>&1; then
    check python3-ondri "" "libondri4 python3"
fi
# The run-time package holds no development files, the development package no libraries.
dpkg-deb -c libondri4_*.deb | awk '{print $6}' | grep -q '\.so$' && fail "libondri4 holds a development link"
dpkg-deb -c libondri-dev_*.deb | awk '{print $6}' | grep -q '\.so\.4' && fail "libondri-dev holds a run-time library"
echo "check_packages: all packages as expected"
