#include "cursorbild.h"

#include <QPainter>

#include "brettgeometrie.h"

namespace pernola {

QRect Steinumriss(const QImage& streifen, int spielform, int c) {
    const int w = Rahmen[spielform].breite;
    const int h = Rahmen[spielform].hoehe;
    const QPoint ort(Feldpos[spielform][c].x, Feldpos[spielform][c].y);
    const QRect rahmen(ort, QSize(w, h));
    if (streifen.width() < c * w || streifen.height() < h) return rahmen;

    QRect umriss;
    for (int y = 0; y < h; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(streifen.constScanLine(y)) + (c - 1) * w;
        for (int x = 0; x < w; ++x)
            if ((zeile[x] & 0x00FFFFFFu) != 0) umriss |= QRect(x, y, 1, 1);
    }
    return umriss.isEmpty() ? rahmen : umriss.translated(ort);
}

void ZeichneCursor(QPainter& p, const QRect& umriss) {
    const QRectF ring = QRectF(umriss).adjusted(-4, -4, 4, 4);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0), 6));
    p.drawEllipse(ring);
    p.setPen(QPen(QColor(255, 255, 255), 3));
    p.drawEllipse(ring);
    p.restore();
}

}  // namespace pernola
