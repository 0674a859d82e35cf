"""Draws the small pictures: the high-score heading, the layout miniatures,
and the glyph of the clear button, each also at double size ("Name@2x", PNG
where the original is a bitmap). The heading, the one picture with words in
it, also has an English twin ("Name-en"), which the game shows in English.
The program icon is drawn by tools/icons/make_icons.py.

Usage: python3 dialog_pictures.py OUTDIR
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

import geometry

BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SS = 4  # supersampling factor for the drawn pictures


# The column captions of the high-score heading: over the layout
# miniatures, the names, the pegs and the seconds.
CAPTIONS = {"de": ("FORM", "NAME", "STEINE", "ZEIT"), "en": ("BOARD", "NAME", "PEGS", "TIME")}


def heading(path, scale=1, language="de"):
    """293 x 25: the column captions (FORM, NAME, STEINE, ZEIT) in red on grey."""
    w, h = 293, 25
    img = Image.new("RGB", (w * SS, h * SS), (192, 192, 192))
    d = ImageDraw.Draw(img)
    # a soft vertical shade and a bevel
    for yy in range(h * SS):
        t = yy / (h * SS - 1)
        g = int(206 - 30 * t)
        d.line([(0, yy), (w * SS, yy)], fill=(g, g, g + 2))
    d.rectangle([0, 0, w * SS - 1, SS - 1], fill=(235, 235, 235))
    d.rectangle([0, 0, SS - 1, h * SS - 1], fill=(235, 235, 235))
    d.rectangle([0, (h - 1) * SS, w * SS - 1, h * SS - 1], fill=(110, 110, 110))
    d.rectangle([(w - 1) * SS, 0, w * SS - 1, h * SS - 1], fill=(110, 110, 110))
    font = ImageFont.truetype(BOLD, 12 * SS)

    def put(text, x, anchor):
        # anchor: 'm' centre, 'l' left edge, 'r' right edge; baseline-centred vertically
        d.text((x * SS + 1 * SS, 12.5 * SS + 1 * SS), text, font=font, fill=(90, 20, 20), anchor=anchor + "m")
        d.text((x * SS, 12.5 * SS), text, font=font, fill=(215, 20, 20), anchor=anchor + "m")

    form, name, pegs, time = CAPTIONS[language]
    put(form, 32.5, "m")
    put(name, 66, "l")
    put(pegs, 226, "r")
    put(time, 286, "r")
    img = img.resize((w * scale, h * scale), Image.LANCZOS)
    img.save(path, "JPEG", quality=92, progressive=False, subsampling=0)


def ball(d, cx, cy, r, base, dark, light):
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=dark)
    d.ellipse([cx - r * 0.92, cy - r * 0.95, cx + r * 0.8, cy + r * 0.78], fill=base)
    d.ellipse([cx - r * 0.55, cy - r * 0.6, cx - r * 0.05, cy - r * 0.15], fill=light)


def miniature(layout, path, scale=1):
    """33 x 34: the layout with a red peg in every hole, on black."""
    w, h = 33, 34
    img = Image.new("RGB", (w * SS, h * SS), (0, 0, 0))
    d = ImageDraw.Draw(img)
    step = 4.6 * SS
    ox, oy = (w * SS - 6 * step) / 2, (h * SS - 6 * step) / 2
    for r, c in geometry.grid_cells(layout):
        ball(d, ox + c * step, oy + r * step, 2.05 * SS, (225, 25, 25), (120, 0, 0), (255, 170, 170))
    img.resize((w * scale, h * scale), Image.LANCZOS).save(path)


def eraser_cross(size, colour, shade, scale=1):
    """A red diagonal cross drawn on a transparent 16 x 16 tile (RGBA)."""
    img = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    a, b = 3.2 * SS, (size - 3.2) * SS
    wdt = int(3.2 * SS)
    d.line([(a, a), (b, b)], fill=shade, width=wdt + 2 * SS)
    d.line([(a, b), (b, a)], fill=shade, width=wdt + 2 * SS)
    d.line([(a, a), (b, b)], fill=colour, width=wdt)
    d.line([(a, b), (b, a)], fill=colour, width=wdt)
    return img.resize((size * scale, size * scale), Image.LANCZOS)


def clear_glyph(path, scale=1):
    """32 x 16: the clear button's glyph, normal and disabled side by side.
    The bottom-left pixel's colour (silver) stands for transparent."""
    face = (192, 192, 192)
    s = scale
    img = Image.new("RGB", (32 * s, 16 * s), face)
    normal = eraser_cross(16, (220, 30, 30, 255), (110, 0, 0, 255), s)
    img.paste(normal, (0, 0), normal)
    # disabled: the shape embossed in white and grey
    alpha = eraser_cross(16, (0, 0, 0, 255), (0, 0, 0, 255), s).split()[3]
    white = Image.new("RGB", (16 * s, 16 * s), (255, 255, 255))
    grey = Image.new("RGB", (16 * s, 16 * s), (128, 128, 128))
    img.paste(white, (17 * s, 1 * s), alpha)
    img.paste(grey, (16 * s, 0), alpha)
    # keep the corners silver so the transparent colour is unambiguous
    for p in ((0, 16 * s - 1), (16 * s, 16 * s - 1)):
        img.putpixel(p, face)
    img.save(path)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    heading(os.path.join(out, "Ueberschrift.jpg"))
    heading(os.path.join(out, "Ueberschrift@2x.jpg"), 2)
    heading(os.path.join(out, "Ueberschrift-en.jpg"), 1, "en")
    heading(os.path.join(out, "Ueberschrift-en@2x.jpg"), 2, "en")
    for n in range(1, 5):
        miniature(n, os.path.join(out, "Form%d.bmp" % n))
        miniature(n, os.path.join(out, "Form%d@2x.png" % n), 2)
    clear_glyph(os.path.join(out, "Loeschen.bmp"))
    clear_glyph(os.path.join(out, "Loeschen@2x.png"), 2)


if __name__ == "__main__":
    main()
