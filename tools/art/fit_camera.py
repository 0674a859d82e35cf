"""Fits a pinhole camera per layout so that the pegs land in their frames.

The frame positions of one layout are a perspective view of a regular 7 x 7
grid of holes. For every layout this script finds a POV-Ray camera (location,
look-at, sky, angle) such that the projected outline of a peg standing in the
hole of cell c starts MARGIN pixels right of and below the frame corner
Feldpos[c]. The outline comes from sample points on the peg's silhouette, so
near pegs (larger on screen) and far pegs are handled alike.

Writes, per layout, <out>/layout<N>_geom.inc (camera and hole positions for the
scene file), the cameras (cameras.json, also kept in tools/art/ for the
picture checks) and the fit report tools/art/camera_fit.txt.

Usage: python3 fit_camera.py OUTDIR
"""
import json
import math
import os
import sys

import numpy as np

import geometry
import pegs

MARGIN = 2.0  # pixels between the frame corner and the peg outline


def rot_basis(yaw, pitch, roll):
    d = np.array([math.sin(yaw) * math.cos(pitch), math.sin(pitch), math.cos(yaw) * math.cos(pitch)])
    r0 = np.array([math.cos(yaw), 0.0, -math.sin(yaw)])
    u0 = np.cross(d, r0)  # left-handed POV: up = direction x right
    r = math.cos(roll) * r0 + math.sin(roll) * u0
    u = -math.sin(roll) * r0 + math.cos(roll) * u0
    return d, r, u


class Camera:
    """POV-Ray perspective camera, 600 x 450, right = 4/3 x, up = y."""

    def __init__(self, p, basis):
        self.p = np.asarray(p, float)
        yaw, pitch, roll, dist, tx, ty, f = self.p
        self.basis = basis  # 3x3 matrix: local board coords -> world
        d, r, u = rot_basis(yaw, pitch, roll)
        self.d, self.r, self.u = d, r, u
        target = basis @ np.array([tx, ty, 0.0])  # point in the board plane
        self.target = target
        self.loc = target - dist * d
        self.f = f

    def project(self, pts):
        q = pts - self.loc
        xc = q @ self.r
        yc = q @ self.u
        zc = q @ self.d
        return np.stack([300.0 + self.f * xc / zc, 225.0 - self.f * yc / zc], axis=-1)

    def angle_deg(self):
        return 2.0 * math.degrees(math.atan(300.0 / self.f))


def board_basis(layout):
    """Columns: grid x (columns), grid 'up the board' (rows decreasing), board normal."""
    if layout == 4:
        # laptop screen: a vertical plane facing -z
        return np.array([[1.0, 0, 0], [0, 1.0, 0], [0, 0, -1.0]]).T
    # flat board on the table: x right, -z towards the viewer, +y up
    return np.array([[1.0, 0, 0], [0, 0, 1.0], [0, 1.0, 0]]).T


def hole_points(layout):
    """Hole centres in world coords (pitch 1), cell order."""
    B = board_basis(layout)
    pts = []
    for r, c in geometry.grid_cells(layout):
        pts.append(B @ np.array([c - 3.0, 3.0 - r, 0.0]))
    return np.array(pts)


def peg_outline(layout, cam, holes, dims):
    """Projected bounding boxes (minx, miny, maxx, maxy) of each cell's peg."""
    B = board_basis(layout)
    sil = pegs.silhouette(layout, dims)  # sample points in board coords (x, up-board, normal)
    world = sil @ B.T
    out = []
    for h in holes:
        pr = cam.project(world + h)
        out.append((pr[:, 0].min(), pr[:, 1].min(), pr[:, 0].max(), pr[:, 1].max()))
    return np.array(out)


def residuals(p, layout, holes, target, dims):
    cam = Camera(p, board_basis(layout))
    box = peg_outline(layout, cam, holes, dims)
    return (box[:, :2] - target).ravel()


