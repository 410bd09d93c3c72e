"""The joint topologies look members up through a joint index of the standard
floor. Their results must be those of a full scan of the floor's lists per
member end: the same partners, in the same order, as the very rows passed. The
scan below is the plain form of the joint rules, checked against the host's
functions (each builds the floor's index and asks it, as the conversion does)
on random floors."""
import random

import pytest

import App
import Beam
import Vandrel
from rows import beam_row, column_row, wall_row


def plan_vector(row, x1):
    return App.Vector(row[x1 + 2] - row[x1], row[x1 + 3] - row[x1 + 1], 0)


def scan_beam_links(beam, f_beams, f_columns, f_walls):
    v = plan_vector(beam, 5)
    if beam[16] < 0:
        return None

    def by_joint(j):
        if any(c[4] == j for c in f_columns) or any(w[4] == j or w[5] == j for w in f_walls):
            return None
        return [b for b in f_beams if b[16] > 0 and b != beam and (b[3] == j or b[4] == j)
                and Beam.isHorizontal(b) and not Beam.isRigid(b)]

    def reduce(cands):
        if not cands:
            return cands
        groups = {}
        for b in cands:
            groups.setdefault(b[12] + b[14], []).append(b)
        z = beam[12] + beam[14]
        if z in groups and len(groups[z]) == 1:
            c = groups[z][0]
            return None if Beam.isColinear(v, plan_vector(c, 5)) else [c]
        if z in groups:
            return cands
        return next(([c] for c in cands if not Beam.isColinear(v, plan_vector(c, 5))), None)

    ends = [(beam[3], by_joint(beam[3])), (beam[4], by_joint(beam[4]))]
    links = []
    for j, cands in ends:
        r = reduce(cands)
        if r and (len(r) == 1 or Beam.isTwoPerp(beam, r)):
            links.append((j, r[0]))
    return links


def scan_wall_links(wall, f_beams, f_columns, f_walls):
    d = plan_vector(wall, 6)
    sixes = [c for c in f_columns if c[11] == 6]
    walls, beams = [], []
    for j in (wall[4], wall[5]):
        others = [w for w in f_walls if w != wall and (w[4] == j or w[5] == j)]
        if not any(c[4] == j for c in sixes) and len(others) == 1:
            w = others[0]
            if w[18] > 0 and not Vandrel.isColinear(d, plan_vector(w, 6)):
                walls.append((j, w))
        if any(Vandrel.isColinear(d, plan_vector(w, 6)) for w in others):
            continue
        if any(c[4] == j for c in f_columns):
            continue
        at = [b for b in f_beams if b[16] > 0 and (b[3] == j or b[4] == j)
              and not Vandrel.isColinear(d, plan_vector(b, 5))]
        if at:
            beams.append((j, at))
    return walls, beams


def random_floor(seed, size=6, step=6000):
    rnd = random.Random(seed)
    joint = {(i, k): (1 + i * size + k, i * step, k * step) for i in range(size) for k in range(size)}
    edges = [((i, k), (i + di, k + dk)) for (i, k) in joint for di, dk in ((1, 0), (0, 1), (1, 1), (1, -1))
             if (i + di, k + dk) in joint and (di == 0 or dk == 0 or rnd.random() < 0.15)]
    beams, walls, columns = [], [], []
    for n, (a, b) in enumerate(edges):
        if rnd.random() < 0.5:
            a, b = b, a
        (j1, x1, y1), (j2, x2, y2) = joint[a], joint[b]
        level1 = rnd.choice([0, 0, 0, 0, -300, 500])
        level2 = level1 + (4000 if rnd.random() < 0.05 else 0)
        mat = 10 if rnd.random() < 0.05 else 6
        shape = "1,100,100" if rnd.random() < 0.05 else "1,300,600"
        arc = -1 if rnd.random() < 0.05 else 7
        row = beam_row(n, (x1, y1), (x2, y2), j1, j2, shape=shape, mat=mat, hdiff=(level1, level2), arc=arc)
        beams.append(row)
        if rnd.random() < 0.03:
            beams.append(tuple(list(row)))  # the same segment read twice
        if rnd.random() < 0.2:
            walls.append(wall_row(n, (x1, y1), (x2, y2), j1, j2, arc=-1 if rnd.random() < 0.1 else 7, grid=n))
    rnd.shuffle(beams)
    rnd.shuffle(walls)
    for n, key in enumerate(rnd.sample(sorted(joint), len(joint) // 4)):
        j, x, y = joint[key]
        columns.append(column_row(n, (x, y), joint=j, shape="1,500,500", mat=rnd.choice([6, 5])))
    return beams, columns, walls


def ids(links):
    if links is None:
        return None
    return [(j, [id(p) for p in partner] if isinstance(partner, list) else id(partner)) for j, partner in links]


@pytest.mark.parametrize("seed", [1, 2, 3, 4])
def test_beam_links_through_the_joint_index_are_those_of_a_full_scan(seed):
    beams, columns, walls = random_floor(seed)
    expected = [ids(scan_beam_links(b, beams, columns, walls)) for b in beams]
    assert any(e for e in expected)
    assert [ids(Beam.getConnectBeams(b, beams, columns, walls)) for b in beams] == expected


@pytest.mark.parametrize("seed", [1, 2, 3, 4])
def test_wall_links_through_the_joint_index_are_those_of_a_full_scan(seed):
    beams, columns, walls = random_floor(seed)
    expected = [tuple(ids(x) for x in scan_wall_links(w, beams, columns, walls)) for w in walls]
    assert any(e[0] for e in expected) and any(e[1] for e in expected)
    assert [(ids(Vandrel.getConnectWalls(w, beams, columns, walls)),
             ids(Vandrel.getConnectBeams(w, beams, columns, walls))) for w in walls] == expected
