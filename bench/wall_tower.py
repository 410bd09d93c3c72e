"""Benchmark: walls with openings, time per wall as the number of walls grows.

One standard floor used by one floor holds N walls, each on its own grid line
(every tenth an arc wall) with a door and a window. Each conversion runs in a
fresh process; the fastest of --repeat counts, since the machine may be shared.

(a) openings: the conversion of the model less that of the same walls without
    openings, per wall: reading every opening once into the index, looking up
    each wall's, planning and creating them and voiding the wall. With
    --per-wall also the old road of reading them, one getWallHoles statement
    per wall, for comparison.
(b) conversion: the whole conversion of the model, per wall.

    python3 bench/wall_tower.py [--walls 1000 5000 20000] [--per-wall] [--repeat 5]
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


def build(path, walls, openings=True):
    from modeldb import ModelDB
    db = ModelDB(path)
    db.project()
    sf = db.std_floor(1, 3000)
    db.floor(sf, 0, 3000, 1, "")
    sect = db.wall_sect(200)
    per_row = 100
    for k in range(walls):
        x, y = (k % per_row) * 6000, (k // per_row) * 8000
        centre = (x + 3000, y - 4000) if k % 10 == 9 else None  # an arc of radius 5000
        grid = db.line(sf, (x, y), (x + 6000, y), centre=centre)
        db.wall(sf, grid, sect, ecc=50 if k % 3 == 0 else 0)
        if openings:
            db.wall_hole(sf, grid, 900, 2100, ecc=1)
            db.wall_hole(sf, grid, 1500, 1200, ecc=0, hdiff=900)
    db.close()


def child(args):
    if args.child == "per-wall":
        sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests"))
        from conversion import connect
        import Vandrel
        conn = connect(args.db)
        walls = Vandrel.getVandrels(conn)
        t = time.perf_counter()
        openings = sum(len(Vandrel.getWallHoles(conn, w[0], w[3])) for w in walls)
        print("%d %f" % (openings, time.perf_counter() - t))
    else:
        import Kormand
        t = time.perf_counter()
        Kormand.Create(args.db, args.out, False)
        print("%f" % (time.perf_counter() - t))


def run(cmd):
    out = subprocess.run([sys.executable, __file__] + cmd, check=True, capture_output=True, text=True).stdout
    return out.split("\n")[-2].split()


def converted(db, out, repeat):
    """The fastest of `repeat` conversions of `db`, each in a fresh process."""
    return min(float(run(["--child", "convert", "--db", db, "--out", out])[0]) for _ in range(repeat))


def main():
    p = argparse.ArgumentParser(description="Walls with openings: conversion time per wall as the walls grow.")
    p.add_argument("--walls", type=int, nargs="+", default=[1000, 5000, 20000])
    p.add_argument("--per-wall", action="store_true", help="also time one getWallHoles statement per wall")
    p.add_argument("--repeat", type=int, default=5, help="conversions of each model; the fastest counts")
    p.add_argument("--child", choices=["per-wall", "convert"])
    p.add_argument("--db"), p.add_argument("--out")
    args = p.parse_args()
    if args.child:
        return child(args)

    import ifcopenshell
    tmp = tempfile.mkdtemp(prefix="kormand-walls-")
    for n in args.walls:
        db, bare = os.path.join(tmp, "walls-%d.db" % n), os.path.join(tmp, "bare-%d.db" % n)
        build(db, n)
        build(bare, n, openings=False)
        out = os.path.join(tmp, "walls-%d.ifc" % n)
        seconds = converted(db, out, args.repeat)
        without = converted(bare, out + ".bare.ifc", args.repeat)
        f = ifcopenshell.open(out)
        print("%6d walls  (a) %d openings: %.3f s  = %6.2f us/wall  (conversion without openings %.2f s)"
              % (n, len(f.by_type("IfcOpeningElement")), seconds - without, (seconds - without) / n * 1e6, without))
        if args.per_wall:
            _, read = run(["--child", "per-wall", "--db", db])
            print("              reading them with one statement per wall: %.3f s  = %6.2f us/wall"
                  % (float(read), float(read) / n * 1e6))
        print("              (b) conversion %.2f s = %7.1f us/wall  (%d IfcWall)"
              % (seconds, seconds / n * 1e6, len(f.by_type("IfcWall"))))
        sys.stdout.flush()
    shutil.rmtree(tmp)


if __name__ == "__main__":
    main()
