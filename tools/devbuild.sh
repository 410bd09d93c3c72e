#!/usr/bin/env bash
# Incremental developer build: compiles every module into build/python.
# Then run the tests against it with:  PYTHONPATH=build/python python -m pytest
# Needs GEOS (libgeos-dev), a C++20 compiler, and pybind11, CMake and Ninja,
# which it installs with pip into the active Python environment when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
missing=()
python3 -m pybind11 --cmakedir >/dev/null 2>&1 || missing+=(pybind11)
command -v cmake >/dev/null || missing+=(cmake)
command -v ninja >/dev/null || missing+=(ninja)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing the build requirements: ${missing[*]}"
  python3 -m pip install "${missing[@]}"
fi
if [ ! -f build/build.ninja ]; then
  launcher=()
  # ccache, when installed, shares compiled objects between checkouts.
  if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPython_EXECUTABLE="$(command -v python3)" \
    -Dpybind11_DIR="$(python3 -m pybind11 --cmakedir)" "${launcher[@]}" >/dev/null
fi
CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}" cmake --build build -j "${JOBS:-4}"
