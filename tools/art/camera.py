"""The fitted cameras (cameras.json written by fit_camera.py) for placing things.

Projects scene points to board pixels and casts pixels back onto planes, so
that props can be put where the picture needs them (the web address on the
note pad of layout 1 must fill the link region).
"""
import json
import os
import sys

import numpy as np


class Cam:
    def __init__(self, d):
        self.loc = np.array(d["loc"])
        self.d = np.array(d["d"])
        self.r = np.array(d["r"])
        self.u = np.array(d["u"])
        self.f = d["f"]
        self.dims = d["dims"]

    def project(self, p):
        q = np.asarray(p, float) - self.loc
        return np.stack([300 + self.f * (q @ self.r) / (q @ self.d),
                         225 - self.f * (q @ self.u) / (q @ self.d)], axis=-1)

    def ray(self, x, y):
        v = self.d * self.f + self.r * (x - 300) - self.u * (y - 225)
        return v / np.linalg.norm(v)

    def hit_plane(self, x, y, normal, offset):
        """Point where the ray through pixel (x, y) meets the plane n.p = offset."""
        n = np.asarray(normal, float)
        v = self.ray(x, y)
        t = (offset - n @ self.loc) / (n @ v)
        return self.loc + t * v


def load(workdir, layout):
    with open(os.path.join(workdir, "cameras.json")) as f:
        return Cam(json.load(f)[str(layout)])


if __name__ == "__main__":
    # where.py-style helper: camera.py WORKDIR LAYOUT PLANE_Y x y [x y ...]
    cam = load(sys.argv[1], int(sys.argv[2]))
    py = float(sys.argv[3])
    v = [float(a) for a in sys.argv[4:]]
    for i in range(0, len(v), 2):
        p = cam.hit_plane(v[i], v[i + 1], (0, 1, 0), py)
        print("pixel (%g, %g) -> <%.3f, %.3f, %.3f>" % (v[i], v[i + 1], *p))
