#!/usr/bin/env bash
# The installed Debian package as an administrator's tools see it:
#   bash tests/e2e/installed_package.sh PACKAGE.deb PACKAGE_BUILD_TREE
#   1. Everything is under /usr: the program in /usr/bin, its grid pictures in
#      /usr/share/miltan, the desktop entry, the AppStream metadata, icons, file types
#      and the manual page in English and Japanese.
#   2. hardening-check passes /usr/bin/miltan: position-independent, stack protector,
#      fortified functions, read-only relocations and immediate binding.
#      Control-flow protection is checked on the objects the package was linked from:
#      each carries the IBT and SHSTK marks. The executable cannot carry them on
#      Debian 12, whose C library start-up files (Scrt1.o, crti.o, crtn.o) are built
#      without them; the linker drops a mark that one object lacks.
#   3. The metadata passes appstreamcli in the package's own tree (its launchable
#      desktop entry and icon are there), and the entry passes desktop-file-validate.
#   4. One version: the package's is the one --version, the manual pages and the
#      metadata give.
#   5. man shows the page, in English and in Japanese.
set -euo pipefail
deb=$1 tree=$2
id=io.github.miltan.Miltan
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
step=""
fail() {
  echo "FAIL ($step): $*" >&2
  exit 1
}

step="files under /usr"
dpkg -s miltan >/dev/null 2>&1 || fail "the package is not installed"
outside=$(dpkg -L miltan | grep -v -e '^/\.$' -e '^/usr$' -e '^/usr/' || true)
[ -z "$outside" ] || fail "installed outside /usr: $outside"
for file in /usr/bin/miltan /usr/share/miltan/{aaa,bbb,ccc}.gif \
  /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
  /usr/share/man/man1/miltan.1.gz /usr/share/man/ja/man1/miltan.1.gz \
  /usr/share/doc/miltan/copyright /usr/share/doc/miltan/changelog.gz; do
  dpkg -S "$file" >/dev/null 2>&1 || fail "$file is not in the package"
  [ -f "$file" ] || fail "$file is missing"
done
echo "$step: ok"

step="hardening"
hardening-check --nocfprotection /usr/bin/miltan || fail "hardening-check"
if [ "$(dpkg --print-architecture)" = amd64 ]; then
  objects=$(find "$tree" -name '*.o' | sort)
  [ -n "$objects" ] || fail "no objects in $tree"
  unmarked=""
  for object in $objects; do
    readelf -n "$object" | grep -q 'x86 feature: IBT, SHSTK' || unmarked+=" ${object#"$tree"/}"
  done
  [ -z "$unmarked" ] || fail "built without control-flow protection:$unmarked"
  echo "control-flow protection (IBT, SHSTK) in all $(echo "$objects" | wc -l) objects"
fi
echo "$step: ok"

step="desktop entry and metadata"
dpkg-deb -x "$deb" "$work/tree"
appstreamcli validate --no-net "$work/tree/usr/share/metainfo/$id.metainfo.xml" \
  || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$work/tree" || fail "appstreamcli validate-tree"
desktop-file-validate "/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
echo "$step: ok"

step="one version"
version=$(dpkg-query -W -f='${Version}' miltan)
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$deb is not the installed package"
mkdir -m 700 "$work/runtime" "$work/home"
said=$(env -u QT_QPA_PLATFORM HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" /usr/bin/miltan --version)
[ "$said" = "miltan $version" ] || fail "--version says \"$said\", the package $version"
for page in /usr/share/man/man1/miltan.1.gz /usr/share/man/ja/man1/miltan.1.gz; do
  zcat "$page" | grep -q "^\.TH MILTAN 1 [0-9-]* \"miltan $version\"" \
    || fail "$page: $(zcat "$page" | grep '^\.TH')"
done
grep -q "<release version=\"$version\"" /usr/share/metainfo/$id.metainfo.xml \
  || fail "the metadata's release: $(grep '<release ' /usr/share/metainfo/$id.metainfo.xml)"
[ -z "$(ls -A "$work/home")" ] || fail "--version wrote into the home folder: $(ls -A "$work/home")"
echo "$step: ok ($version)"

step="manual page"
MANPAGER=cat MANWIDTH=80 man miltan 2>"$work/man.log" | grep -q "geometry drawing program for primary school" \
  || fail "man miltan: $(cat "$work/man.log")"
MANPAGER=cat MANWIDTH=80 man -L ja miltan 2>"$work/man.log" | grep -q "小学校の算数" \
  || fail "man -L ja miltan: $(cat "$work/man.log")"
echo "$step: ok"
echo "the installed package: ok"
