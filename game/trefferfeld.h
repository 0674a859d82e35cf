// The hit test: which cell of the current layout lies under a board point.
#pragma once

#include <cstdint>
#include <functional>

namespace pernola {

// Whether the pixel at (spalte, zeile) of the layout-2 selected-peg strip is
// not pure black. On layout 2 those pixels are the cells' hit shapes.
using Blau2Pixel = std::function<bool(int spalte, int zeile)>;

// Whether a board point lies in the layout-1 region that shows the web address.
constexpr bool InLinkRegion(int X, int Y) { return 175 < X && X < 300 && 85 < Y && Y < 115; }

// The cell 1..N of layout `layout` under board point (X, Y), or 0. Boxes are
// tested in ascending cell order, with strict comparisons; the first hit wins.
// `istNichtSchwarz` is read on layout 2 only.
std::uint8_t ErmittleFeldRein(int layout, int X, int Y, const Blau2Pixel& istNichtSchwarz);

}  // namespace pernola
