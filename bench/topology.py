"""Time of the joint topology per member on standard floors of growing size.

The driver finds the joint partners of every beam and wall of a standard
floor; with the joint index built once per floor the time per member should
stay about flat from 500 to 50,000 beams. Prints the times; it is not a test.

    PYTHONPATH=build/python python3 bench/topology.py
"""
import math
import time

import App  # noqa: F401  (Beam and Vandrel need it loaded)
import Beam
import Vandrel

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


def timed(func, *args):
    start = time.perf_counter()
    result = func(*args)
    return time.perf_counter() - start, result


def main():
    print("%8s %8s %8s %12s %14s %12s %14s" % ("beams", "walls", "columns", "beams [s]", "per beam [us]",
                                               "walls [s]", "per wall [us]"))
    for n in (500, 5000, 50000):
        beams, columns, walls = floor(n)
        tb, links = timed(Beam._floorConnectBeams, beams, columns, walls)
        tw, _ = timed(Vandrel._floorConnections, beams, columns, walls)
        assert len(links) == len(beams)
        print("%8d %8d %8d %12.4f %14.2f %12.4f %14.2f" % (len(beams), len(walls), len(columns), tb,
                                                            1e6 * tb / len(beams), tw, 1e6 * tw / len(walls)))


if __name__ == "__main__":
    main()
