#!/usr/bin/env bash
# Installs the renderers that the tests check the program's TeX and AsciiMath with (KaTeX and MathJax,
# pinned by tests/oracle/package-lock.json) into tests/oracle/node_modules; does nothing when they are current.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
oracle="$root/tests/oracle"
stamp="$oracle/node_modules/.installed-lock"
if [ -f "$stamp" ] && cmp -s "$stamp" "$oracle/package-lock.json"; then
    exit 0
fi
echo "Installing the test renderers (npm ci)"
(cd "$oracle" && npm ci --no-audit --no-fund --loglevel=error)
cp "$oracle/package-lock.json" "$stamp"
