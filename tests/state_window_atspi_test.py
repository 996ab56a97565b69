"""The state window as a user at a desktop meets it and as a screen reader reads it: the
program on its own X server under a window manager, the window opened from the main window by
Alt+S, a state typed and calculated by the keyboard through xdotool, a screenshot of the
screen taken, the boxes read through AT-SPI, and EXIT.

Usage: state_window_atspi_test.py SATSTEAM SCREENSHOT
Runs under xvfb-run and dbus-run-session with a window manager; SCREENSHOT is the PNG the
screen is written to, for a person to look at. The program keeps its settings in a folder of
the test's own.
"""

import subprocess
import sys
import tempfile

import pyatspi

from atspi_support import (MAIN_CAPTION, active_window, children, describe, descendants, find,
                           has_state, program_on_the_bus, run, wait_for, xdotool)

CAPTION = "IAPWS-IF97 STATE"
# 100 psia and 400 deg F (the main window's FPS): superheated steam.
TYPED = [("PRESSURE", "100"), ("TEMPERATURE", "400")]
BOXES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON)


def box_named(window, name):
    return find(window, lambda a: a.getRole() == pyatspi.ROLE_TEXT and a.name == name)


def check_names(window, checks):
    """Every box and choice is named by the caption beside it, as a screen reader says it: a
    text box by its name, a choice by the caption it is labelled by (the toolkit names a
    choice by its current item, and points to its caption through that relation)."""
    captions = {a.name.strip() for a in descendants(window)
                if a.getRole() == pyatspi.ROLE_LABEL and a.name}
    boxes = [a for a in descendants(window) if a.getRole() in BOXES and has_state(
        a, pyatspi.STATE_SHOWING)]
    checks.that("the window has its boxes and choices", len(boxes) >= 10, f"{len(boxes)}")
    for box in boxes:
        names = [box.name]
        for relation in box.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
        checks.that(f"{box.getRoleName()} {box.name!r} is named by its caption",
                    any(name and name.strip() in captions for name in names[
                        0 if box.getRole() == pyatspi.ROLE_TEXT else 1:]),
                    f"names {names!r}, captions {sorted(captions)!r}")
    if checks.failed:
        print(f"The window as read:\n{describe(window, max_depth=8, max_children=40)}",
              flush=True)


def drive_and_check(child, checks):
    app = program_on_the_bus(child)
    main = active_window(app, MAIN_CAPTION, child)
    menu_bar = find(main, lambda a: a.getRole() == pyatspi.ROLE_MENU_BAR)
    items = [item.name for item in children(menu_bar)] if menu_bar else []
    checks.that("the main window's menu bar lists STATE", "STATE" in items, f"items {items!r}")

    xdotool("key", "alt+s")
    window = active_window(app, CAPTION, child)
    check_names(window, checks)

    for name, text in TYPED:
        box = wait_for(f"the box {name!r}", lambda: box_named(window, name), child)
        box.queryComponent().grabFocus()
        wait_for(f"the focus in {name!r}", lambda: has_state(box, pyatspi.STATE_FOCUSED), child)
        xdotool("type", "--delay", "30", text)
    xdotool("key", "Return")

    def results_shown():
        grid = find(window, lambda a: a.getRole() == pyatspi.ROLE_TABLE and has_state(
            a, pyatspi.STATE_SHOWING))
        table = grid.queryTable()
        cell = table.getAccessibleAt(0, 2)
        return cell is not None and cell.name

    wait_for("the state's results after Enter", results_shown, child)
    subprocess.run(["import", "-window", "root", sys.argv[2]], check=True, timeout=10)

    xdotool("key", "alt+x")
    wait_for("the state window gone", lambda: not any(
        w.name == CAPTION for w in children(app)), child)
    checks.that("the main window is still there", any(
        w.name == MAIN_CAPTION for w in children(app)), "gone too")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as settings:
        run(drive_and_check, __doc__, arguments=2, whole_seconds=30, settings=settings)
