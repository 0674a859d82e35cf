/*
 * Marks the keyboard cursor and the hint on the board picture. Steinumriss finds where a peg
 * really lies by scanning its frame in the peg strip, and ZeichneCursor rings that rectangle.
 * Tippring sizes the hint's ring from the same rectangle but centres it on a point such as
 * Lochmittelpunkt's hole centre, and ZeichneTippring draws it. Both drawing functions save and
 * restore the painter, so the caller's pen, brush and hints survive.
 */
#include "cursorbild.h"

#include <QPainter>

#include <algorithm>

#include "brettgeometrie.h"

namespace pernola {

QRect Steinumriss(const QImage& streifen, int spielform, int c) {
    const int w = Rahmen[spielform].breite;
    const int h = Rahmen[spielform].hoehe;
    const QPoint ort(Feldpos[spielform][c].x, Feldpos[spielform][c].y);
    const QRect rahmen(ort, QSize(w, h));
    // A double-size strip holds every frame at m times the board's pixels.
    const int m = std::max(1, qRound(streifen.devicePixelRatio()));
    // Frame c (counted from 1) spans strip columns (c - 1) * w * m up to c * w * m - 1, so a strip
    // too narrow or too short for it falls back to the whole frame.
    if (streifen.width() < c * w * m || streifen.height() < h * m) return rahmen;

    int links = w * m, oben = h * m, rechts = -1, unten = -1;
    for (int y = 0; y < h * m; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(streifen.constScanLine(y)) + (c - 1) * w * m;
        for (int x = 0; x < w * m; ++x)
            if ((zeile[x] & 0x00FFFFFFu) != 0) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
    }
    if (rechts < 0) return rahmen;
    // Board pixels that hold any part of the peg.
    return QRect(QPoint(links / m, oben / m), QPoint(rechts / m, unten / m)).translated(ort);
}

void ZeichneCursor(QPainter& p, const QRect& umriss) {
    const QRectF ring = QRectF(umriss).adjusted(-4, -4, 4, 4);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The wide black pen under the narrow white one leaves a dark edge of 1.5 pixels on each side
    // of the white line.
    p.setPen(QPen(QColor(0, 0, 0), 6));
    p.drawEllipse(ring);
    p.setPen(QPen(QColor(255, 255, 255), 3));
    p.drawEllipse(ring);
    p.restore();
}

QPointF Lochmittelpunkt(int spielform, int c) {
    const Punkt16 mitte = Lochmitte[spielform][c];
    // The table holds tenths of a pixel, e.g. 1235 becomes 123.5.
    return {mitte.x / 10.0, mitte.y / 10.0};
}

QRectF Tippring(const QRect& umriss, QPointF mitte) {
    const qreal rx = std::max(umriss.width(), umriss.height()) / 2.0 + 3;
    // ry keeps the peg's proportions, e.g. a 20 x 30 outline gives rx = 15 + 3 = 18 and ry = 18 *
    // 30 / 20 = 27.
    const qreal ry = rx * umriss.height() / umriss.width();
    return {mitte.x() - rx, mitte.y() - ry, 2 * rx, 2 * ry};
}

void ZeichneTippring(QPainter& p, const QRectF& ring, const QColor& farbe) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0), 7));
    p.drawEllipse(ring);
    p.setPen(QPen(farbe, 3, Qt::DashLine));
    p.drawEllipse(ring);
    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.setBrush(farbe);
    // A centre dot of radius 4.5, filled with the ring's colour and edged in black.
    p.drawEllipse(ring.center(), 4.5, 4.5);
    p.restore();
}

}  // namespace pernola
