#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one move as a screen reader user would: through the AT-SPI tree alone. Deals a 3 x 3 from
# the Type menu, reads the board from the tiles' names, presses a tile beside the empty cell and
# reads the move count go from 0 to 1, as the tree gives it and as the program announces it; then
# reads the running clock by its name, Time, and hears none of its ticks announced. Prints what it
# read; exits 1 on the first thing it could not.
import re

import pyatspi

from atspi_tree import fail, game_application, press, showing, wait_for, walk

TILE_NAME = re.compile(r"Tile (\d+), row (\d+), column (\d+)")


# What the program announced, as a screen reader hears it: each name that changed, in order.
announced = []


def on_name_change(event):
    announced.append(event.source.name if event.source is not None else "")


def tiles(app):
    board = {}
    for node in walk(app):
        match = TILE_NAME.fullmatch(node.name or "")
        if match and node.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(node):
            tile, row, col = map(int, match.groups())
            board[(row, col)] = (tile, node)
    return board


def moves_value(app):
    for node in walk(app):
        match = re.fullmatch(r"Moves: (\d+)", node.name or "")
        if match and showing(node):
            return int(match.group(1))
    return None


# The clock: named Time, its reading in its description, asked for and never announced.
def clock_reading(app):
    for node in walk(app):
        if node.name == "Time" and showing(node):
            return node.description
    return None


CLOCK_TEXT = re.compile(r"\d+:\d\d[.,]\d+")


def main():
    app = wait_for("Tilvane in the desktop's accessible tree", game_application)
    print("found application:", app.name)
    three = wait_for("3 x 3 item in the Type menu", lambda: next(
        (n for n in walk(app) if n.getRole() == pyatspi.ROLE_MENU_ITEM and (n.name or "").replace("&", "") == "3 \u00d7 3"),
        None))
    press(three)
    board = wait_for("eight tiles named by place", lambda: (lambda b: b if len(b) == 8 else None)(tiles(app)))
    for row in range(1, 4):
        print(" ".join("%2s" % (board[(row, col)][0] if (row, col) in board else "__") for col in range(1, 4)))
    blank = next((r, c) for r in range(1, 4) for c in range(1, 4) if (r, c) not in board)
    print("empty cell: row %d, column %d" % blank)
    before = wait_for("move count", lambda: (lambda m: (m,) if m is not None else None)(moves_value(app)))[0]
    print("Moves before:", before)
    if before != 0:
        fail("a new deal shows %d moves" % before)
    neighbour = next(cell for cell in [(blank[0], blank[1] - 1), (blank[0], blank[1] + 1),
                                       (blank[0] - 1, blank[1]), (blank[0] + 1, blank[1])] if cell in board)
    tile, button = board[neighbour]
    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
    print("pressing:", button.name)
    press(button)
    after = wait_for("Moves: 1", lambda: (lambda m: (m,) if m == 1 else None)(moves_value(app)))[0]
    print("Moves after:", after)
    wait_for("the new count announced", lambda: "Moves: 1" in announced)
    print("announced:", ", ".join(announced))
    moved = wait_for("tile %d named at the empty cell" % tile, lambda: (lambda b: b.get(blank) if b.get(blank, (0,))[0] == tile else None)(tiles(app)))
    print("now at the old empty cell:", moved[1].name)
    first = wait_for("the clock running", lambda: (lambda t: t if t and CLOCK_TEXT.fullmatch(t) else None)(clock_reading(app)))
    later = wait_for("the clock moving on", lambda: (lambda t: t if t and t > first else None)(clock_reading(app)), 5.0)
    print("Time read:", first, "then", later)
    ticks = [name for name in announced if CLOCK_TEXT.search(name or "")]
    if ticks:
        fail("the clock's ticks were announced: " + ", ".join(ticks))
    print("PASS")


if __name__ == "__main__":
    main()
