"""What the tests that read the program as a screen reader does share: the program run on
its own X server and session bus with the accessibility bus and registry, driven by the
keyboard through xdotool, and read through AT-SPI with pyatspi, as Orca reads it.
"""

import os
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi
from gi.repository import GLib

MAIN_CAPTION = "WATER AND SATURATED STEAM PROPERTIES"

# Within ctest's timeout, so that a hung program or bus ends here, with what was seen so far.
WHOLE_TEST_SECONDS = 25
WAIT_SECONDS = 10
CALL_MILLISECONDS = 3000


class Failure(Exception):
    pass


def wait_for(what, probe, child, seconds=WAIT_SECONDS):
    """probe()'s first true result, polled: objects come and go while the program starts."""
    deadline = time.monotonic() + seconds
    last = None
    while time.monotonic() < deadline:
        if child.poll() is not None:
            raise Failure(f"the program ended, status {child.returncode}, before {what}")
        try:
            found = probe()
            if found:
                return found
        except Exception as error:  # an object gone or not yet there: poll again
            last = error
        time.sleep(0.1)
    raise Failure(f"timed out after {seconds} s waiting for {what}" +
                  (f" (last error: {last!r})" if last else ""))


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def descendants(accessible, limit=2000):
    """accessible and those below it, breadth first; the limit bounds a tree that loops."""
    queue = [accessible]
    while queue and limit > 0:
        node = queue.pop(0)
        limit -= 1
        if node is not None:
            yield node
            queue.extend(children(node))


def find(accessible, predicate):
    return next((node for node in descendants(accessible) if predicate(node)), None)


def has_state(accessible, state):
    return accessible.getState().contains(state)


def describe(accessible, depth=0, max_depth=3, max_children=12):
    if accessible is None:
        return "  " * depth + "<none>\n"
    text = "  " * depth + f"{accessible.getRoleName()} {accessible.name!r}\n"
    if depth < max_depth:
        for child in children(accessible)[:max_children]:
            text += describe(child, depth + 1, max_depth, max_children)
    return text


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=5)


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = []

    def equal(self, what, seen, expected):
        self.that(what, seen == expected, f"{seen!r}, expected {expected!r}")

    def that(self, what, holds, detail=""):
        if holds:
            self.passed += 1
        else:
            self.failed.append(f"{what}: {detail}")
            print(f"FAIL {what}: {detail}", flush=True)


def program_on_the_bus(child):
    desktop = pyatspi.Registry.getDesktop(0)
    return wait_for("the program on the accessibility bus", lambda: next(
        (a for a in children(desktop) if a and a.get_process_id() == child.pid), None), child)


def active_window(app, caption, child):
    return wait_for(f"the window {caption!r}, active", lambda: next(
        (w for w in children(app) if w.name == caption and has_state(w, pyatspi.STATE_ACTIVE)),
        None), child)


def end(child):
    child.terminate()
    try:
        child.wait(timeout=5)
    except subprocess.TimeoutExpired:
        child.kill()
        child.wait()


def run(drive_and_check, usage, arguments=1, whole_seconds=WHOLE_TEST_SECONDS, settings=None):
    """Starts the program sys.argv[1] (the script takes `arguments` in all), hands it to
    drive_and_check(child, checks) and exits with the checks' outcome. `settings`, where
    given, is the folder the program keeps its settings in."""
    if len(sys.argv) != 1 + arguments:
        sys.exit(usage)
    for variable in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        if not os.environ.get(variable):
            sys.exit(f"{variable} is not set: run under xvfb-run and dbus-run-session")
    # Each call to the program waits this long at most; the test as a whole has the watchdog.
    pyatspi.setTimeout(CALL_MILLISECONDS, WAIT_SECONDS * 1000)

    with tempfile.TemporaryFile("w+") as log, tempfile.TemporaryDirectory() as runtime:
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb",
                           XDG_RUNTIME_DIR=runtime)
        if settings:
            environment["XDG_CONFIG_HOME"] = settings
        child = subprocess.Popen([sys.argv[1]], env=environment, stdout=log,
                                 stderr=subprocess.STDOUT)

        def print_log():
            log.seek(0)
            print(f"The program said:\n{log.read()}", flush=True)

        checks = Checks()

        def give_up():
            print(f"FAIL gave up after {whole_seconds} s, {checks.passed} checks passed",
                  flush=True)
            child.kill()
            print_log()
            os._exit(1)

        watchdog = threading.Timer(whole_seconds, give_up)
        watchdog.daemon = True
        watchdog.start()
        try:
            drive_and_check(child, checks)
        except Failure as failure:
            checks.that("the program driven", False, str(failure))
        except GLib.Error as error:  # a call the program did not answer in time
            checks.that("the program read", False, f"{error.message}")
        finally:
            end(child)
            watchdog.cancel()
        if checks.failed:
            print_log()
    print(f"{checks.passed} passed, {len(checks.failed)} failed")
    sys.exit(1 if checks.failed else 0)
