"""Benchmark: converts a generated tower and compares it with the floor.

The tower has one standard floor with a square grid of columns (and beams on
every grid line) used by N floors, plus one floor of another height. Each run
is a fresh process, so peak memory is per run. The floor is the cost of
writing a file with the same entities (same types, same attribute values)
straight through ifcopenshell's create_entity, read back from our own output:
no converter that goes through ifcopenshell can be faster.

    python3 bench/tower.py [--grid 50] [--floors 30] [--beams] [--repeat 1]

With --repeat N every conversion runs N times, alternating with and without
the pool, and the fastest run of each counts (the machine may be shared).
"""
import argparse
import os
import resource
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tools"))


def build(path, grid, floors, beams):
    from modeldb import ModelDB
    db = ModelDB(path)
    db.project()
    sf = db.std_floor(1, 3000)
    for n in range(floors):
        db.floor(sf, n * 3000, 3000, n + 1, "")
    db.floor(sf, floors * 3000, 3600, floors + 1, "")  # a floor of another height: built anew
    col = db.col_sect(1, "1,500,500")
    beam = db.beam_sect(1, "1,300,600")
    for i in range(grid):
        for j in range(grid):
            db.column(sf, db.joint(i * 6000, j * 6000), col)
            if beams and i + 1 < grid:
                db.beam(sf, db.line(sf, (i * 6000, j * 6000), ((i + 1) * 6000, j * 6000)), beam)
            if beams and j + 1 < grid:
                db.beam(sf, db.line(sf, (i * 6000, j * 6000), (i * 6000, (j + 1) * 6000)), beam)
    db.close()


def run_conversion(db, out, mt):
    import Kormand
    t = time.perf_counter()
    Kormand.Create(db, out, mt)
    return time.perf_counter() - t


def run_floor(source, out):
    """Creates every entity of `source` again through create_entity (each after the
    entities it refers to), and writes it."""
    import ifcopenshell
    src = ifcopenshell.open(source)
    entities = sorted(src, key=lambda e: e.id())
    t = time.perf_counter()
    f = ifcopenshell.file(schema=src.schema)
    made = {}

    def value(v):
        if isinstance(v, ifcopenshell.entity_instance):
            return make(v) if v.id() else f.create_entity(v.is_a(), v.wrappedValue)
        if isinstance(v, tuple):
            return tuple(value(x) for x in v)
        return v

    def make(e):
        if e.id() not in made:
            made[e.id()] = f.create_entity(e.is_a(), *[value(a) for a in e])
        return made[e.id()]

    for e in entities:
        make(e)
    f.write(out)
    return time.perf_counter() - t


def child(args):
    if args.child == "convert":
        seconds = run_conversion(args.db, args.out, args.mt)
    else:
        seconds = run_floor(args.source, args.out)
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024.0
    print("%f %f" % (seconds, peak))


def measure(cmd):
    out = subprocess.run([sys.executable, __file__] + cmd, check=True, capture_output=True, text=True).stdout
    seconds, peak = out.split()[-2:]
    return float(seconds), float(peak)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--grid", type=int, default=50, help="columns per side of the grid")
    p.add_argument("--floors", type=int, default=30)
    p.add_argument("--beams", action="store_true", help="also a beam on every grid line")
    p.add_argument("--child", choices=["convert", "floor"])
    p.add_argument("--db"), p.add_argument("--out"), p.add_argument("--source")
    p.add_argument("--mt", action="store_true")
    p.add_argument("--repeat", type=int, default=1, help="runs of each conversion; the fastest counts")
    args = p.parse_args()
    if args.child:
        return child(args)

    tmp = tempfile.mkdtemp(prefix="kormand-bench-")
    db = os.path.join(tmp, "tower.db")
    build(db, args.grid, args.floors, args.beams)
    import ifcopenshell
    best = {}
    for _ in range(args.repeat):
        for mt in (False, True):
            out = os.path.join(tmp, "tower-%s.ifc" % ("mt" if mt else "st"))
            run = measure(["--child", "convert", "--db", db, "--out", out] + (["--mt"] if mt else []))
            best[mt] = min(best.get(mt, run), run)
    for mt in (False, True):
        out = os.path.join(tmp, "tower-%s.ifc" % ("mt" if mt else "st"))
        seconds, peak = best[mt]
        f = ifcopenshell.open(out)
        members = len(f.by_type("IfcColumn")) + len(f.by_type("IfcBeam"))
        entities = len(list(f))
        fs, fpeak = measure(["--child", "floor", "--source", out, "--out", out + ".floor.ifc"])
        print("mt=%-5s members %7d  entities %8d  conversion %7.2f s  %8.0f members/s  peak %6.0f MB"
              % (mt, members, entities, seconds, members / seconds, peak))
        print("           floor (same entities through ifcopenshell) %7.2f s  %8.0f members/s  peak %6.0f MB"
              "  ratio %.2f" % (fs, members / fs, fpeak, seconds / fs))


if __name__ == "__main__":
    main()
