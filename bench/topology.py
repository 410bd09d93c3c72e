"""Time of the joint topology per member on standard floors of growing size.

The conversion finds the joint partners of every beam and wall of a standard
floor through the floor's joint index, built once; the time per member should
stay about flat from 500 to 50,000 beams. The timing module KormandBench times
the readers' own functions on each floor (the index, then every beam's links,
then every wall's); it is built only on request. Prints the times; it is not a
test.

    cmake -B build -DKORMAND_BENCH=ON && tools/devbuild.sh
    PYTHONPATH=build/python python3 bench/topology.py [--beams 500 5000 50000] [--repeat 3]
"""
import argparse
import math
import sys

STEP = 6000


def floor(n_beams):
    """A square lattice of joints with about `n_beams` beams along its lines,
    a wall on every tenth line and a column on every third joint."""
    k = int(math.sqrt(n_beams / 2)) + 2
    joint = {(i, j): (1 + i * k + j, i * STEP, j * STEP) for i in range(k) for j in range(k)}
    beams, walls = [], []
    for (i, j), (j1, x1, y1) in joint.items():
        for di, dj in ((1, 0), (0, 1)):
            if (i + di, j + dj) not in joint or len(beams) >= n_beams:
                continue
            j2, x2, y2 = joint[(i + di, j + dj)]
            n = len(beams)
            level = 0 if n % 7 else -300
            beams.append((1, n, 0, j1, j2, x1, y1, x2, y2, "1,300,600", 6, 1, level, level, 0, 0, 5, None, None))
            if n % 10 == 0:
                walls.append((1, n, 0, n, j1, j2, x1, y1, x2, y2, 200, 1, 6, 0, 0, 0, 0, 0, 5, None, None))
    columns = [(1, n, 0, 0, jid, x, y, "1,500,500", 0, 0, 1, 6, 0)
               for n, (jid, x, y) in enumerate(joint.values()) if n % 3 == 0]
    return beams, columns, walls


def main():
    p = argparse.ArgumentParser(description="Joint topology time per member on growing standard floors.")
    p.add_argument("--beams", type=int, nargs="+", default=[500, 5000, 50000], help="beams per floor")
    p.add_argument("--repeat", type=int, default=3, help="runs per floor; the fastest counts")
    args = p.parse_args()
    try:
        import KormandBench
    except ImportError:
        sys.exit("bench/topology.py needs the timing module: cmake -B build -DKORMAND_BENCH=ON && tools/devbuild.sh")

    print("%8s %8s %8s %10s %12s %14s %12s %14s" % ("beams", "walls", "columns", "index [s]", "beams [s]",
                                                    "per beam [us]", "walls [s]", "per wall [us]"))
    for n in args.beams:
        beams, columns, walls = floor(n)
        runs = [KormandBench.floorTopology(beams, columns, walls) for _ in range(args.repeat)]
        t = {k: min(r[k] for r in runs) for k in ("index", "beams", "walls")}
        assert runs[0]["beam_links"] and runs[0]["wall_links"] + runs[0]["wall_beam_links"]
        print("%8d %8d %8d %10.4f %12.4f %14.2f %12.4f %14.2f"
              % (len(beams), len(walls), len(columns), t["index"], t["beams"], 1e6 * t["beams"] / len(beams),
                 t["walls"], 1e6 * t["walls"] / len(walls)))


if __name__ == "__main__":
    main()
