"""Benchmark: walls with openings, time per wall as the number of walls grows.

One standard floor used by one floor holds N walls, each on its own grid line
(every tenth an arc wall) with a door and a window. Each measurement runs in a
fresh process.

(a) openings: every opening read once into the index, then the openings of
    every wall planned (no entity created), the fastest of five passes in each
    of a few fresh processes; with --per-wall also the old road,
    one getWallHoles statement per wall, for comparison.
(b) conversion: the whole conversion of the model (walls and their openings
    once the driver builds them).

    python3 bench/wall_tower.py [--walls 1000 5000 20000] [--per-wall] [--no-conversion]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tools"))


def build(path, walls):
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
        db.wall_hole(sf, grid, 900, 2100, ecc=1)
        db.wall_hole(sf, grid, 1500, 1200, ecc=0, hdiff=900)
    db.close()


def child(args):
    sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests"))
    from conversion import connect
    if args.child == "openings":
        import Utils
        import Vandrel
        conn = connect(args.db)
        walls = Vandrel.getVandrels(conn)
        # The fastest of a few passes: the runs take milliseconds on a shared machine.
        runs = [Utils._planAllWallHoles(conn, walls) for _ in range(5)]
        openings, read, plan = min(runs, key=lambda r: r[1] + r[2])
        print("%d %f %f" % (openings, read, plan))
    elif args.child == "per-wall":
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


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--walls", type=int, nargs="+", default=[1000, 5000, 20000])
    p.add_argument("--per-wall", action="store_true", help="also time one getWallHoles statement per wall")
    p.add_argument("--no-conversion", action="store_true")
    p.add_argument("--repeat", type=int, default=5, help="fresh processes per measurement of (a); the fastest counts")
    p.add_argument("--child", choices=["openings", "per-wall", "convert"])
    p.add_argument("--db"), p.add_argument("--out")
    args = p.parse_args()
    if args.child:
        return child(args)

    tmp = tempfile.mkdtemp(prefix="kormand-walls-")
    for n in args.walls:
        db = os.path.join(tmp, "walls-%d.db" % n)
        build(db, n)
        # The fastest of a few fresh processes: the machine is shared.
        runs = [run(["--child", "openings", "--db", db]) for _ in range(args.repeat)]
        openings, read, plan = min(runs, key=lambda r: float(r[1]) + float(r[2]))
        read, plan = float(read), float(plan)
        print("%6d walls  (a) %s openings: index %.3f s + plan %.3f s  = %6.2f us/wall"
              % (n, openings, read, plan, (read + plan) / n * 1e6))
        if args.per_wall:
            _, seconds = run(["--child", "per-wall", "--db", db])
            print("              one statement per wall: %.3f s  = %6.2f us/wall" % (float(seconds), float(seconds) / n * 1e6))
        if not args.no_conversion:
            import ifcopenshell
            out = os.path.join(tmp, "walls-%d.ifc" % n)
            (seconds,) = run(["--child", "convert", "--db", db, "--out", out])
            f = ifcopenshell.open(out)
            print("              (b) conversion %.2f s = %7.1f us/wall  (%d IfcWall, %d IfcOpeningElement)"
                  % (float(seconds), float(seconds) / n * 1e6, len(f.by_type("IfcWall")),
                     len(f.by_type("IfcOpeningElement"))))


if __name__ == "__main__":
    main()
