"""Benchmark: converts a generated tower of slabs with openings (and walls with
openings) and compares it with the floor.

Each storey is a square grid of bays; every bay is a slab with two openings,
bounded by four grid lines, and every grid line carries a wall with one
opening (walls are built once the wall builder is in). One standard floor is
used by `--floors` floors of its height (copies) plus one floor of another
height (built anew). Each run is a fresh process. The floor is the cost of
writing a file with the same entities straight through ifcopenshell's
create_entity, read back from our own output (see tower.py).

    python3 bench/slab_wall_tower.py [--slabs 1000 5000 20000] [--floors 2] [--no-walls] [--repeat 3]

Time per slab is the conversion's time less that of the same tower without
slabs (start-up, storeys, walls), divided by the slabs built; each figure is
the best of --repeat runs, since the machine may be shared.
"""
import argparse
import math
import os
import resource
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tools"))
sys.path.insert(0, HERE)

BAY = 6000


def build(path, slabs, floors, walls, with_slabs=True):
    from modeldb import ModelDB
    db = ModelDB(path)
    db.project()
    sf = db.std_floor(1, 3000)
    for n in range(floors):
        db.floor(sf, n * 3000, 3000, n + 1, "")
    db.floor(sf, floors * 3000, 3600, floors + 1, "")  # another height: built anew
    side = math.ceil(math.sqrt(slabs))
    wall_sect = db.wall_sect(200)
    across, along = {}, {}  # grid lines by their lower-left joint

    def line(table, key, p1, p2):
        if key not in table:
            table[key] = db.line(sf, p1, p2)
            if walls:
                db.wall(sf, table[key], wall_sect)
                db.wall_hole(sf, table[key], 900, 2100, ecc=0, hdiff=0)
        return table[key]

    made = 0
    for i in range(side):
        for j in range(side):
            if made == slabs:
                break
            x0, y0, x1, y1 = i * BAY, j * BAY, (i + 1) * BAY, (j + 1) * BAY
            grids = [line(along, (i, j), (x0, y0), (x1, y0)), line(across, (i + 1, j), (x1, y0), (x1, y1)),
                     line(along, (i, j + 1), (x0, y1), (x1, y1)), line(across, (i, j), (x0, y0), (x0, y1))]
            made += 1
            if not with_slabs:
                continue
            s = db.slab(sf, (x0, x1, x1, x0), (y0, y0, y1, y1), (0, 0, 0, 0), grids, thick=9999, id=made)
            db.slab_hole(sf, s, x0 + 1000, y0 + 1000, 800, 600)
            db.slab_hole(sf, s, x0 + 3000, y0 + 3000, 600, 600, ecc=(200, 100), rotation=30)
    db.close()
    return made


def run_conversion(db, out):
    import Kormand
    t = time.perf_counter()
    Kormand.Create(db, out, False)
    return time.perf_counter() - t


def child(args):
    if args.child == "convert":
        seconds = run_conversion(args.db, args.out)
    else:
        from tower import run_floor
        seconds = run_floor(args.source, args.out)
    print("%f %f" % (seconds, resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024.0))


def measure(cmd, repeat=1):
    """The best time of `repeat` runs in fresh processes, and the peak memory of that run."""
    runs = []
    for _ in range(repeat):
        out = subprocess.run([sys.executable, __file__] + cmd, check=True, capture_output=True, text=True).stdout
        seconds, peak = out.split()[-2:]
        runs.append((float(seconds), float(peak)))
    return min(runs)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--slabs", type=int, nargs="+", default=[1000, 5000, 20000], help="slabs per standard floor")
    p.add_argument("--floors", type=int, default=2, help="floors of the standard floor's height")
    p.add_argument("--no-walls", dest="walls", action="store_false")
    p.add_argument("--no-floor", dest="floor", action="store_false", help="skip the ifcopenshell floor")
    p.add_argument("--repeat", type=int, default=3)
    p.add_argument("--child", choices=["convert", "floor"])
    p.add_argument("--db"), p.add_argument("--out"), p.add_argument("--source")
    args = p.parse_args()
    if args.child:
        return child(args)

    import ifcopenshell
    tmp = tempfile.mkdtemp(prefix="kormand-slab-bench-")
    first = None
    for n in args.slabs:
        db = os.path.join(tmp, "slabs-%d.db" % n)
        made = build(db, n, args.floors, args.walls)
        bare = os.path.join(tmp, "bare-%d.db" % n)
        build(bare, n, args.floors, args.walls, with_slabs=False)
        out = os.path.join(tmp, "slabs-%d.ifc" % n)
        seconds, peak = measure(["--child", "convert", "--db", db, "--out", out], args.repeat)
        base, _ = measure(["--child", "convert", "--db", bare, "--out", out + ".bare.ifc"], args.repeat)
        f = ifcopenshell.open(out)
        built = made * 2  # the standard floor's slabs, and again for the floor of another height
        per = (seconds - base) / built * 1e6
        first = first or per
        counts = {t: len(f.by_type(t)) for t in ("IfcSlab", "IfcOpeningElement", "IfcWall", "IfcRelVoidsElement")}
        print("slabs %6d  conversion %7.2f s (without slabs %5.2f s)  %7.1f us per built slab (x%.2f of the first)"
              "  peak %6.0f MB  %s" % (made, seconds, base, per, per / first, peak,
                                       " ".join("%s %d" % kv for kv in counts.items())))
        if args.floor:
            fs, fpeak = measure(["--child", "floor", "--source", out, "--out", out + ".floor.ifc"], args.repeat)
            print("             floor (same entities through ifcopenshell) %7.2f s  peak %6.0f MB  ratio %.2f"
                  % (fs, fpeak, seconds / fs))
        sys.stdout.flush()

if __name__ == "__main__":
    main()
