"""What the screen-reader tests share: their checks, turning the screen reader on, and giving
the program's window the focus, which no window manager does for them."""

import subprocess
import sys

from gi.repository import Gio, GLib

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message)


def give_up(message):
    print("FAIL: " + message)
    sys.exit(1)


def finish(message):
    """Ends the test: status 1 after any failed check, else the message."""
    if failures:
        sys.exit(1)
    print(message)


def turn_on_screen_reader():
    # What a screen reader does when it starts; the accessibility bus is started on demand.
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    status = GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                    GLib.Variant("b", True)))
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  status, None, Gio.DBusCallFlags.NONE, 5000, None)


def focus_program_window():
    """Waits for the program's window to show and gives it the focus; returns its id."""
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^Qelmaro1"], capture_output=True, text=True, check=True,
                            timeout=30).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    return window
