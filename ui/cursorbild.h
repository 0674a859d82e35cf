// How the keyboard cursor looks on the board: a ring around the hole it
// stands on, drawn over the composed board, never into it.
#pragma once

#include <QImage>
#include <QRect>

class QPainter;

namespace pernola {

// Where the peg of cell c of layout `spielform` lies on the board: the
// non-black part of its frame in the peg strip `streifen` (of any pixel
// ratio), in board pixels at the cell's frame position. Without a usable
// strip it is the whole frame.
QRect Steinumriss(const QImage& streifen, int spielform, int c);

// Draws the cursor ring around `umriss`: white between two dark edges, so it
// shows on the light boards and on the black screen alike.
void ZeichneCursor(QPainter& p, const QRect& umriss);

}  // namespace pernola
