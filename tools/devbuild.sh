#!/usr/bin/env bash
# Incremental developer build: compiles every module into build/python.
# Then run the tests against it with:  PYTHONPATH=build/python python -m pytest
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPython_EXECUTABLE="$(command -v python3)" \
    -Dpybind11_DIR="$(python3 -m pybind11 --cmakedir)" >/dev/null
fi
cmake --build build -j "${JOBS:-4}"
