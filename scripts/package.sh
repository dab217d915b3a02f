#!/usr/bin/env bash
# Builds the Debian package with Debian's own tools (debhelper, dpkg-buildpackage) and
# puts it in build/: build/miltan_VERSION_ARCH.deb, and its debug symbols in
# build/miltan-dbgsym_VERSION_ARCH.deb. Installs what the build needs first: dpkg-dev,
# and the Build-Depends of debian/control.
#
# dpkg-buildpackage writes its results beside the source tree, and debhelper builds in
# a folder of its own inside it; so the package is built from a copy of the tree in
# build/debian-package/, apart from the developer build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

updated=""
apt_install() { # apt-get arguments
  [ -n "$updated" ] || { $sudo apt-get update -qq; updated=yes; }
  $sudo apt-get "$@" -y -qq --no-install-recommends >/dev/null
}
dpkg-query -W -f='${Status}' dpkg-dev 2>/dev/null | grep -q "install ok installed" \
  || apt_install install dpkg-dev
dpkg-checkbuilddeps 2>/dev/null || apt_install build-dep "$PWD"

work=build/debian-package
rm -rf "$work"
mkdir -p "$work/miltan"
# The files of the working tree, changes not yet committed included, without the
# build folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard \
    | while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done \
    | tar -c --null -T - | tar -x -C "$work/miltan"
else
  tar -c --anchored --exclude='./build' --exclude='./build-*' . | tar -x -C "$work/miltan"
fi

(cd "$work/miltan" && dpkg-buildpackage -us -uc -b -j"$(nproc)")

rm -f build/miltan_*.deb build/miltan-dbgsym_*.deb
cp "$work"/miltan_*.deb "$work"/miltan-dbgsym_*.deb build/
ls build/miltan_*.deb
