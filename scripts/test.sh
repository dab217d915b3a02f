#!/usr/bin/env bash
# Installs what is missing, builds miltan and runs every test: the code's layout, the
# fast test suites first (built with warnings as errors), then the same suites under
# AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer, and last the
# Debian package installed and started as a school would install it.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

bash scripts/setup-debian.sh

echo "== the code's layout"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# The presets (CMakePresets.json) hold the options and the test environment: tests
# run off screen, two at a time, printing the output of those that fail.
echo "== the test suites"
bash scripts/build.sh werror
ctest --preset build

echo "== the same tests with AddressSanitizer and UndefinedBehaviorSanitizer"
bash scripts/build.sh sanitize
# Leaks are errors; what Qt, fontconfig and the graphics libraries keep for the
# life of a process is listed in tests/leaks.supp, which the preset names.
ctest --preset sanitize

echo "== the Debian package: built with Debian's tools, checked, installed and used"
# The compiler's output goes to a log, shown when the build fails.
bash scripts/package.sh >build/debian-package.log 2>&1 || { tail -n 60 build/debian-package.log; exit 1; }
deb=$(ls build/miltan_*.deb)
echo "$deb"
# Debian's checker, pedantic tags and information included: any tag that has no
# override (debian/*lintian-overrides, each saying why) fails.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
  build/debian-package/miltan_*.changes

$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "./$deb" >/dev/null
bash tests/e2e/installed_package.sh "$deb" build/debian-package/miltan
bash tests/e2e/single_instance.sh /usr/bin/miltan
# As a pupil runs it: a normal account, files through the real dialogs and from gio.
# It makes that account, so it runs as root.
$sudo bash tests/e2e/installed_as_pupil.sh
