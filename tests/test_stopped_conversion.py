"""A conversion ended by SIGTERM (as `timeout`, service managers and batch
schedulers end it) leaves none of its temporary files behind.

Each conversion runs in a process of its own, started as the command line."""
import os
import re
import signal
import subprocess
import sys
import time

import pytest

import Kormand
from conversion import model

# The child: the command line, after an optional hook from the table below
# that stands for a host or a moment of the conversion.
CHILD = """
import json, signal, sys
import ifcopenshell
import Kormand

def terminated():  # on this thread, before it goes on
    signal.raise_signal(signal.SIGTERM)

hook = sys.argv[3]
if hook == "while the header is parsed":
    parse = ifcopenshell.open
    def parsing(path, *args, **kw):
        terminated()
        return parse(path, *args, **kw)
    ifcopenshell.open = parsing
if hook in ("while the floor list is written", "by a host that handles SIGTERM itself"):
    dump = json.dump
    def dumping(records, fp, **options):
        fp.write("[{")
        fp.flush()
        terminated()
        return dump(records, fp, **options)
    json.dump = dumping
if hook == "by a host that handles SIGTERM itself":
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(3))
sys.exit(Kormand.main(["kormand", sys.argv[1], sys.argv[2]]))
"""


def start(db_path, out, temp_folder, hook=""):
    env = dict(os.environ, TMPDIR=str(temp_folder))
    env["PYTHONPATH"] = os.pathsep.join([os.path.dirname(Kormand.__file__), env.get("PYTHONPATH", "")])
    return subprocess.Popen([sys.executable, "-c", CHILD, str(db_path), str(out), hook], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def writing(folder, part):
    """Whether the folder holds a part folder matching `part` with something
    written into it."""
    for name in os.listdir(folder):
        if part.match(name):
            try:
                return any(os.path.getsize(folder / name / f) > 0 for f in os.listdir(folder / name))
            except FileNotFoundError:  # moved or removed meanwhile
                pass
    return False


@pytest.fixture
def folders(tmp_path):
    """The model's and output's folder, and the child's temporary folder."""
    (tmp_path / "out").mkdir()
    (tmp_path / "tmp").mkdir()
    return tmp_path / "out", tmp_path / "tmp"


def test_sigterm_while_the_ifc_file_is_written_leaves_no_partial_file(folders):
    out, temp = folders
    # Copies of a standard floor on many floors: little to build, much to write.
    db = model(out / "m.db", [(i * 3000, 3000, i + 1, "") for i in range(30)])
    sect = db.beam_sect(1, "1,300,600")
    for i in range(60):
        db.beam(db.sf, db.line(db.sf, (i * 1000, 0), (i * 1000, 6000)), sect)
    db.close()
    # The hidden folder the IFC file is written in (not the floor list's).
    part = re.compile(r"^\.o\.ifc\.[0-9A-Za-z_$]{22}\.part$")

    # The signal goes once the writer has put something into its file; the
    # child is stopped first, so the test knows it is still writing. A machine
    # too slow to see it in time misses the write: try again.
    for attempt in range(3):
        child = start(out / "m.db", out / "o.ifc", temp)
        caught = False
        while child.poll() is None and not caught:
            caught = writing(out, part)
            if not caught:
                time.sleep(0.001)
        if caught:
            child.send_signal(signal.SIGSTOP)
            caught = writing(out, part)
            child.send_signal(signal.SIGTERM)
            child.send_signal(signal.SIGCONT)
        child.communicate(timeout=60)
        if caught:
            break
        for name in ("o.ifc", "o.ifc.json"):
            (out / name).unlink(missing_ok=True)
    assert caught, "three times the write ended before the test saw it"
    assert child.returncode == -signal.SIGTERM
    assert sorted(os.listdir(out)) == ["m.db", "o.ifc.json"]  # the floor list was complete before
    assert os.listdir(temp) == []


@pytest.mark.parametrize("hook, status", [
    ("while the header is parsed", -signal.SIGTERM),
    ("while the floor list is written", -signal.SIGTERM),
    # The host's handler stops the conversion with an exception, which removes the files on its way out.
    ("by a host that handles SIGTERM itself", 3),
])
def test_sigterm_at_each_temporary_file_leaves_none(folders, hook, status):
    out, temp = folders
    db = model(out / "m.db")
    db.beam(db.sf, db.line(db.sf, (0, 0), (6000, 0)), db.beam_sect(1, "1,300,600"))
    db.close()
    (out / "o.ifc.json").write_text("an earlier floor list")
    child = start(out / "m.db", out / "o.ifc", temp, hook)
    _, errors = child.communicate(timeout=60)
    assert child.returncode == status, errors.decode(errors="replace")
    assert sorted(os.listdir(out)) == ["m.db", "o.ifc.json"]
    assert (out / "o.ifc.json").read_text() == "an earlier floor list"
    assert os.listdir(temp) == []


def test_a_conversion_leaves_the_disposition_of_sigterm_as_it_found_it(tmp_path):
    import ctypes

    libc = ctypes.CDLL(None)
    libc.signal.restype = ctypes.c_void_p
    libc.signal.argtypes = [ctypes.c_int, ctypes.c_void_p]

    def disposition():
        found = libc.signal(signal.SIGTERM, None)  # SIG_DFL, the value of the null pointer
        libc.signal(signal.SIGTERM, found)
        return found

    before = disposition()
    db = model(tmp_path / "m.db")
    db.close()
    Kormand.Create(db.path, str(tmp_path / "o.ifc"))
    assert disposition() == before
