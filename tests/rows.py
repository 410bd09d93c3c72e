"""Member rows made by hand, as the readers return them, for tests that call the
topologies or the builders directly.

Every row builder takes the member's id first, then where it stands (two plan
points, or one for a column), then keywords named after the row's fields. A pair
of values for the two ends of a member is one tuple (end 1, end 2).

    beam_row(1, (0, 0), (6000, 0), 1, 2, shape="1,300,600", hdiff=(0, -300))
    column_row(12, (1000, 2000), rotation=30, ecc=(100, 0))
    Utils.CreateBeam(f, row, std_flr_row(3000), links)

`Plan` names joints and makes beam, wall and column rows between them, so that
members meet where they name the same joint.
"""
import math


def beam_row(id, p1, p2, jt1, jt2, ecc=0, shape="1,250,500", kind=1, mat=6, hdiff=(0, 0), zdiff=(0, 0),
             arc=1, centre=(None, None), floor=1):
    """A BeamRow: 19 fields. hdiff is the beam's own offset of each end, zdiff its joint's."""
    return (floor, id, ecc, jt1, jt2, p1[0], p1[1], p2[0], p2[1], shape, mat, kind, hdiff[0], hdiff[1],
            zdiff[0], zdiff[1], arc, centre[0], centre[1])


def wall_row(id, p1, p2, jt1, jt2, ecc=0, arc=1, grid=1, floor=1, b=200, centre=(None, None)):
    """A WallRow: 21 fields; b thick. An arc wall has a negative arc marker and its centre."""
    return (floor, id, ecc, grid, jt1, jt2, p1[0], p1[1], p2[0], p2[1], b, 1, 6, 0, 0, 0, 0, 0, arc,
            centre[0], centre[1])


def sub_beam_row(id, p1, p2, shape, kind, hdiff=(0, 0), floor=1):
    """A SubBeamRow: 13 fields."""
    return (floor, id, p1[0], p1[1], hdiff[0], p2[0], p2[1], hdiff[1], None, None, shape, 6, kind)


def brace_row(id, p1, p2, shape, kind, h=(0, 1), rotation=0, ecc1=(0, 0), ecc2=(0, 0), hdiff=(0, 0),
              joints=(1, 2), floor=1):
    """A BraceRow: 20 fields. An end height of 1 stands for the storey height."""
    return (floor, id, joints[0], joints[1], ecc1[0], ecc1[1], ecc2[0], ecc2[1], h[0], h[1], rotation,
            p1[0], p1[1], p2[0], p2[1], shape, 6, kind, hdiff[0], hdiff[1])


def column_row(id=12, at=(1000, 2000), joint=5, shape="1,400,600", kind=1, rotation=0, ecc=(0, 0), hdiff_b=0,
               hdiff=0, mat=6, floor=1):
    """A ColumnRow: 13 fields. hdiff_b offsets its foot, hdiff its head."""
    return (floor, id, ecc[0], ecc[1], joint, at[0], at[1], shape, rotation, hdiff_b, kind, mat, hdiff)


def std_flr_row(height=3000, id=1, para="0,120,0"):
    """A StdFlrRow: id, storey height, parameter text, number."""
    return (id, height, para, 1)



def canti_slab_row(id, p1, p2, width=1500, side=1, length=0, offset=0, drop=0, thick=120, grid=12, zdiff=0,
                   centre=None, floor=1):
    """A CantiSlabRow: 18 fields; an arc edge about `centre` when given."""
    arc, (x0, y0) = (-9, centre) if centre else (5, (None, None))
    return (floor, id, drop, offset, side, length, width, thick, p1[0], p1[1], p2[0], p2[1], grid, arc, x0, y0,
            zdiff, None)


def slab_row(id, grids, thick=9999, xs="0,1,1,", ys="0,0,1,", zs="0,0,0,", floor=1):
    """A SlabRow: 8 fields; `grids` the text of its grid-line ids, each followed by a comma."""
    return (floor, xs, ys, zs, thick, None, id, grids)

class Plan:
    """Joints by name, and beam, wall and column rows between them.

    A joint is (id, x, y); members meet where they name the same joint.
    """

    def __init__(self, **joints):
        self.joints = {}
        self._next_id = {"beam": 1, "wall": 1, "column": 1}
        for name, (x, y) in joints.items():
            self.joint(name, x, y)

    def joint(self, name, x, y, id=None):
        self.joints[name] = (id if id is not None else 100 + len(self.joints), x, y)
        return self.joints[name][0]

    def polar(self, name, frm, degrees, length=6000):
        """A joint `length` away from joint `frm` in the direction `degrees`."""
        _, x, y = self.joints[frm]
        r = math.radians(degrees)
        return self.joint(name, x + length * math.cos(r), y + length * math.sin(r))

    def _id(self, kind, id):
        if id is None:
            id = self._next_id[kind]
        self._next_id[kind] = max(self._next_id[kind], id + 1)
        return id

    def beam(self, a, b, level1=0, level2=None, shape="1,300,600", mat=6, arc=1, id=None, floor=1):
        """A beam row from joint a to joint b; its end levels are carried by HDiff1/HDiff2."""
        (j1, x1, y1), (j2, x2, y2) = self.joints[a], self.joints[b]
        level2 = level1 if level2 is None else level2
        return beam_row(self._id("beam", id), (x1, y1), (x2, y2), j1, j2, shape=shape, mat=mat,
                        hdiff=(level1, level2), arc=arc, floor=floor)

    def wall(self, a, b, arc=1, id=None, floor=1):
        """A wall row from joint a to joint b."""
        (j1, x1, y1), (j2, x2, y2) = self.joints[a], self.joints[b]
        return wall_row(self._id("wall", id), (x1, y1), (x2, y2), j1, j2, arc=arc, floor=floor)

    def column(self, at, mat=6, id=None, floor=1):
        """A column row standing on joint `at`."""
        j, x, y = self.joints[at]
        return column_row(self._id("column", id), (x, y), joint=j, shape="1,500,500", mat=mat, floor=floor)

    def id(self, name):
        return self.joints[name][0]
