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
const QColor Markenfarbe(0, 224, 0);

// One strip pixel: a block of m x m pixels of the picture.
void Setze(QImage& bild, int m, int x, int y, QRgb farbe) {
    for (int dy = 0; dy < m; ++dy)
        for (int dx = 0; dx < m; ++dx) bild.setPixel(m * x + dx, m * y + dy, farbe);
}

// A board icon of the 7 x 7 grid: `belegt(c)` tells whether cell c holds a peg.
template <typename Belegung>
void ZeichneBrett(QImage& bild, int m, int L, int links, Belegung belegt) {
    for (int i = 0; i < Rastergroesse; ++i)
        for (int j = 0; j < Rastergroesse; ++j) {
            const int c = ZelleBei(L, i, j);
            if (c == 0) continue;
            const int x = links + 2 + 3 * j, y = 2 + 3 * i;
            if (belegt(c)) {
                Setze(bild, m, x, y, Rot);
                Setze(bild, m, x + 1, y, Rot);
                Setze(bild, m, x, y + 1, Rot);
                Setze(bild, m, x + 1, y + 1, Dunkelrot);
            } else {
                Setze(bild, m, x, y, Weiss);
                Setze(bild, m, x + 1, y, Hellgrau);
                Setze(bild, m, x, y + 1, Hellgrau);
                Setze(bild, m, x + 1, y + 1, Dunkelgrau);
            }
        }
}

// The undo button: a dark green arrow pointing left on a fine checker. At
// double size the checker keeps its pattern and the arrow its outline,
// drawn with smooth edges.
void ZeichneZurueck(QImage& bild, int m) {
    const QRgb muster[3] = {Weiss, Hellgrau, Dunkelgrau};
    for (int y = 2; y <= 21; ++y)
        for (int x = 302; x <= 321; ++x) Setze(bild, m, x, y, muster[(x + 2 * y) % 3]);
    QPainter p(&bild);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Dunkelgruen));
    const QPolygon pfeil({{305, 11}, {312, 4}, {312, 8}, {319, 8}, {319, 15}, {312, 15}, {312, 19}});
    if (m == 1) {
        p.drawPolygon(pfeil);
        return;
    }
    // The outline of the arrow's pixels at the board's size, doubled: the
    // pixel (x, y) there covers [x, x + 1) x [y, y + 1).
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF umriss;
    for (const QPoint& ecke : pfeil) umriss << QPointF(ecke.x() + 0.5, ecke.y() + 0.5) * m;
    p.drawPolygon(umriss);
}

}  // namespace

QImage ZeichneLeiste(int L, int massstab) {
    const int m = massstab == 2 ? 2 : 1;
    QImage bild(LeistenBreite * m, LeistenHoehe * m, QImage::Format_RGB32);
    bild.fill(Qt::black);
    const int mitte = Lochzahl[L - 1] / 2 + 1;
    ZeichneBrett(bild, m, L, 0, [](int) { return true; });
    ZeichneBrett(bild, m, L, Knopfbreite, [mitte](int c) { return c != mitte; });
    for (int k = 1; k <= AufgabenJeLayout; ++k) {
        const auto satz = Aufgabensatz(L, k);
        ZeichneBrett(bild, m, L, ErsteAufgabeX + Knopfbreite * (k - 1), [satz](int c) { return satz[c] == 1; });
    }
    ZeichneZurueck(bild, m);
    bild.setDevicePixelRatio(m);
    return bild;
}

Leistenmarken::Leistenmarken(QWidget* panel) : QWidget(panel) {
    setObjectName("Marken");
    // The strip lies at panel (5, 5), 24 rows high; the frame reaches one
    // row below it, to row 29.
    setGeometry(5, 30, LeistenBreite, 2);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Leistenmarken::SetzeGeloest(int spielform, std::uint16_t aufgaben) {
    if (geloest_[spielform] == aufgaben) return;
    geloest_[spielform] = aufgaben;
    if (spielform == spielform_) update();
}

void Leistenmarken::ZeigeLayout(int spielform) {
    spielform_ = spielform;
    update();
}

bool Leistenmarken::Geloest(int aufgabe) const { return (geloest_[spielform_] >> (aufgabe - 1) & 1) != 0; }

void Leistenmarken::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int k = 1; k <= AufgabenJeLayout; ++k)
        // Under the icon's 20 columns, which start 2 columns into the slot.
        if (Geloest(k)) p.fillRect(ErsteAufgabeX + Knopfbreite * (k - 1) + 2, 0, 20, height(), Markenfarbe);
}

}  // namespace pernola
