"""The game window as a screen reader meets it, through the desktop's accessibility interface.

Run inside a session bus on an X server of its own (screen-reader-test sets them up), with the
host program's path as its argument. It walks the board's table, moves the cursor with real key
presses, hears the focused cell, and reads the counters and the announcements after the moves.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

SHAPES = "Circle|Square|Triangle|Diamond|Star|Heart|Plus|Hexagon|Moon|Bolt|Wild|Bomb|Empty"
CELL_NAME = re.compile(r"^(%s), row (\d+), column (\d+)(, group of (\d+))?$" % SHAPES)
KEYS = {"Down": 0xFF54, "Left": 0xFF51, "Right": 0xFF53, "Up": 0xFF52, "space": 0x20, "z": 0x7A,
        "y": 0x79}
CONTROL_MASK = 1 << 2
TIMEOUT = 10.0

failures = []
focus_heard = []
names_heard = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, file=sys.stderr)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(what, seconds=TIMEOUT):
    """Pumps the bus until what() gives a true value, and returns it (None at the time-out)."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = what()
        if value:
            return value
        pump(0.05)
    return None


def on_focus(event):
    try:
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
            focus_heard.append(event.source.name)
    except GLib.GError:
        pass  # gone before it could be read, as a closed box's button is


def on_name_change(event):
    try:
        names_heard.append(event.source.name)
    except GLib.GError:
        pass


def find(root, predicate):
    """The first object below root, breadth first, for which predicate holds."""
    queue = [root]
    while queue:
        node = queue.pop(0)
        if node is None:
            continue
        if predicate(node):
            return node
        if node.getRole() != pyatspi.ROLE_TABLE:
            queue.extend(node[i] for i in range(node.childCount))
    return None


def application_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        application = desktop[i]
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def counter_names(application):
    names = []
    for prefix in ("Move points: ", "Score: "):
        label = find(application, lambda node, p=prefix: node.getRole() == pyatspi.ROLE_LABEL
                     and (node.name or "").startswith(p))
        names.append(label.name if label is not None else prefix + "(none)")
    return names


def press(key, heard):
    """Presses a key as the keyboard would and waits to hear `heard` as the focused cell."""
    del focus_heard[:]
    pyatspi.Registry.generateKeyboardEvent(KEYS[key], None, pyatspi.KEY_SYM)
    got = wait_for(lambda: heard in focus_heard)
    check(got, "after %s the focus should be on %r, heard %r" % (key, heard, focus_heard))


def press_with_control(key, heard_start):
    """Presses Ctrl and a key and waits for the cursor's cell to be told anew, its name starting
    with `heard_start`."""
    del names_heard[:]
    pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_LOCKMODIFIERS)
    pyatspi.Registry.generateKeyboardEvent(KEYS[key], None, pyatspi.KEY_SYM)
    pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_UNLOCKMODIFIERS)
    got = wait_for(lambda: any(name.startswith(heard_start) for name in names_heard))
    check(got, "after Ctrl+%s the cursor's cell should be told as %r..., heard %r"
          % (key, heard_start, names_heard))


def walk_the_table(table):
    cells = table.queryTable()
    check(table.name == "Board", "the table's name is %r" % table.name)
    check((cells.nRows, cells.nColumns) == (11, 18),
          "the table has %d rows and %d columns" % (cells.nRows, cells.nColumns))
    check(table.childCount == 198, "the table has %d cells" % table.childCount)
    for row in range(cells.nRows):
        for column in range(cells.nColumns):
            cell = cells.getAccessibleAt(row, column)
            match = CELL_NAME.match(cell.name or "")
            check(match is not None and match.group(2, 3) == (str(row + 1), str(column + 1)),
                  "cell %d, %d is named %r" % (row, column, cell.name))
    for row, column, name in [(10, 0, "Heart, row 11, column 1"), (6, 0, "Star, row 7, column 1"),
                              (10, 1, "Wild, row 11, column 2"),
                              (10, 3, "Circle, row 11, column 4"),
                              (0, 17, "Empty, row 1, column 18")]:
        shown = cells.getAccessibleAt(row, column).name
        check(shown == name, "cell %d, %d is %r, not %r" % (row, column, shown, name))


def description_at(table, row, column):
    return table.queryTable().getAccessibleAt(row, column).description


def main():
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    host = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        application = wait_for(lambda: application_of(host.pid), 30)
        if application is None:
            print("FAIL: the game never appeared on the accessibility bus", file=sys.stderr)
            return 1
        table = wait_for(lambda: find(application, lambda n: n.getRole() == pyatspi.ROLE_TABLE))
        if table is None:
            print("FAIL: the game window shows no table", file=sys.stderr)
            return 1
        walk_the_table(table)

        press("Down", "Wild, row 11, column 2")
        press("Left", "Heart, row 11, column 1, group of 5")
        pyatspi.Registry.generateKeyboardEvent(KEYS["space"], None, pyatspi.KEY_SYM)
        wanted = ["Move points: 16", "Score: 16"]
        shown = wait_for(lambda: counter_names(application) == wanted) or counter_names(application)
        check(shown is True or shown == wanted, "after the move the counters read %r" % shown)
        told = wait_for(lambda: "Score: 16" in names_heard)
        check(told, "no name change told the new score: heard %r" % names_heard)
        # The cursor stays at the bottom of column 1, where the star now is.
        described = wait_for(lambda: description_at(table, 10, 0) == "16 points")
        check(described, "the move's points are not heard: %r" % description_at(table, 10, 0))

        # Taken back, the hearts are there again; made again, the star is down at the bottom.
        press_with_control("z", "Heart, row 11, column 1")
        press_with_control("y", "Star, row 11, column 1")

        # The star has fallen to the bottom of column 1, the circles closed up beside it.
        press("Right", "Circle, row 11, column 2, group of 2")
        pyatspi.Registry.generateKeyboardEvent(KEYS["space"], None, pyatspi.KEY_SYM)
        final = "Game over. Final score 17"
        ended = wait_for(lambda: description_at(table, 10, 1) == final)
        check(ended, "the final score is not heard: %r" % description_at(table, 10, 1))
    finally:
        host.terminate()
        host.wait(10)
    print("%d failed" % len(failures) if failures else "The screen reader heard the game.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
