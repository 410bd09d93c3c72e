import copy
import math
import pickle

import numpy as np
import pytest

from App import DraftVecUtils, Vector


def close(v, expected, tol=1e-12):
    return all(abs(a - b) < tol for a, b in zip(v, expected))


def test_a_vector_is_a_sequence_of_three_doubles():
    v = Vector(1, "2.5", True)
    assert (v.x, v.y, v.z) == (1.0, 2.5, 1.0) and all(isinstance(c, float) for c in v)
    assert len(Vector(0, 0, 0)) == 3 and bool(Vector(0, 0, 0)) is True
    assert tuple(v) == (1.0, 2.5, 1.0) and list(v) == [1.0, 2.5, 1.0]  # iterating twice works
    assert v[0] == 1.0 and v[1.0] == 2.5 and v[True] == 2.5
    with pytest.raises(TypeError):
        Vector(1, 2)
    with pytest.raises(ValueError):
        Vector(1, 2, "x")


@pytest.mark.parametrize("index", [3, -1, "0"])
def test_other_indices_raise_illegal_index(index):
    with pytest.raises(Exception, match="illegal index") as info:
        Vector(1, 2, 3)[index]
    assert type(info.value) is Exception


def test_next_walks_the_cursor_once_and_a_copy_starts_again():
    v = Vector(1, 2, 3)
    assert [next(v), next(v), next(v)] == [1.0, 2.0, 3.0]
    for _ in range(2):
        with pytest.raises(StopIteration):
            next(v)
    assert list(v) == [1.0, 2.0, 3.0]
    for c in (copy.copy(v), copy.deepcopy(v), pickle.loads(pickle.dumps(v))):
        assert c._cur_index == 0 and tuple(c) == (1.0, 2.0, 3.0)


def test_equality_is_a_squared_distance_below_the_tolerance_from_either_side():
    v = Vector(1, 2, 3)
    assert v == Vector(1.001, 2, 3) and v != Vector(1.004, 2, 3)
    assert v == (1, 2, 3) and (1, 2, 3) == v and [1, 2, 3] == v
    with pytest.raises(TypeError):
        v == None  # noqa: E711
    with pytest.raises(TypeError):
        hash(v)


def test_arithmetic_makes_new_vectors_and_leaves_operands():
    a, b = Vector(1, 2, 3), Vector(4, 5, 6)
    assert tuple(a + b) == (5, 7, 9) and tuple(b - a) == (3, 3, 3) and tuple(-a) == (-1, -2, -3)
    assert tuple(a * 2) == (2, 4, 6) and tuple(a / 2) == (0.5, 1, 1.5)
    assert tuple(a) == (1, 2, 3) and tuple(a.cross(b)) == (-3, 6, -3) and a.dot(b) == 32
    for bad in (lambda: 2 * a, lambda: a * a, lambda: a + (1, 2, 3), lambda: (1, 2, 3) - a):
        with pytest.raises(TypeError):
            bad()


def test_normalize_and_multiply_change_the_vector_itself():
    v = Vector(3, 4, 0)
    assert v.normalize() is v and tuple(v) == (0.6, 0.8, 0.0)
    zero = Vector(0, 0, 0)
    assert zero.normalize() is zero and tuple(zero) == (0, 0, 0)
    nearly = Vector(1.000001, 0, 0)
    assert tuple(nearly.normalize()) == (1.000001, 0, 0)
    w = Vector(1, -2, 3)
    assert w.multiply(-1) is w and tuple(w) == (-1, 2, -3)


@pytest.mark.parametrize("a, b, angle", [
    ((0, 0, 0), (1, 0, 0), 0.0),
    ((1, 0, 0), (2, 0, 0), 0.0),
    ((1, 0, 0), (-3, 0, 0), math.pi),
    ((1, 0, 0), (0, 5, 0), math.pi / 2),
    ((1e-300, 0, 0), (1e-300, 0, 0), 0.0),  # a cosine rounding past 1 is clamped
])
def test_get_angle_is_unsigned(a, b, angle):
    assert Vector(*a).getAngle(Vector(*b)) == pytest.approx(angle)


def test_plane_distance_and_projection():
    p, origin, n = Vector(1, 2, 7), Vector(0, 0, 3), Vector(0, 0, 2)
    assert p.distanceToPlane(origin, n) == 4.0 and tuple(n) == (0, 0, 2)
    foot = p.projectToPlane(origin, n)
    assert tuple(foot) == (1, 2, 3) and tuple(n) == (0, 0, 1) and tuple(p) == (1, 2, 7)


def test_numpy_round_trip_and_text():
    a = Vector(1, 2.5, 0).to_np()
    assert isinstance(a, np.ndarray) and a.dtype == np.float64 and list(a) == [1, 2.5, 0]
    assert tuple(Vector.from_np([1, 2, 3, 4])) == (1, 2, 3)
    with pytest.raises(IndexError):
        Vector.from_np([1, 2])
    assert repr(Vector(1, 2.5, 0)) == str(Vector(1, 2.5, 0)) == "(1.0, 2.5, 0.0)"
    assert repr(Vector(1e-05, 1e16, -0.0)) == "(1e-05, 1e+16, -0.0)"


@pytest.mark.parametrize("v, angle, axis, expected", [
    ((1, 0, 0), math.pi / 2, None, (0, 1, 0)),
    ((0, 1, 0), math.pi / 2, (1, 0, 0), (0, 0, 1)),
    ((0, 0, 1), math.pi / 2, (0, 1, 0), (1, 0, 0)),
    ((1, 0, 0), math.pi / 2, (0, 0, 2), (0, 1, 0)),       # only the direction of a general axis counts
    ((1, 0, 0), math.pi / 2, (0, 0, -1), (0, -1, 0)),
    ((1, 0, 0), math.pi, (1, 1, 0), (0, 1, 0)),
    ((1, 0, 0), math.pi / 2, (0, 0, 1.001), (0, 1, 0)),   # within tolerance of +Z: the fixed matrix
    ((3, 4, 5), 0.0, None, (3, 4, 5)),
])
def test_rotate_is_right_handed_about_every_axis(v, angle, axis, expected):
    src = Vector(*v)
    args = (src, angle) if axis is None else (src, angle, Vector(*axis))
    assert close(DraftVecUtils.rotate(*args), expected, 1e-9)
    assert tuple(src) == tuple(float(c) for c in v)


def test_rotate_takes_a_unit_axis_given_as_a_tuple():
    assert close(DraftVecUtils.rotate(Vector(0, 1, 0), math.pi / 2, (1, 0, 0)), (0, 0, 1), 1e-12)
    with pytest.raises(AttributeError):
        DraftVecUtils.rotate(Vector(0, 1, 0), math.pi / 2, (1, 1, 0))


def test_signed_angle_takes_its_sign_from_the_normal():
    x, y = Vector(1, 0, 0), Vector(0, 1, 0)
    assert DraftVecUtils.angle(y, x) == pytest.approx(-math.pi / 2)
    assert DraftVecUtils.angle(x, y) == pytest.approx(math.pi / 2)
    assert DraftVecUtils.angle(y, x, Vector(0, 0, -1)) == pytest.approx(math.pi / 2)
    assert DraftVecUtils.angle(y) == pytest.approx(-math.pi / 2)
    assert DraftVecUtils.angle(x, Vector(-1, 0, 0), Vector(0, 0, -1)) == pytest.approx(math.pi)
    zero = DraftVecUtils.angle(Vector(0, 0, 0))
    assert zero == 0 and type(zero) is int
