"""Writes the table Lochmitte of game/brettgeometrie.h: where the centre of
every hole lies in the board pictures.

The holes are the points of the regular 7 x 7 grid in the board plane that
fit_camera.py placed the pegs on; the fitted cameras (cameras.json) project
them to board pixels. The game centres the marks it draws on an empty hole
there, in tenths of a pixel.

Usage: python3 lochmitten.py [--check]   (--check: fail if the table differs)
"""
import os
import re
import sys

import camera
import fit_camera
import geometry

HERE = os.path.dirname(os.path.abspath(__file__))


def centres():
    """{layout: [(x10, y10), ...]} in cell order, tenths of a board pixel."""
    out = {}
    for layout in range(1, 5):
        cam = camera.load(HERE, layout)
        pts = cam.project(fit_camera.hole_points(layout))
        out[layout] = [(int(round(x * 10)), int(round(y * 10))) for x, y in pts]
    return out


def table(c):
    rows = []
    for layout in range(1, 5):
        rows.append("    {{ {0, 0},")
        rows.append("       // layout %d" % layout)
        cells = geometry.grid_cells(layout)
        line = []
        for i, (x, y) in enumerate(c[layout]):
            line.append("{%d, %d}" % (x, y))
            last = i + 1 == len(cells)
            if last or cells[i + 1][0] != cells[i][0]:
                rows.append("       " + ", ".join(line) + (" }}," if last else ","))
                line = []
    return "\n".join(rows) + "\n"


def main():
    with open(geometry.HEADER, encoding="utf-8") as f:
        text = f.read()
    pattern = re.compile(r"(Lochmitte\{\{\n    \{\},\n)(.*?)(\}\};)", re.S)
    if not pattern.search(text):
        sys.exit("table Lochmitte not found in %s" % geometry.HEADER)
    new = pattern.sub(lambda m: m.group(1) + table(centres()) + m.group(3), text)
    if "--check" in sys.argv[1:]:
        if new != text:
            sys.exit("Lochmitte in %s does not follow the cameras" % geometry.HEADER)
        return
    with open(geometry.HEADER, "w", encoding="utf-8") as f:
        f.write(new)


if __name__ == "__main__":
    main()
