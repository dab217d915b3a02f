#!/usr/bin/env bash
# Installs what is missing, builds miltan and runs every test: the test suites, the
# same suites under AddressSanitizer and UndefinedBehaviorSanitizer, and the Debian
# package installed and started as a school would install it.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

bash scripts/setup-debian.sh

bash scripts/build.sh build

echo "== the same tests with AddressSanitizer and UndefinedBehaviorSanitizer"
bash scripts/build.sh build-sanitize -DMILTAN_SANITIZE=ON -DMILTAN_BUILD_BENCHMARKS=OFF
(cd build-sanitize && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j2)

echo "== package, install and start the installed program"
(cd build && cpack >/dev/null && ls miltan_*.deb)
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall ./build/miltan_*.deb >/dev/null
test -x /opt/miltan/miltan && test -f /opt/miltan/aaa.gif && test -f /usr/share/applications/miltan.desktop
bash tests/e2e/single_instance.sh /usr/bin/miltan

echo "== the test suites"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
