"""Member rows made by hand, as the readers return them, for the reader and
topology tests; and a GBK connection to a model database."""
import math
import sqlite3


def connect(path):
    """A connection as the driver opens it: text decoded as GBK, undecodable bytes dropped."""
    conn = sqlite3.connect(str(path))
    conn.text_factory = lambda b: b.decode("gbk", "ignore")
    return conn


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
        """A BeamRow from joint a to joint b; its end levels are carried by HDiff1/HDiff2."""
        (j1, x1, y1), (j2, x2, y2) = self.joints[a], self.joints[b]
        level2 = level1 if level2 is None else level2
        return (floor, self._id("beam", id), 0, j1, j2, x1, y1, x2, y2, shape, mat, 1,
                level1, level2, 0, 0, arc, None, None)

    def wall(self, a, b, arc=1, id=None, floor=1):
        """A WallRow from joint a to joint b."""
        (j1, x1, y1), (j2, x2, y2) = self.joints[a], self.joints[b]
        return (floor, self._id("wall", id), 0, 1, j1, j2, x1, y1, x2, y2, 200, 1, 6,
                0, 0, 0, 0, 0, arc, None, None)

    def column(self, at, mat=6, id=None, floor=1):
        """A ColumnRow standing on joint `at`."""
        j, x, y = self.joints[at]
        return (floor, self._id("column", id), 0, 0, j, x, y, "1,500,500", 0, 0, 1, mat, 0)

    def id(self, name):
        return self.joints[name][0]
