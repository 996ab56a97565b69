"""The reference window as a screen reader reads it: the program run on its own X server and
session bus with the accessibility bus and registry, driven by the keyboard through xdotool,
and read through AT-SPI with pyatspi, as Orca reads it.

Usage: reference_window_atspi_test.py SATSTEAM
Runs under xvfb-run and dbus-run-session (and a window manager, which gives the windows the
focus as a desktop does); the program's bridge is switched on here.
"""

import os
import re
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi
from gi.repository import GLib

MAIN_CAPTION = "WATER AND SATURATED STEAM PROPERTIES"
CAPTION = "IAPWS-IF97 REFERENCE"
HEADER = ["QUANTITY", "UNIT", "SATSTEAM", "IAPWS-IF97", "DEVIATION %"]
# 212 deg F: the pressure the main window computes, in its unit.
ROW_0 = ["PRESSURE", "psia", "14.62406"]
CELLS = [(0, 0), (0, 1), (0, 2), (7, 3), (24, 3)]
STANDARD_VALUE = re.compile(r"^-?[0-9.]+(E[-+][0-9]+)?$")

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


def check_reference_window(child, app, main, checks):
    menu_bar = find(main, lambda a: a.getRole() == pyatspi.ROLE_MENU_BAR)
    items = [item.name for item in children(menu_bar)] if menu_bar else []
    checks.that("the main window's menu bar lists IAPWS-IF97", "IAPWS-IF97" in items,
                f"menu bar items {items!r}")

    window = wait_for(f"the window {CAPTION!r}, active", lambda: next(
        (w for w in children(app) if w.name == CAPTION and has_state(w, pyatspi.STATE_ACTIVE)),
        None), child)
    checks.equal("the window's role", window.getRoleName(), "frame")
    grid = find(window, lambda a: a.getRole() == pyatspi.ROLE_TABLE)
    if grid is None:
        raise Failure(f"no table in the window:\n{describe(window)}")
    checks.equal("the table's name", grid.name, CAPTION)
    table = grid.queryTable()
    checks.equal("rows and columns", (table.nRows, table.nColumns), (25, len(HEADER)))

    for row, column in CELLS:
        where = f"cell ({row},{column})"
        cell = table.getAccessibleAt(row, column)
        quantity = table.getAccessibleAt(row, 0)
        if cell is None or quantity is None:
            checks.that(where, False, "not in the table")
            continue
        if row == 0:
            checks.equal(f"{where} name", cell.name, ROW_0[column])
        elif column == 3:
            checks.that(f"{where} name", bool(STANDARD_VALUE.match(cell.name or "")),
                        f"{cell.name!r} is no value of the standard")
        checks.that(f"{where} quantity", bool(quantity.name), "row without its quantity")

        column_header = table.getColumnHeader(column)
        row_header = table.getRowHeader(row)
        checks.equal(f"{where} column header", column_header and column_header.name,
                     HEADER[column])
        checks.equal(f"{where} row header", row_header and row_header.name, quantity.name)

        # The cell's own headers, where the toolkit's bridge gives cells that interface.
        if "TableCell" in cell.get_interfaces():
            table_cell = cell.queryTableCell()
            checks.equal(f"{where} header cells",
                         ([h.name for h in table_cell.get_column_header_cells()],
                          [h.name for h in table_cell.get_row_header_cells()]),
                         ([HEADER[column]], [quantity.name]))

    buttons = [a.name for a in descendants(window) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    checks.equal("the window's buttons", buttons, ["COPY"])

    if checks.failed:
        print(f"The window as read:\n{describe(window)}", flush=True)


def drive_and_check(child, checks):
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for("the program on the accessibility bus", lambda: next(
        (a for a in children(desktop) if a and a.get_process_id() == child.pid), None), child)
    main = wait_for(f"the window {MAIN_CAPTION!r}, active", lambda: next(
        (w for w in children(app)
         if w.name == MAIN_CAPTION and has_state(w, pyatspi.STATE_ACTIVE)), None), child)
    wait_for("the focus in the temperature entry", lambda: find(
        main, lambda a: a.getRole() == pyatspi.ROLE_TEXT and a.name == "TEMPERATURE"
        and has_state(a, pyatspi.STATE_FOCUSED)), child)

    xdotool("type", "--delay", "30", "212")
    xdotool("key", "Return")

    def pressure_shown():
        box = find(main, lambda a: a.getRole() == pyatspi.ROLE_TEXT and a.name == "PRESSURE")
        text = box.queryText()
        return text.getText(0, text.characterCount)

    wait_for("a pressure after typing 212 and Enter", pressure_shown, child)
    xdotool("key", "alt+i")
    check_reference_window(child, app, main, checks)


def end(child):
    child.terminate()
    try:
        child.wait(timeout=5)
    except subprocess.TimeoutExpired:
        child.kill()
        child.wait()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for variable in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        if not os.environ.get(variable):
            sys.exit(f"{variable} is not set: run under xvfb-run and dbus-run-session")
    # Each call to the program waits this long at most; the test as a whole has the watchdog.
    pyatspi.setTimeout(CALL_MILLISECONDS, WAIT_SECONDS * 1000)

    with tempfile.TemporaryFile("w+") as log, tempfile.TemporaryDirectory() as runtime:
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb",
                           XDG_RUNTIME_DIR=runtime)
        child = subprocess.Popen([sys.argv[1]], env=environment, stdout=log,
                                 stderr=subprocess.STDOUT)

        def print_log():
            log.seek(0)
            print(f"The program said:\n{log.read()}", flush=True)

        checks = Checks()

        def give_up():
            print(f"FAIL gave up after {WHOLE_TEST_SECONDS} s, {checks.passed} checks passed",
                  flush=True)
            child.kill()
            print_log()
            os._exit(1)

        watchdog = threading.Timer(WHOLE_TEST_SECONDS, give_up)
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


if __name__ == "__main__":
    main()
