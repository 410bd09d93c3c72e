"""Work run on several threads at once, its failures reported on the test's thread.

    errors = run_together(build, [(t,) for t in range(8)])     # build(0) .. build(7), one thread each
    assert errors == []
"""
import threading


def run_together(target, calls, timeout=None):
    """Calls target(*args) for each args of `calls`, each on a thread of its own, all
    let go at the same moment, and waits for them. Returns what they raised; a
    thread still running after `timeout` seconds counts as an error too."""
    start = threading.Barrier(len(calls))
    errors = []

    def run(args):
        try:
            start.wait()
            target(*args)
        except BaseException as e:  # reported on the test's thread
            errors.append(e)

    threads = [threading.Thread(target=run, args=(args,)) for args in calls]
    for t in threads:
        t.start()
    for t in threads:
        t.join(timeout)
    stuck = sum(t.is_alive() for t in threads)
    if stuck:
        errors.append(TimeoutError(f"{stuck} of {len(threads)} threads still running"))
    return errors
