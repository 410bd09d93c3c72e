"""Hand-made member rows for tests that call the builders directly."""


def beam_row(id, p1, p2, jt1, jt2, ecc=0, shape="1,250,500", kind=1, mat=6, hdiff=(0, 0), zdiff=(0, 0),
             arc=1, centre=(None, None), floor=1):
    """A BeamRow: 19 fields in the reader's order."""
    return (floor, id, ecc, jt1, jt2, p1[0], p1[1], p2[0], p2[1], shape, mat, kind, hdiff[0], hdiff[1],
            zdiff[0], zdiff[1], arc, centre[0], centre[1])


def wall_row(id, p1, p2, jt1, jt2, ecc=0, floor=1):
    """A WallRow: 21 fields in the reader's order."""
    return (floor, id, ecc, 1, jt1, jt2, p1[0], p1[1], p2[0], p2[1], 200, 1, 6, 0, 0, 0, 0, 0, 1, None, None)


def sub_beam_row(id, p1, p2, shape, kind, hdiff=(0, 0), floor=1):
    """A SubBeamRow: 13 fields."""
    return (floor, id, p1[0], p1[1], hdiff[0], p2[0], p2[1], hdiff[1], None, None, shape, 6, kind)


def brace_row(id, p1, p2, shape, kind, h=(0, 1), rotation=0, ecc1=(0, 0), ecc2=(0, 0), hdiff=(0, 0),
              joints=(1, 2), floor=1):
    """A BraceRow: 20 fields."""
    return (floor, id, joints[0], joints[1], ecc1[0], ecc1[1], ecc2[0], ecc2[1], h[0], h[1], rotation,
            p1[0], p1[1], p2[0], p2[1], shape, 6, kind, hdiff[0], hdiff[1])


def std_flr(height=3000, id=1):
    """A StdFlrRow: id, storey height, parameter text, number."""
    return (id, height, "0,120,0", 1)
