#include "leiste.h"

#include <QPainter>
#include <QPolygon>

#include "aufgaben.h"
#include "layouts.h"
#include "modusleiste.h"

namespace pernola {

namespace {

const QRgb Rot = qRgb(255, 0, 0), Dunkelrot = qRgb(128, 0, 0);
const QRgb Weiss = qRgb(255, 255, 255), Hellgrau = qRgb(192, 192, 192), Dunkelgrau = qRgb(128, 128, 128);
const QRgb Dunkelgruen = qRgb(0, 128, 0);

// A board icon of the 7 x 7 grid: `belegt(c)` tells whether cell c holds a peg.
template <typename Belegung>
void ZeichneBrett(QImage& bild, int L, int links, Belegung belegt) {
    for (int i = 0; i < Rastergroesse; ++i)
        for (int j = 0; j < Rastergroesse; ++j) {
            const int c = ZelleBei(L, i, j);
            if (c == 0) continue;
            const int x = links + 2 + 3 * j, y = 2 + 3 * i;
            if (belegt(c)) {
                bild.setPixel(x, y, Rot);
                bild.setPixel(x + 1, y, Rot);
                bild.setPixel(x, y + 1, Rot);
                bild.setPixel(x + 1, y + 1, Dunkelrot);
            } else {
                bild.setPixel(x, y, Weiss);
                bild.setPixel(x + 1, y, Hellgrau);
                bild.setPixel(x, y + 1, Hellgrau);
                bild.setPixel(x + 1, y + 1, Dunkelgrau);
            }
        }
}

// The undo button: a dark green arrow pointing left on a fine checker.
void ZeichneZurueck(QImage& bild) {
    const QRgb muster[3] = {Weiss, Hellgrau, Dunkelgrau};
    for (int y = 2; y <= 21; ++y)
        for (int x = 302; x <= 321; ++x) bild.setPixel(x, y, muster[(x + 2 * y) % 3]);
    QPainter p(&bild);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Dunkelgruen));
    const QPolygon pfeil({{305, 11}, {312, 4}, {312, 8}, {319, 8}, {319, 15}, {312, 15}, {312, 19}});
    p.drawPolygon(pfeil);
}

}  // namespace

QImage ZeichneLeiste(int L) {
    QImage bild(LeistenBreite, LeistenHoehe, QImage::Format_RGB32);
    bild.fill(Qt::black);
    const int mitte = Lochzahl[L - 1] / 2 + 1;
    ZeichneBrett(bild, L, 0, [](int) { return true; });
    ZeichneBrett(bild, L, Knopfbreite, [mitte](int c) { return c != mitte; });
    for (int k = 1; k <= AufgabenJeLayout; ++k) {
        const auto satz = Aufgabensatz(L, k);
        ZeichneBrett(bild, L, ErsteAufgabeX + Knopfbreite * (k - 1), [satz](int c) { return satz[c] == 1; });
    }
    ZeichneZurueck(bild);
    return bild;
}

}  // namespace pernola
