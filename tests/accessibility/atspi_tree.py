# SPDX-License-Identifier: GPL-3.0-or-later
# What the accessibility scripts share: the program found in the desktop's AT-SPI tree, its nodes
# walked, waited for and pressed as a screen reader would.
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def wait_for(what, find, seconds=20.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        found = find()
        if found:
            return found
        time.sleep(0.2)
    fail("no " + what + " within " + str(seconds) + " s")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def game_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Tilvane":
            return app
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    index = names.index("Press") if "Press" in names else 0
    action.doAction(index)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def plain(name):
    """A button's or item's name without the ampersand of its mnemonic."""
    return (name or "").replace("&", "")
