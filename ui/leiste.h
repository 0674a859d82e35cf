// Draws the mode-bar strip of a layout: the full board, the board with the
// centre empty, the ten task positions and the undo button, on black.
#pragma once

#include <QImage>

namespace pernola {

// A 324 x 24 picture of the strip of layout `spielform` (1..4).
QImage ZeichneLeiste(int spielform);

}  // namespace pernola
