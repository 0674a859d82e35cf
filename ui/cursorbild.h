// The marks drawn over the composed board, never into it: the keyboard
// cursor's ring around the hole it stands on, and the hint's ring.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>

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

// The centre of the hole of cell c of layout `spielform` in the board
// picture, in board pixels.
QPointF Lochmittelpunkt(int spielform, int c);

// The hint's ring around a peg's place `umriss` (see Steinumriss), centred
// on `mitte`: on the peg when the cell holds one, on the hole when it is
// empty (the pegs stand above their holes).
QRectF Tippring(const QRect& umriss, QPointF mitte);

// Draws the hint's ring: dashed in `farbe` between dark edges, with a dot
// of it at its centre.
void ZeichneTippring(QPainter& p, const QRectF& ring, const QColor& farbe);

}  // namespace pernola
