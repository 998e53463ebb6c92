#!/bin/sh
# Installs what is missing, builds, checks the code's layout and runs every test, headless.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/scripts/setup.sh"

echo "Checking the code's layout with clang-format"
cd "$ROOT"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h'
else
    find . -path ./build -prune -o -path './build-*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 -r clang-format --dry-run --Werror

cd "$BUILD_DIR"
# Every test's whole output goes into the JUnit file, so that a test that did not run can be
# listed with its reason; the exit status stays that of the tests.
results="$BUILD_DIR/Testing/results.xml"
rm -f "$results"
status=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 300 \
    --output-junit "$results" --test-output-size-passed 1048576 || status=$?
python3 "$ROOT/scripts/tests-not-run.py" "$results" || true
exit "$status"
