#!/usr/bin/env bash
# Configures and builds miltan with a preset of CMakePresets.json, given as $1:
#   build      the program, tests and benchmarks in build/ (the default)
#   werror     the same in build/, warnings as errors
#   sanitize   the program and tests in build-sanitize/ with AddressSanitizer and
#              UndefinedBehaviorSanitizer, warnings as errors
# Further arguments go to the configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-build}
shift || true
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
