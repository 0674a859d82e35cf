"""Peg dimensions per layout, shared by the camera fit and the scene files.

Units: one grid pitch (distance between neighbouring holes) is 1. Board
coordinates: x along a board row, y up the board (towards row 1), z the board
normal. The scene files receive the same numbers through layout<N>_pegs.inc.
"""
import math

import numpy as np

PEGS = {
    # glossy ball resting in a shallow dimple
    1: {"radius": 0.335, "sink": 0.05},
    # disc like a draughts piece
    2: {"radius": 0.40, "height": 0.17},
    # short thick ring over a socket
    3: {"radius": 0.335, "inner": 0.15, "height": 0.16},
    # five-armed asterisk drawn on the screen
    4: {"radius": 0.35},
}


def _circle(radius, z, n=180):
    a = np.linspace(0.0, 2.0 * math.pi, n, endpoint=False)
    return np.stack([radius * np.cos(a), radius * np.sin(a), np.full(n, z)], axis=1)


def silhouette(layout):
    p = PEGS[layout]
    if layout == 1:
        n = 1500
        i = np.arange(n) + 0.5
        phi = np.arccos(1 - 2 * i / n)
        th = math.pi * (1 + 5 ** 0.5) * i
        r = p["radius"]
        pts = np.stack([np.cos(th) * np.sin(phi), np.sin(th) * np.sin(phi), np.cos(phi)], axis=1) * r
        pts[:, 2] += r - p["sink"]
        return pts
    if layout in (2, 3):
        return np.vstack([_circle(p["radius"], 0.0), _circle(p["radius"], p["height"])])
    return _circle(p["radius"], 0.0)


def write_inc(layout, path):
    with open(path, "w") as f:
        f.write("// generated from pegs.py\n")
        for k, v in PEGS[layout].items():
            f.write("#declare Peg_%s = %.6f;\n" % (k, v))
