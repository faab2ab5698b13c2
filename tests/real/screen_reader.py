"""What a screen reader on Linux reads of the real window, through the accessibility bus.

Run on an X server, inside a session bus of its own (screen-reader-on-x11.sh sets both up):
    screen_reader.py <path to qelmaro> <publisher site name> <publisher host>

It turns the screen reader on as a screen reader does, starts the program and moves through
the window with the keyboard as a user would, reading each control off the bus.
"""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
from reader_test import (check, finish, focus_program_window, give_up,  # noqa: E402
                         turn_on_screen_reader)

program, site_name, host = sys.argv[1:4]


def wait_for(probe, seconds=10.0):
    """Whether probe() came true within the time."""
    deadline = time.monotonic() + seconds
    while not probe():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def fresh(node):
    # Names and states change as the user acts: read them from the program, not a cache.
    node.clear_cache()
    return node


def children(node):
    return [child for child in (node.get_child_at_index(i) for i in range(node.get_child_count()))
            if child is not None]


def descendants(node):
    for child in children(node):
        yield child
        # The rows of the lists (276 in the pairing list) are not what this reads.
        if child.get_role() != Atspi.Role.LIST:
            yield from descendants(child)


def with_role(root, role):
    return [node for node in descendants(root) if node.get_role() == role]


def has_state(node, state):
    return fresh(node).get_state_set().contains(state)


def application():
    desktop = Atspi.get_desktop(0)
    return next((app for app in children(desktop)
                 if app.get_name() == "Qelmaro" and app.get_child_count() > 0), None)


def press(*keys):
    subprocess.run(["xdotool", "key", "--delay", "40", *keys], check=True)


def tab_to(app, target, what):
    # As a keyboard user does: Tab until the focus is on the control. Twice round the cycle at
    # most, in case a slow focus change makes one Tab too many.
    for _ in range(20):
        if wait_for(lambda: has_state(target, Atspi.StateType.FOCUSED), 0.3):
            return
        press("Tab")
    focused = [(n.get_role_name(), fresh(n).get_name()) for n in descendants(app)
               if has_state(n, Atspi.StateType.FOCUSED)]
    give_up(f"Tab never reached {what}; the focus is on {focused}")


def identity(node):
    """What tells a control apart besides its name: its description and its labels."""
    words = [fresh(node).get_description()]
    for relation in node.get_relation_set() or []:
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            words += [fresh(relation.get_target(i)).get_name()
                      for i in range(relation.get_n_targets())]
    return " ".join(word for word in words if word)


def items(selector):
    return [item.get_name() for popup in with_role(selector, Atspi.Role.LIST)
            for item in children(popup)]


def check_told_apart(selector, side, other, when):
    told = identity(selector)
    check(side in told and other not in told,
          f"{when}, the description or labels of the {side} selector say {side}: {told!r}")


def choose(app, selector, downs, expected, side):
    tab_to(app, selector, f"the {side} selector")
    press(*["Down"] * downs)
    wait_for(lambda: fresh(selector).get_name() == expected)
    name = fresh(selector).get_name()
    check(name == expected, f"after the choice the {side} selector reads {expected!r}: {name!r}")


def showing_labels(app):
    return [fresh(n).get_name() for n in with_role(app, Atspi.Role.LABEL)
            if has_state(n, Atspi.StateType.SHOWING)
            and n.get_parent().get_role() != Atspi.Role.STATUS_BAR]


turn_on_screen_reader()
qelmaro = subprocess.Popen([program], stdout=subprocess.DEVNULL)
try:
    if not wait_for(lambda: application() is not None, 20):
        give_up("the program never appeared on the accessibility bus")
    app = application()
    focus_program_window()

    # The selector strip: its captions read as they show, and the two selectors, told apart
    # by where they stand.
    strip = next((n for n in with_role(app, Atspi.Role.PANEL)
                  if with_role(n, Atspi.Role.COMBO_BOX)), None)
    if strip is None:
        give_up("no panel holds the selectors")
    captions = [" ".join(fresh(n).get_name().split()) for n in with_role(strip, Atspi.Role.LABEL)]
    check(captions == ["男方 女方"], f"the strip's caption reads 男方 … 女方: {captions!r}")
    man, woman = sorted(with_role(strip, Atspi.Role.COMBO_BOX),
                        key=lambda n: Atspi.Component.get_extents(n, Atspi.CoordType.SCREEN).x)

    for selector, side, other in ((man, "男方", "女方"), (woman, "女方", "男方")):
        name = fresh(selector).get_name()
        check(name not in items(selector),
              f"before a choice the {side} selector names no choice: {name!r}")
        check_told_apart(selector, side, other, "before a choice")

    choose(app, man, 3, "男虎", "男方")
    choose(app, woman, 2, "女牛", "女方")
    check(fresh(man).get_name() == "男虎", "the man's choice stays when the woman's is made")
    check_told_apart(man, "男方", "女方", "after a choice")
    check_told_apart(woman, "女方", "男方", "after a choice")

    # The About page, opened from the tab row with the keyboard, and its publisher line.
    tabs = with_role(app, Atspi.Role.PAGE_TAB_LIST)[0]
    tab_to(app, tabs, "the tab row")
    press("Right")
    about = [tab for tab in children(tabs) if tab.get_name() == "关于"]
    check(about and wait_for(lambda: has_state(about[0], Atspi.StateType.FOCUSED)),
          "Right on the tab row moves to the 关于 tab")
    # Read whole, however the label breaks it on the screen.
    line = f"{site_name} {host}      我为人人 人人为我"

    def reads_line():
        return showing_labels(app) == [line]

    wait_for(reads_line)
    shown = showing_labels(app)
    check(reads_line(), f"the 关于 page reads its publisher line {line!r}: {shown!r}")
finally:
    qelmaro.terminate()
    qelmaro.wait(10)

finish("the selectors and the publisher line as a screen reader reads them: ok")
