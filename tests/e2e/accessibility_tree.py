"""What a screen reader learns of the running program through AT-SPI.

  accessibility_tree.py check WINDOW SHAPE_NAME COUNT
      waits for the program's window WINDOW, prints its tree (role, name, states) and
      fails on controls a screen reader could not name or reach, and on a canvas
      without its COUNT shapes named "SHAPE_NAME 1: かど …", "SHAPE_NAME 2: かど …", …
  accessibility_tree.py focused WINDOW
      prints "role<TAB>name" of the object in WINDOW that has the keyboard focus.
  accessibility_tree.py shapes WINDOW
      prints the names of the canvas's shapes, one a line.

Run with Debian's python3 (python3-gi, gir1.2-atspi-2.0) on the session bus the program
registered on.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

APPLICATION = "miltan"
CANVAS_NAME = "方眼のキャンバス"
# Controls a pupil presses or types into: each needs a name a screen reader can say.
NAMED_ROLES = {
    Atspi.Role.PUSH_BUTTON,
    Atspi.Role.TOGGLE_BUTTON,
    Atspi.Role.RADIO_BUTTON,
    Atspi.Role.TEXT,
    Atspi.Role.ENTRY,
    Atspi.Role.PASSWORD_TEXT,
}
BUTTON_ROLES = {Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON}


def window_of_program(title, wait_seconds=30.0):
    """The program's top-level window with this title, waiting for it to register."""
    end = time.monotonic() + wait_seconds
    while True:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or app.get_name() != APPLICATION:
                continue
            for j in range(app.get_child_count()):
                window = app.get_child_at_index(j)
                if window is not None and window.get_name() == title:
                    return window
        if time.monotonic() > end:
            sys.exit(f'no window "{title}" of the application "{APPLICATION}" on the bus')
        time.sleep(0.2)


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def walk(node, depth=0):
    """Every object under node, with its depth, parents before children."""
    yield node, depth
    for child in children(node):
        yield from walk(child, depth + 1)


def state_names(node):
    states = node.get_state_set().get_states()
    return sorted(s.value_nick for s in states)


def role_name(node):
    return node.get_role_name()


def check(title, shape_name, count):
    window = window_of_program(title)
    faults = []
    canvases = []
    for node, depth in walk(window):
        role = node.get_role()
        name = node.get_name()
        states = node.get_state_set()
        print(f"{'  ' * depth}{role_name(node)} \"{name}\" [{' '.join(state_names(node))}]")
        if role in NAMED_ROLES and not name.strip():
            faults.append(f"a {role_name(node)} without a name")
        reachable = states.contains(Atspi.StateType.ENABLED) and states.contains(
            Atspi.StateType.SHOWING
        )
        if role in BUTTON_ROLES and reachable and not states.contains(Atspi.StateType.FOCUSABLE):
            faults.append(f'the button "{name}" cannot take the focus')
        if role == Atspi.Role.CANVAS and name == CANVAS_NAME:
            canvases.append(node)
    if len(canvases) != 1:
        faults.append(f'{len(canvases)} canvases named "{CANVAS_NAME}", not one')
    for canvas in canvases:
        shapes = [child.get_name() for child in children(canvas)]
        expected = [f"{shape_name} {n}: かど " for n in range(1, count + 1)]
        if len(shapes) != count or not all(s.startswith(e) for s, e in zip(shapes, expected)):
            faults.append(f"the canvas holds {shapes}, not {count} shapes named {expected}…")
    for fault in faults:
        print(f"FAULT: {fault}", file=sys.stderr)
    return 1 if faults else 0


def focused(title):
    window = window_of_program(title)
    for node, _ in walk(window):
        if node.get_state_set().contains(Atspi.StateType.FOCUSED):
            print(f"{role_name(node)}\t{node.get_name()}")
            return 0
    print("none\t")
    return 0


def shapes(title):
    window = window_of_program(title)
    for node, _ in walk(window):
        if node.get_role() == Atspi.Role.CANVAS and node.get_name() == CANVAS_NAME:
            for child in children(node):
                print(child.get_name())
            return 0
    sys.exit(f'no canvas named "{CANVAS_NAME}" in "{title}"')


def main(argv):
    if len(argv) == 5 and argv[1] == "check":
        return check(argv[2], argv[3], int(argv[4]))
    if len(argv) == 3 and argv[1] == "focused":
        return focused(argv[2])
    if len(argv) == 3 and argv[1] == "shapes":
        return shapes(argv[2])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
