"""Builds the sample model database examples/sample.db.

Two standard floors on a 2 x 2 bay grid of 6 m: the first is used by three
floors, two of its own storey height and one taller; the second by one floor.
Columns at every joint, beams on every grid line, a secondary beam, a brace,
walls with a door and a window, slabs (one with an opening) and a cantilever
slab along one edge.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tools"))

from modeldb import ModelDB  # noqa: E402

BAY = 6000


def build_standard_floor(db, sf, column, beam, sub_beam, brace, wall):
    joints = {(i, j): db.joint(i * BAY, j * BAY) for i in range(3) for j in range(3)}
    for (i, j), jt in joints.items():
        db.column(sf, jt, column)
    grids = {}
    for i in range(3):
        for j in range(3):
            if i < 2:
                grids[(i, j, "x")] = db.line(sf, (i * BAY, j * BAY), ((i + 1) * BAY, j * BAY))
            if j < 2:
                grids[(i, j, "y")] = db.line(sf, (i * BAY, j * BAY), (i * BAY, (j + 1) * BAY))
    for g in grids.values():
        db.beam(sf, g, beam)
    db.sub_beam(sf, (BAY / 2, 0), (BAY / 2, BAY), sub_beam)
    db.brace(sf, joints[(2, 0)], joints[(2, 1)], brace, h1=0, h2=1)
    # Walls around the bay at the origin: a door on the south wall, a window on the west wall.
    for key in [(0, 0, "x"), (0, 0, "y")]:
        db.wall(sf, grids[key], wall)
    db.wall_hole(sf, grids[(0, 0, "x")], 1000, 2100, ecc=0, hdiff=0)
    db.wall_hole(sf, grids[(0, 0, "y")], 1500, 1200, ecc=1000, hdiff=900)
    # One slab per bay, bounded by its four grid lines.
    slabs = []
    for i in range(2):
        for j in range(2):
            x0, y0, x1, y1 = i * BAY, j * BAY, (i + 1) * BAY, (j + 1) * BAY
            bounds = [grids[(i, j, "x")], grids[(i + 1, j, "y")], grids[(i, j + 1, "x")], grids[(i, j, "y")]]
            slabs.append(db.slab(sf, [x0, x1, x1, x0], [y0, y0, y1, y1], [0, 0, 0, 0], bounds))
    db.slab_hole(sf, slabs[-1], BAY * 1.5, BAY * 1.5, 800, 600, ecc=(-400, -300))
    db.canti_slab(sf, grids[(0, 0, "x")], 1500, side=-1)


def main(path=os.path.join(HERE, "sample.db")):
    db = ModelDB(path)
    db.project(mat_kind=1, name="样例工程")
    column = db.col_sect(1, "1,500,500")
    beam = db.beam_sect(1, "1,300,600")
    sub_beam = db.beam_sect(1, "1,200,400")
    brace = db.brace_sect(3, "3,200")
    wall = db.wall_sect(200)
    sf1 = db.std_floor(1, 3000)
    sf2 = db.std_floor(2, 3600)
    db.floor(sf1, 0, 3000, 1, "一层")
    db.floor(sf1, 3000, 3000, 2, "二层")
    db.floor(sf1, 6000, 3300, 3, "三层")
    db.floor(sf2, 9300, 3600, 4, "屋面层")
    build_standard_floor(db, sf1, column, beam, sub_beam, brace, wall)
    build_standard_floor(db, sf2, column, beam, sub_beam, brace, wall)
    db.close()
    return path


if __name__ == "__main__":
    print(main(*sys.argv[1:]))
