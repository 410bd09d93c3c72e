"""Benchmark: cantilever slabs of thickness 0 beside many slabs.

Every cantilever takes its thickness from the first slab of the model bounded
by its grid line, so the cost of finding that slab must not grow with the
number of slabs or of cantilevers. The model has one floor with N
cantilevers, each on its own grid line, and S slabs on a standard floor
without floors (read, never built) whose grid-line lists name those lines,
the first cantilever named by the last slab. The same cantilevers with that
same thickness as their own, which look nothing up and give the same file,
are timed beside them.

Each conversion is a fresh process, which first converts the model without
cantilevers once to load every module. The runs go round the models in turn,
--repeat rounds, and the best of each is kept, so a busy spell of a shared
machine falls on all models alike. Two clocks: wall time, and the processor
time of the converting thread (without the pool every member is built on it;
it does not count the time the thread waits for a processor, so it is the
steadier figure on a shared machine). The time per cantilever is
(conversion with N cantilevers - conversion with none) / N.

    python3 bench/canti_tower.py [--slabs 20000] [--counts 1000,2000,5000,10000,20000] [--repeat 5] [--mt]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tools"))


def slab_thickness(j):
    return 100 + j % 50


def build(path, cantilevers, slabs, lookup=True):
    """With `lookup`, the cantilevers have thickness 0 and take their slab's;
    else each has that same thickness as its own, so both files are alike."""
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
        db.canti_slab(sf, grids[-1], 1500, side=1, thick=0 if lookup else slab_thickness(slabs - 1 - i))
    for j in range(slabs):
        i = slabs - 1 - j                    # slab j names the line of cantilever slabs-1-j
        named = [grids[i]] if i < cantilevers else []
        db.slab(other, (0, 6000, 6000, 0), (0, 0, -4000, -4000), (0, 0, 0, 0),
                named + [10 ** 7 + 3 * j + k for k in range(3)], thick=slab_thickness(j))
    db.close()


def child(args):
    import Kormand
    # A first conversion of the model without cantilevers loads every module
    # and library, which the timed conversion then finds loaded.
    Kormand.Create(args.warm, args.out, args.mt)
    wall, cpu = time.perf_counter(), time.thread_time()
    Kormand.Create(args.db, args.out, args.mt)
    print(time.perf_counter() - wall, time.thread_time() - cpu)


def convert(db, warm, out, mt):
    """(wall, thread processor) seconds of one conversion in a new process."""
    cmd = [sys.executable, __file__, "--child", "--db", db, "--warm", warm, "--out", out] + (["--mt"] if mt else [])
    wall, cpu = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout.split()[-2:]
    return float(wall), float(cpu)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--slabs", type=int, default=20000)
    p.add_argument("--counts", default="1000,2000,5000,10000,20000")
    p.add_argument("--repeat", type=int, default=5)
    p.add_argument("--mt", action="store_true", help="build on the thread pool")
    p.add_argument("--child", action="store_true")
    p.add_argument("--db"), p.add_argument("--warm"), p.add_argument("--out")
    args = p.parse_args()
    if args.child:
        return child(args)

    # Models and output in memory when the machine has it, so disk traffic stays out of the figures.
    tmp = tempfile.mkdtemp(prefix="kormand-canti-", dir="/dev/shm" if os.path.isdir("/dev/shm") else None)
    counts = [int(c) for c in args.counts.split(",")]
    models = [(0, True)] + [(n, lookup) for n in counts for lookup in (True, False)]
    paths = {}
    for n, lookup in models:
        paths[n, lookup] = os.path.join(tmp, "canti-%d-%d.db" % (n, lookup))
        build(paths[n, lookup], n, args.slabs, lookup)
    best = {m: (float("inf"), float("inf")) for m in models}
    for _ in range(args.repeat):
        for m in models:
            wall, cpu = convert(paths[m], paths[0, True], os.path.join(tmp, "canti.ifc"), args.mt)
            best[m] = (min(best[m][0], wall), min(best[m][1], cpu))
    shutil.rmtree(tmp)

    base = best[0, True]
    print("slabs %d  mt=%s  best of %d  conversion without cantilevers: wall %.3f s, thread %.3f s"
          % (args.slabs, args.mt, args.repeat, *base))
    print("%11s  %27s  %27s" % ("", "thickness 0 (looked up)", "own thickness"))
    print("%11s  %13s %13s  %13s %13s" % ("cantilevers", "wall us each", "thread us each",
                                          "wall us each", "thread us each"))
    per = {True: [], False: []}
    for n in counts:
        row = []
        for lookup in (True, False):
            each = [(best[n, lookup][k] - base[k]) / n * 1e6 for k in (0, 1)]
            per[lookup].append(each)
            row += each
        print("%11d  %13.1f %13.1f  %13.1f %13.1f" % (n, *row))
    for lookup, what in ((True, "thickness 0"), (False, "own thickness")):
        walls, cpus = [e[0] for e in per[lookup]], [e[1] for e in per[lookup]]
        print("%s: largest / smallest time per cantilever: wall %.2f, thread %.2f"
              % (what, max(walls) / min(walls), max(cpus) / min(cpus)))


if __name__ == "__main__":
    main()
