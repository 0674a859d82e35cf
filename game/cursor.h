// The keyboard cursor on the board: it stands on one hole and moves with the
// arrow keys from hole to hole along the rows and columns of the 7 x 7 grid.
#pragma once

#include <cstdint>

#include "layouts.h"

namespace pernola {

enum class Richtung { Hoch, Runter, Links, Rechts };

// Where the cursor starts: the hole in the middle of the grid (row 4,
// column 4 counted from 1), which every layout has.
constexpr std::uint8_t Mittelfeld(int L) { return ZelleBei(L, Rastergroesse / 2, Rastergroesse / 2); }

// The hole next to cell c of layout L in direction r, or c itself when the
// grid has no hole there.
constexpr std::uint8_t Nachbarfeld(int L, std::uint8_t c, Richtung r) {
    const Rasterplatz p = PlatzVon(L, c);
    if (p.zeile < 0) return c;
    int zeile = p.zeile, spalte = p.spalte;
    switch (r) {
        case Richtung::Hoch: --zeile; break;
        case Richtung::Runter: ++zeile; break;
        case Richtung::Links: --spalte; break;
        case Richtung::Rechts: ++spalte; break;
    }
    const std::uint8_t ziel = ZelleBei(L, zeile, spalte);
    return ziel != 0 ? ziel : c;
}

}  // namespace pernola