def lm(fun, p0, iters=200):
    p = np.array(p0, float)
    lam = 1e-3
    r = fun(p)
    cost = r @ r
    for _ in range(iters):
        J = np.empty((r.size, p.size))
        for k in range(p.size):
            h = 1e-6 * max(1.0, abs(p[k]))
            dp = p.copy()
            dp[k] += h
            J[:, k] = (fun(dp) - r) / h
        A = J.T @ J
        g = J.T @ r
        improved = False
        for _ in range(20):
            step = np.linalg.solve(A + lam * np.diag(np.diag(A) + 1e-12), -g)
            pn = p + step
            rn = fun(pn)
            cn = rn @ rn
            if cn < cost:
                p, r, cost = pn, rn, cn
                lam = max(lam / 3.0, 1e-9)
                improved = True
                break
            lam *= 4.0
        if not improved or np.abs(step).max() < 1e-10:
            break
    return p, r


def homography_rms(holes2d, pos):
    """Reference: the best plane-to-image homography from grid to Feldpos."""
    A = []
    for (x, y), (u, v) in zip(holes2d, pos):
        A.append([x, y, 1, 0, 0, 0, -u * x, -u * y, -u])
        A.append([0, 0, 0, x, y, 1, -v * x, -v * y, -v])
    A = np.array(A, float)
    H = np.linalg.svd(A)[2][-1].reshape(3, 3)

    def f(h):
        Hm = np.append(h, 1.0).reshape(3, 3)
        q = np.c_[holes2d, np.ones(len(holes2d))] @ Hm.T
        return (q[:, :2] / q[:, 2:3] - pos).ravel()

    h, r = lm(f, (H / H[2, 2]).ravel()[:8])
    r = r.reshape(-1, 2)
    return math.sqrt((r ** 2).sum(axis=1).mean())


# The largest peg outline may reach this far from its frame's right and
# bottom edge (pixels), so that the antialiased edge stays inside the frame.
FAR_GAP = 1.5


def fit(layout):
    """Fits the camera, then shrinks the peg until the largest one fits its frame."""
    geo = geometry.load()
    w, h = geo["frame"][layout]
    scale = 1.0
    p0 = None
    for _ in range(6):
        dims = pegs.scaled(layout, scale)
        fr = fit_dims(layout, dims, p0)
        ext = fr["box"][:, 2:] - fr["pos"]
        need = min((w - FAR_GAP - MARGIN) / (ext[:, 0].max() - MARGIN),
                   (h - FAR_GAP - MARGIN) / (ext[:, 1].max() - MARGIN))
        p0 = fr["cam"].p
        if abs(need - 1.0) < 0.003:
            break
        scale *= need
    fr["dims"] = dims
    return fr


def fit_dims(layout, dims, p_start):
    geo = geometry.load()
    pos = np.array(geometry.load()["feldpos"][layout], float)
    holes = hole_points(layout)
    target = pos + MARGIN
    best = None
    if layout == 4:
        starts = [(y, p) for y in (-0.2, 0.0, 0.2) for p in (-0.3, -0.1, 0.1)]
    else:
        starts = [(y, p) for y in np.radians([-60, -45, -30, -15, 0]) for p in np.radians([-55, -40, -25])]
    inits = []
    if p_start is not None:
        inits.append(list(p_start))
    else:
        for yaw, pitch in starts:
            spacing = np.linalg.norm(pos[1] - pos[0])
            f0 = 300.0 / math.tan(math.radians(20))
            inits.append([yaw, pitch, 0.0, f0 / spacing, 0.0, 0.0, f0])
    for p0 in inits:
        try:
            p, r = lm(lambda q: residuals(q, layout, holes, target, dims), p0)
        except np.linalg.LinAlgError:
            continue
        cam = Camera(p, board_basis(layout))
        if not np.all(np.isfinite(r)) or np.any((holes - cam.loc) @ cam.d <= 0):
            continue
        if best is None or r @ r < best[1] @ best[1]:
            best = (p, r)
    p, r = best
    cam = Camera(p, board_basis(layout))
    res = r.reshape(-1, 2)
    box = peg_outline(layout, cam, holes, dims)
    w, h = geo["frame"][layout]
    grid2d = np.array([[c, r_] for r_, c in geometry.grid_cells(layout)], float)
    return {
        "cam": cam,
        "res": res,
        "box": box,
        "pos": pos,
        "holes": holes,
        "frame": (w, h),
        "homography_rms": homography_rms(grid2d, pos),
    }


