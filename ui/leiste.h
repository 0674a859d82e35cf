// Draws the mode-bar strip of a layout: the full board, the board with the
// centre empty, the ten task positions and the undo button, on black.
#pragma once

#include <QImage>

namespace pernola {

// A 324 x 24 picture of the strip of layout `spielform` (1..4). At
// `massstab` 2 it is drawn with twice the pixels in each direction and a
// device pixel ratio of 2, for screens that draw two device pixels per pixel.
QImage ZeichneLeiste(int spielform, int massstab = 1);

}  // namespace pernola
