#!/usr/bin/env bash
# Installs the node packages of the mdb-reader check (tests/tools/mdb-reader)
# from its lock file when they are missing.
set -euo pipefail
cd "$(dirname "$0")/../tests/tools/mdb-reader"
if [[ ! -d node_modules ]]; then
  npm ci --no-audit --no-fund
fi