def write_inc(layout, fr, path):
    cam = fr["cam"]
    B = board_basis(layout)
    with open(path, "w") as f:
        f.write("// generated by fit_camera.py: camera and holes of layout %d\n" % layout)
        v = lambda a: "<%.6f, %.6f, %.6f>" % tuple(a)
        f.write("#declare CamLocation = %s;\n" % v(cam.loc))
        f.write("#declare CamLookAt = %s;\n" % v(cam.loc + 10.0 * cam.d))
        f.write("#declare CamSky = %s;\n" % v(cam.u))
        f.write("#declare CamDirection = %s;\n" % v(cam.d))
        f.write("#declare CamRight = %s;\n" % v(cam.r))
        f.write("#declare CamAngle = %.6f;\n" % cam.angle_deg())
        f.write("#declare NCells = %d;\n" % len(fr["holes"]))
        f.write("#declare Hole = array[%d] {\n" % len(fr["holes"]))
        f.write(",\n".join("  " + v(h) for h in fr["holes"]))
        f.write("\n}\n")
        rows = [r for r, c in geometry.grid_cells(layout)]
        cols = [c for r, c in geometry.grid_cells(layout)]
        f.write("#declare HoleRow = array[%d] {%s}\n" % (len(rows), ", ".join(map(str, rows))))
        f.write("#declare HoleCol = array[%d] {%s}\n" % (len(cols), ", ".join(map(str, cols))))
        f.write("#declare BoardX = %s;\n#declare BoardUp = %s;\n#declare BoardNormal = %s;\n"
                % (v(B[:, 0]), v(B[:, 1]), v(B[:, 2])))
        f.write("camera { perspective location CamLocation look_at CamLookAt sky CamSky\n"
                "         right x*4/3 up y angle CamAngle }\n")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/pernola-art"
    os.makedirs(out, exist_ok=True)
    lines = ["Camera fit per layout (pinhole, POV-Ray perspective camera, 600 x 450).",
             "Target: the projected outline of each peg starts %.1f px right of and below" % MARGIN,
             "its frame corner. Residual = outline corner - (frame corner + margin), in px.",
             ""]
    cams = {}
    for layout in range(1, 5):
        fr = fit(layout)
        write_inc(layout, fr, os.path.join(out, "layout%d_geom.inc" % layout))
        pegs.write_inc(fr["dims"], os.path.join(out, "layout%d_pegs.inc" % layout))
        cam, res, box, pos = fr["cam"], fr["res"], fr["box"], fr["pos"]
        w, h = fr["frame"]
        d = np.linalg.norm(res, axis=1)
        rms = math.sqrt((d ** 2).mean())
        ext = box[:, 2:] - pos  # far edge of the outline, relative to the frame corner
        lines.append("Layout %d: %d cells, frame %d x %d" % (layout, len(pos), w, h))
        lines.append("  camera location <%.3f, %.3f, %.3f>, angle %.3f deg, pitch %.2f deg, yaw %.2f deg, roll %.2f deg"
                     % (*cam.loc, cam.angle_deg(), math.degrees(cam.p[1]), math.degrees(cam.p[0]), math.degrees(cam.p[2])))
        lines.append("  residual RMS %.2f px, max %.2f px (x: max %.2f, y: max %.2f)"
                     % (rms, d.max(), np.abs(res[:, 0]).max(), np.abs(res[:, 1]).max()))
        lines.append("  reference: plane homography grid -> frame corners RMS %.2f px" % fr["homography_rms"])
        lines.append("  peg: " + ", ".join("%s %.4f" % kv for kv in fr["dims"].items()))
        lines.append("  peg outline reaches to x+%.1f, y+%.1f at most (frame %d x %d)"
                     % (ext[:, 0].max(), ext[:, 1].max(), w, h))
        worst = np.argsort(-d)[:3]
        lines.append("  worst cells: " + ", ".join("%d (%.2f, %.2f)" % (i + 1, *res[i]) for i in worst))
        lines.append("")
        cams[layout] = {"loc": list(cam.loc), "d": list(cam.d), "r": list(cam.r),
                        "u": list(cam.u), "f": cam.f, "dims": fr["dims"]}
    for folder in (out, geometry.HERE):
        with open(os.path.join(folder, "cameras.json"), "w") as f:
            json.dump(cams, f, indent=1)
            f.write("\n")
    text = "\n".join(lines)
    print(text)
    with open(os.path.join(geometry.HERE, "camera_fit.txt"), "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
