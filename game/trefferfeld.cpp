/*
 * Finds the cell under a board point by testing each cell's box in ascending order, with a box
 * shape chosen per layout: per-cell squares stretched 5 pixels down on layout 1, the frame size
 * cut to the strip's non-black pixels on layout 2, per-cell sizes on layout 3, and a fixed box
 * around the cell position otherwise.
 */
#include "trefferfeld.h"

#include "brettgeometrie.h"
#include "layouts.h"

namespace pernola {

std::uint8_t ErmittleFeldRein(int layout, int X, int Y, const Blau2Pixel& istNichtSchwarz) {
    if (layout < 1 || layout > AnzahlLayouts) return 0;
    const int n = Lochzahl[layout - 1];
    for (int c = 1; c <= n; ++c) {
        const int x = Feldpos[layout][c].x;
        const int y = Feldpos[layout][c].y;
        bool treffer = false;
        switch (layout) {
            case 1: {
                const int s = Feldgroesse1[c];
                treffer = x < X && X < x + s && y < Y && Y < y + s + 5;
                break;
            }
            case 2: {
                const int w = Rahmen[2].breite, h = Rahmen[2].hoehe;
                // Cell c's image starts at column (c - 1) * w of the strip; the pixel is read only
                // once the point lies inside the frame, so the column stays within cell c's image.
                treffer = x < X && X < x + w && y < Y && Y < y + h &&
                          istNichtSchwarz((c - 1) * w + (X - x), Y - y);
                break;
            }
            case 3: {
                const auto g = Feldgroesse3[c];
                treffer = x < X && X < x + g.w && y < Y && Y < y + g.h;
                break;
            }
            default:
                treffer = x - 4 < X && X < x + 26 && y - 6 < Y && Y < y + 23;
                break;
        }
        if (treffer) return static_cast<std::uint8_t>(c);
    }
    return 0;
}

}  // namespace pernola
