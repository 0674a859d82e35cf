"""Board geometry for the art tools, read from game/brettgeometrie.h.

The header is the one source of the frame positions, frame sizes, hit-box
sizes and the link region; this module parses it with regular expressions so
the pictures always follow the game's tables.
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.abspath(os.path.join(HERE, "..", ".."))
HEADER = os.path.join(REPO, "game", "brettgeometrie.h")

# The peg strips (plain, selected) and the background of every layout.
STRIPS = {1: ("Rot1", "Blau1"), 2: ("Rot2", "Blau2"), 3: ("Gelb3", "Blau3"), 4: ("Gruen", "Gelb")}
BACKGROUND = {1: "Original1.jpg", 2: "Original2.jpg", 3: "original3.jpg", 4: "Original4.bmp"}


def name2x(name):
    """The double-size picture of a name, as the game loads it: @2x before
    the extension, and a .bmp kept as .png."""
    stem, ext = os.path.splitext(name)
    return stem + "@2x" + (".png" if ext == ".bmp" else ext)


def load_picture(path):
    """A picture as an array of RGB rows, in int16 for arithmetic."""
    import numpy as np
    from PIL import Image
    return np.asarray(Image.open(path).convert("RGB")).astype(np.int16)

# Holes per board row, each row centred in the 7 x 7 grid.
ROW_LENGTHS = {
    1: (3, 3, 7, 7, 7, 3, 3),
    2: (3, 5, 7, 7, 7, 5, 3),
    3: (5, 7, 7, 7, 7, 7, 5),
    4: (7, 7, 7, 7, 7, 7, 7),
}

BOARD_W, BOARD_H = 600, 450


def grid_cells(layout):
    """List of (row, col) grid positions (0..6) in cell order 1..N."""
    cells = []
    for r, n in enumerate(ROW_LENGTHS[layout]):
        start = (7 - n) // 2
        for c in range(start, start + n):
            cells.append((r, c))
    return cells


def _block(text, name):
    m = re.search(name + r"\s*\{\{(.*?)\}\};", text, re.S)
    if not m:
        raise ValueError("table %s not found in %s" % (name, HEADER))
    return re.sub(r"//[^\n]*", "", m.group(1))


_PAIR = re.compile(r"\{\s*(\d+)\s*,\s*(\d+)\s*\}")


def load(path=HEADER):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    geo = {}

    rahmen = [(int(a), int(b)) for a, b in _PAIR.findall(_block(text, "Rahmen"))]
    geo["frame"] = {i: rahmen[i] for i in range(1, 5)}

    fp = _block(text, "Feldpos")
    groups = re.findall(r"\{\{(.*?)\}\}", fp, re.S)
    if len(groups) != 4:
        raise ValueError("Feldpos: expected 4 layouts, found %d" % len(groups))
    geo["feldpos"] = {}
    for i, g in enumerate(groups, start=1):
        pairs = [(int(a), int(b)) for a, b in _PAIR.findall(g)]
        pos = pairs[1:]  # index 0 is unused
        n = len(grid_cells(i))
        if len(pos) != n:
            raise ValueError("Feldpos layout %d: %d cells, expected %d" % (i, len(pos), n))
        geo["feldpos"][i] = pos

    g1 = [int(v) for v in re.findall(r"\d+", _block(text, "Feldgroesse1"))]
    geo["feldgroesse1"] = g1[1:]
    g3 = [(int(a), int(b)) for a, b in _PAIR.findall(_block(text, "Feldgroesse3"))]
    geo["feldgroesse3"] = g3[1:]

    link = {}
    for key in ("LinkLinks", "LinkRechts", "LinkOben", "LinkUnten"):
        m = re.search(key + r"\s*=\s*(\d+)", text)
        if not m:
            raise ValueError("%s not found" % key)
        link[key] = int(m.group(1))
    # inclusive pixel bounds of the link region
    geo["link"] = (link["LinkLinks"] + 1, link["LinkOben"] + 1,
                   link["LinkRechts"] - 1, link["LinkUnten"] - 1)
    return geo


def peg_region(layout, scale=1, margin=12):
    """(x0, y0, x1, y1), x1 and y1 exclusive: the part of the board picture
    that the peg frames of a layout cover, with a margin, at a scale. Outside
    it a render with pegs is the render without them."""
    g = load()
    w, h = g["frame"][layout]
    xs = [x for x, _ in g["feldpos"][layout]]
    ys = [y for _, y in g["feldpos"][layout]]
    x0, y0 = max(0, min(xs) - margin), max(0, min(ys) - margin)
    x1, y1 = min(BOARD_W, max(xs) + w + margin), min(BOARD_H, max(ys) + h + margin)
    return x0 * scale, y0 * scale, x1 * scale, y1 * scale


if __name__ == "__main__":
    g = load()
    for i in range(1, 5):
        print(i, g["frame"][i], len(g["feldpos"][i]), g["feldpos"][i][:3])
    print("link", g["link"], len(g["feldgroesse1"]), len(g["feldgroesse3"]))
    for i in range(1, 5):
        print("peg region", i, peg_region(i))
