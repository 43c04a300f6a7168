#!/usr/bin/python3
"""The game as a screen reader sees it, on a real accessibility bus.

Run inside a session bus and an X display (the CMake test wraps it in xvfb-run and
dbus-run-session). Starts the accessibility bus, then the game with a home of its own; walks
the tree as AT-SPI gives it, finds the board's table, reads a clue cell's sums, presses the
buttons through their actions, types a digit by keys, and reads it back from the cell. Prints
the events AT-SPI delivered for the focus and the announcements.

Exit status 77 when a tool is missing (the test is then skipped), 1 on a failure."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi
except (ImportError, ValueError) as missing:
    print(f"skipped: {missing}")
    sys.exit(77)

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
XK = {"Tab": 0xFF09, "Home": 0xFF50, "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54, "1": 0x31}

events = []


def pump(seconds):
    """Lets the main context deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(predicate, seconds=20.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            value = predicate()
        except Exception:  # the tree is still being built
            value = None
        if value:
            return value
        pump(0.1)
    return None


def find(root, role, name=None):
    """The first object of `role` (and `name`) under root, depth first."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node.getRole() == role and (name is None or node.name == name):
            return node
        stack.extend(reversed([node.getChildAtIndex(i) for i in range(node.childCount)]))
    return None


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    assert "Press" in names, f"{button.name}: actions {names}"
    action.doAction(names.index("Press"))


def key(name):
    pyatspi.Registry.generateKeyboardEvent(XK[name], None, pyatspi.KEY_SYM)
    pump(0.15)


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)


def main():
    game = sys.argv[1]
    if not os.path.exists(LAUNCHER) or not os.environ.get("DISPLAY"):
        print("skipped: no accessibility bus launcher or no display")
        return 77
    home = tempfile.mkdtemp(prefix="tessarim-a11y-")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
               XDG_DATA_HOME=f"{home}/.local/share", LANGUAGE="C", LANG="C.UTF-8",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"])
    game_process = None
    try:
        time.sleep(0.5)
        game_process = subprocess.Popen([game], env=env)

        def app():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                if child is not None and child.name == "tessarim":
                    return child
            return None

        application = wait_for(app)
        check(application is not None, "the game never showed on the accessibility bus")
        table = wait_for(lambda: find(application, pyatspi.ROLE_TABLE))
        check(table is not None, "no table in the game's tree")
        grid = table.queryTable()
        print(f"board table: '{table.name}', {grid.nRows} rows x {grid.nColumns} columns")
        check((grid.nRows, grid.nColumns) == (10, 10), "the table is not the 10 x 10 board")

        for kind, name in (("listener", "focus:"),
                           ("listener", "object:state-changed:focused"),
                           ("listener", "object:property-change:accessible-name"),
                           ("listener", "object:state-changed:showing")):
            pyatspi.Registry.registerEventListener(
                lambda e: events.append((e.type, e.source.getRoleName() if e.source else "",
                                         e.source.name if e.source else "")), name)

        buttons = [find(application, pyatspi.ROLE_PUSH_BUTTON, n) for n in ("問題を選ぶ", "問題を解く")]
        check(all(buttons), "the buttons are not push buttons named by their faces")
        press(buttons[0])  # a puzzle
        check(wait_for(lambda: find(application, pyatspi.ROLE_PUSH_BUTTON, "別の問題")),
              "no puzzle after pressing 問題を選ぶ: the upper button does not say 別の問題")
        press(find(application, pyatspi.ROLE_PUSH_BUTTON, "問題を解く"))  # play
        check(wait_for(lambda: find(application, pyatspi.ROLE_PUSH_BUTTON, "答えを見る")),
              "play did not start: the lower button does not say 答えを見る")

        # A clue of the top row: its down sum.
        clue = next((grid.getAccessibleAt(0, c) for c in range(1, 10)
                     if grid.getAccessibleAt(0, c).name.startswith("縦")), None)
        check(clue is not None, "no clue cell with a down sum in the top row")
        check(re.fullmatch(r"縦 \d+", clue.name), f"a clue cell reads '{clue.name}'")
        print(f"clue cell (0, {grid.getColumnAtIndex(clue.getIndexInParent())}): '{clue.name}'")

        # The first white cell of the field, reached by keys from the first row's first cell.
        target = next(((r, c) for r in range(1, 10) for c in range(1, 10)
                       if grid.getAccessibleAt(r, c).name.startswith("空き")), None)
        check(target is not None, "no empty white cell")
        frame = find(application, pyatspi.ROLE_FRAME)
        extents = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(extents.x + 5, extents.y + extents.height - 5, "abs")
        # No window manager runs: the reader gives the view the focus, as a reader can.
        view = table.parent
        view.queryComponent().grabFocus()
        check(wait_for(lambda: view.getState().contains(pyatspi.STATE_FOCUSED) or
                       find(view, pyatspi.ROLE_TABLE).getState().contains(pyatspi.STATE_FOCUSED), 5),
              "the view never took the focus")
        pump(0.3)
        key("Home")
        for _ in range(1, target[0]):
            key("Down")
        for _ in range(1, target[1]):
            key("Right")
        cell = grid.getAccessibleAt(*target)
        check(wait_for(lambda: cell.getState().contains(pyatspi.STATE_FOCUSED), 5),
              f"the cursor's cell {target} is not the focused cell")
        key("1")
        check(wait_for(lambda: cell.name.startswith("1、"), 5),
              f"cell {target} reads '{cell.name}' after the key 1")
        print(f"cell {target} after typing 1: '{cell.name}'")

        # The same digit again in its run is refused; the refusal is announced.
        row, column = target
        neighbour = next(((row, c) for c in range(column + 1, 10)
                          if grid.getAccessibleAt(row, c).name.startswith("空き")), None)
        if neighbour and grid.getAccessibleAt(row, column + 1).name.startswith("空き"):
            key("Right")
            key("1")
            announcer = find(application, pyatspi.ROLE_NOTIFICATION)
            check(wait_for(lambda: "1 は置けません" in announcer.name, 5),
                  f"no refusal announced: the announcer says '{announcer.name}'")
            print(f"announced: '{announcer.name}'")
        # Tab takes the keys to the upper button, which the reader hears as the focus.
        key("Tab")
        upper = find(application, pyatspi.ROLE_PUSH_BUTTON, "別の問題")
        check(wait_for(lambda: upper.getState().contains(pyatspi.STATE_FOCUSED), 5),
              "Tab did not focus the upper button")
        pump(0.5)
        check(any(t == "focus:" and role == "push button" for t, role, _ in events),
              "no focus event for the upper button after Tab")
        print("events AT-SPI delivered:")
        for event in events:
            print("  ", event)
        check(any(t.startswith("object:state-changed:focused") and role == "table cell"
                  for t, role, _ in events), "no focus event for a table cell")
        return 0
    finally:
        if game_process:
            game_process.terminate()
            game_process.wait(10)
        launcher.terminate()
        launcher.wait(10)
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
