#!/bin/sh
# Installs what the build needs (only what is missing), then configures and builds into build/.
# Sourced by run-program.sh and run-tests.sh; BUILD_DIR and CMAKE_EXTRA may be set beforehand.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-"$ROOT/build"}

PACKAGES="cmake make g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libgtest-dev libgmock-dev \
python3 python3-fonttools fonts-dejavu-core fonts-liberation2 qt6-translations-l10n xvfb xauth \
clang-format libbenchmark-dev git fontconfig desktop-file-utils libxml2-utils shared-mime-info \
libglib2.0-bin gtk-update-icon-cache hicolor-icon-theme"

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    if [ "$(id -u)" -ne 0 ]; then
        echo "These packages are missing; run this command as root to install them:$missing" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    # shellcheck disable=SC2086
    apt-get install -y -q --no-install-recommends $missing
fi

if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    # shellcheck disable=SC2086
    cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_EXTRA:-}
fi
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
