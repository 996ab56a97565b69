"""The reference window as a screen reader reads it: the program run on its own X server and
session bus with the accessibility bus and registry, driven by the keyboard through xdotool,
and read through AT-SPI with pyatspi, as Orca reads it.

Usage: reference_window_atspi_test.py SATSTEAM
Runs under xvfb-run and dbus-run-session (and a window manager, which gives the windows the
focus as a desktop does); the program's bridge is switched on here.
"""

import re

import pyatspi

from atspi_support import (MAIN_CAPTION, Failure, active_window, children, describe, descendants,
                           find, has_state, program_on_the_bus, run, wait_for, xdotool)

CAPTION = "IAPWS-IF97 REFERENCE"
HEADER = ["QUANTITY", "UNIT", "SATSTEAM", "IAPWS-IF97", "DEVIATION %"]
# 212 deg F: the pressure the main window computes, in its unit.
ROW_0 = ["PRESSURE", "psia", "14.62406"]
CELLS = [(0, 0), (0, 1), (0, 2), (7, 3), (24, 3)]
STANDARD_VALUE = re.compile(r"^-?[0-9.]+(E[-+][0-9]+)?$")


def check_reference_window(child, app, main, checks):
    menu_bar = find(main, lambda a: a.getRole() == pyatspi.ROLE_MENU_BAR)
    items = [item.name for item in children(menu_bar)] if menu_bar else []
    checks.that("the main window's menu bar lists IAPWS-IF97", "IAPWS-IF97" in items,
                f"menu bar items {items!r}")

    window = active_window(app, CAPTION, child)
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
    app = program_on_the_bus(child)
    main = active_window(app, MAIN_CAPTION, child)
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


if __name__ == "__main__":
    run(drive_and_check, __doc__)
