#!/usr/bin/env bash
# Sets everything up on a fresh machine and converts the sample model:
# installs GEOS and the package, builds examples/sample.db, writes out/sample.ifc.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f /usr/include/geos_c.h ]; then
  (apt-get install -y libgeos-dev || (apt-get update && apt-get install -y libgeos-dev))
fi
echo "Building the C++ modules and installing the package; the build may take a few minutes."
python3 -m pip install '.[test]'
python3 examples/make_sample.py >/dev/null
mkdir -p out
python3 -c "import sys, Kormand; sys.exit(Kormand.main(['kormand', 'examples/sample.db', 'out/sample.ifc']))"
echo "IFC file:   $(pwd)/out/sample.ifc"
echo "floor list: $(pwd)/out/sample.ifc.json"
