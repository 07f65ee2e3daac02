#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Replays and reviews a game as a screen reader user would, through the AT-SPI tree alone: deals a
# 3 x 3, hands it to AUTO, presses Replay in the box that ends it, and reads the Replay window: its
# named buttons, the Move slider with its value, Review, the Slips list and the plot's description
# of the review in words. Prints what it read; exits 1 on the first thing it could not.
import re

import pyatspi

from atspi_tree import fail, game_application, plain, press, showing, wait_for, walk


# The first node of that role and name; a menu's items are found with the menu closed.
def first(app, role, name, within=None):
    for node in walk(within or app):
        if node.getRole() == role and plain(node.name) == name and (role == pyatspi.ROLE_MENU_ITEM or showing(node)):
            return node
    return None


def replay_frame(app):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == "Replay Game" and showing(window):
            return window
    return None


def main():
    app = wait_for("Tilvane in the desktop's accessible tree", game_application)
    three = wait_for("3 x 3 item in the Type menu",
                     lambda: first(app, pyatspi.ROLE_MENU_ITEM, "3 \u00d7 3"))
    press(three)
    auto = wait_for("the AUTO button", lambda: first(app, pyatspi.ROLE_PUSH_BUTTON, "Auto-play: let the computer finish"))
    press(auto)
    replay_button = wait_for("Replay in the box that ends auto-play",
                             lambda: first(app, pyatspi.ROLE_PUSH_BUTTON, "Replay"), 60.0)
    print("the box offers:", replay_button.name)
    press(replay_button)

    window = wait_for("the Replay Game window", lambda: replay_frame(app))
    for name in ["To the start", "Step back", "Play", "Step forward", "To the end", "Review"]:
        wait_for("the button " + name, lambda: first(app, pyatspi.ROLE_PUSH_BUTTON, name, window))
    print("buttons: To the start, Step back, Play, Step forward, To the end, Review")
    slider = wait_for("the Move slider", lambda: first(app, pyatspi.ROLE_SLIDER, "Move", window))
    value = slider.queryValue()
    print("Move slider: %d of %d" % (value.currentValue, value.maximumValue))
    if value.currentValue != 0 or value.maximumValue < 1:
        fail("the slider does not stand at the start of a game with moves")
    press(first(app, pyatspi.ROLE_PUSH_BUTTON, "Step forward", window))
    wait_for("the slider at move 1", lambda: slider.queryValue().currentValue == 1)

    press(first(app, pyatspi.ROLE_PUSH_BUTTON, "Review", window))
    plot = wait_for("the plot described in words", lambda: next(
        (n for n in walk(window) if plain(n.name) == "Moves left" and "fewest possible" in (n.description or "")),
        None), 60.0)
    print("plot:", plot.description)
    if not re.match(r"\d+ moves?; the fewest possible was \d+", plot.description):
        fail("the plot's description does not give the review's summary")
    slips = first(app, pyatspi.ROLE_LIST, "Slips", window)
    if "no slips" not in plot.description:
        if slips is None:
            fail("slips are counted but no Slips list is shown")
        print("Slips list:", slips.childCount, "items; the first:", slips.getChildAtIndex(0).name)
    print("PASS")


if __name__ == "__main__":
    main()
