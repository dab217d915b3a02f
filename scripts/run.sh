#!/usr/bin/env bash
# Installs what is missing, builds and starts miltan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/build.sh build
exec build/bin/miltan
