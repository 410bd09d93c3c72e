"""Benchmark: cantilever slabs of thickness 0 beside many slabs.

Every cantilever takes its thickness from the first slab of the model bounded
by its grid line, so the cost of finding that slab must not grow with the
number of slabs. The model has one floor with N cantilevers, each on its own
grid line, and S slabs on a standard floor without floors (read, never built)
whose grid-line lists name those lines, the cantilever first in row order
named by the last slab. Each run is a fresh process; the time per cantilever
is (conversion with N cantilevers - conversion with none) / N, best of
--repeat runs, in wall time and in processor time (the steadier of the two on
a shared machine). The same cantilevers with a thickness of their own, which
look nothing up, are timed beside them.

    python3 bench/canti_tower.py [--slabs 20000] [--counts 1000,2000,5000,10000,20000] [--repeat 3] [--mt]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tools"))


def build(path, cantilevers, slabs, thick=0):
    from modeldb import ModelDB
    db = ModelDB(path)
    db.project()
    sf = db.std_floor(1, 3000)
    db.floor(sf, 0, 3000, 1)
    other = db.std_floor(2, 3000)        # no floor: its slabs are read, never built
    grids = []
    for i in range(cantilevers):
        x, y = (i % 100) * 8000, (i // 100) * 8000
        grids.append(db.line(sf, (x, y), (x + 6000, y)))
        db.canti_slab(sf, grids[-1], 1500, side=1, thick=thick)
    for j in range(slabs):
        i = slabs - 1 - j                    # slab j names the line of cantilever slabs-1-j
        named = [grids[i]] if i < cantilevers else []
        db.slab(other, (0, 6000, 6000, 0), (0, 0, -4000, -4000), (0, 0, 0, 0),
                named + [10 ** 7 + 3 * j + k for k in range(3)], thick=100 + j % 50)
    db.close()


def child(args):
    import Kormand
    t, cpu = time.perf_counter(), time.process_time()
    Kormand.Create(args.db, args.out, args.mt)
    print(time.perf_counter() - t, time.process_time() - cpu)


def convert(db, out, mt, repeat):
    """Best (wall, processor) seconds of `repeat` conversions, each in a new process."""
    cmd = [sys.executable, __file__, "--child", "--db", db, "--out", out] + (["--mt"] if mt else [])
    walls, cpus = [], []
    for _ in range(repeat):
        wall, cpu = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout.split()[-2:]
        walls.append(float(wall))
        cpus.append(float(cpu))
    return min(walls), min(cpus)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--slabs", type=int, default=20000)
    p.add_argument("--counts", default="1000,2000,5000,10000,20000")
    p.add_argument("--repeat", type=int, default=3)
    p.add_argument("--mt", action="store_true", help="build on the thread pool")
    p.add_argument("--child", action="store_true")
    p.add_argument("--db"), p.add_argument("--out")
    args = p.parse_args()
    if args.child:
        return child(args)

    tmp = tempfile.mkdtemp(prefix="kormand-canti-")
    base_db = os.path.join(tmp, "base.db")
    build(base_db, 0, args.slabs)
    base = convert(base_db, os.path.join(tmp, "base.ifc"), args.mt, args.repeat)
    print("slabs %d  mt=%s  conversion without cantilevers %.3f s (processor %.3f s)"
          % (args.slabs, args.mt, base[0], base[1]))
    print("cantilevers   thickness 0: wall s  us each  processor s  us each"
          "   own thickness: wall s  us each  processor s  us each")
    per = []
    for n in [int(c) for c in args.counts.split(",")]:
        row = []
        for thick in (0, 120):
            db = os.path.join(tmp, "canti-%d-%d.db" % (n, thick))
            build(db, n, args.slabs, thick)
            wall, cpu = convert(db, os.path.join(tmp, "canti.ifc"), args.mt, args.repeat)
            os.remove(db)
            row += [wall, (wall - base[0]) / n * 1e6, cpu, (cpu - base[1]) / n * 1e6]
        per.append(row[1:4:2])
        print("%11d  %18.3f %8.1f %12.3f %8.1f  %20.3f %8.1f %12.3f %8.1f" % (n, *row))
    for i, what in enumerate(("wall", "processor")):
        times = [p[i] for p in per]
        print("thickness 0, %s time: largest / smallest time per cantilever %.2f" % (what, max(times) / min(times)))


if __name__ == "__main__":
    main()
