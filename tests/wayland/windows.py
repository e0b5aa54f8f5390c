#!/usr/bin/env python3
"""The program's top-level windows as the accessibility bus lists them, on any platform.

  windows.py showing NAME        waits until a window named NAME is on screen
  windows.py hidden NAME         waits until no window named NAME is on screen
  windows.py press WINDOW BUTTON performs the press action of the button BUTTON in WINDOW
"""
import sys
import time

import pyatspi

DEADLINE_SECONDS = 20
PROGRAM = "Elemra"


def windows():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == PROGRAM:
            return [w for w in application if w is not None]
    return []


def on_screen(name):
    return [w for w in windows() if w.name == name
            and w.getState().contains(pyatspi.STATE_SHOWING)]


def poll(what, look):
    deadline = time.monotonic() + DEADLINE_SECONDS
    while time.monotonic() < deadline:
        try:
            found = look()
        except Exception:  # the tree changes under us while windows come and go
            found = None
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: gave up waiting for {what}")


def press(window, button):
    def look():
        for w in on_screen(window):
            found = pyatspi.findDescendant(w, lambda a: a is not None and a.name == button
                                           and a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
            if found is not None:
                return found
        return None
    found = poll(f"the button {button!r} in {window!r}", look)
    found.queryAction().doAction(0)


if __name__ == "__main__":
    command = sys.argv[1]
    if command == "showing":
        poll(f"the window {sys.argv[2]!r} on screen", lambda: on_screen(sys.argv[2]))
    elif command == "hidden":
        poll(f"the window {sys.argv[2]!r} gone", lambda: not on_screen(sys.argv[2]))
    else:
        press(sys.argv[2], sys.argv[3])
