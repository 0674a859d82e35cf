#include "brettansicht.h"

#include <algorithm>
#include <cstring>

#include "bauteile.h"
#include "brettgeometrie.h"
#include "layouts.h"

namespace pernola {

namespace {

constexpr int SteinSeite = 46;
constexpr QImage::Format Anzeigeformat = QImage::Format_RGB32;

}  // namespace

QImage LadeAnzeigebild(const QString& name, int massstab) {
    QImage bild = LadeProgrammbild(name, massstab);
    if (bild.isNull()) return bild;
    return bild.convertToFormat(Anzeigeformat);
}

Brettansicht::Brettansicht(int massstab)
    : layouts_{{{nullptr, nullptr, nullptr, nullptr},
                {&Original1, "Original1.jpg", &Rot1, &Blau1},
                {&Original2, "Original2.jpg", &Rot2, &Blau2},
                {&original3, "original3.jpg", &Gelb3, &Blau3},
                {&Original4, "Original4.bmp", &Gruen, &Gelb}}} {
    massstab_ = massstab == 2 ? 2 : 1;
    Lade();
}

void Brettansicht::Lade() {
    const int m = massstab_;
    for (QImage* bild : {&Original1, &Original2, &original3, &Original4}) *bild = QImage();
    Rot1 = LadeAnzeigebild("Rot1.bmp", m);
    Blau1 = LadeAnzeigebild("Blau1.bmp", m);
    Rot2 = LadeAnzeigebild("Rot2.bmp", m);
    Blau2 = LadeAnzeigebild("Blau2.bmp", m);
    Gelb3 = LadeAnzeigebild("Gelb3.bmp", m);
    Blau3 = LadeAnzeigebild("Blau3.bmp", m);
    Gruen = LadeAnzeigebild("Gruen.bmp", m);
    Gelb = LadeAnzeigebild("Gelb.bmp", m);
    // The hit shapes are those of the board's own size at every scale.
    blau2Treffer_ = m == 1 ? Blau2 : LadeAnzeigebild("Blau2.bmp");
    Kopie = QImage(BrettBreite * m, BrettHoehe * m, Anzeigeformat);
    Kopie.setDevicePixelRatio(m);
    Kopie.fill(Qt::black);
    Stein = QImage(SteinSeite * m, SteinSeite * m, Anzeigeformat);
    Stein.setDevicePixelRatio(m);
    Stein.fill(Qt::black);
    gezeigteForm_ = 0;
}

void Brettansicht::WechsleMassstab(int massstab) {
    massstab = massstab == 2 ? 2 : 1;
    if (massstab == massstab_) return;
    massstab_ = massstab;
    Lade();
}

const QImage& Brettansicht::Hintergrund(int spielform) {
    QImage& bild = *layouts_[spielform].hintergrund;
    if (bild.isNull()) {
        bild = LadeAnzeigebild(layouts_[spielform].datei, massstab_);
        if (bild.size() != QSize(BrettBreite, BrettHoehe) * massstab_) {
            // A damaged installation: show a plain board rather than nothing.
            bild = QImage(BrettBreite * massstab_, BrettHoehe * massstab_, Anzeigeformat);
            bild.setDevicePixelRatio(massstab_);
            bild.fill(QColor(128, 128, 128));
        }
    }
    return bild;
}

void Brettansicht::Komponiere(int spielform, const std::array<std::uint8_t, 50>& brett) {
    if (spielform < 1 || spielform > AnzahlLayouts) return;
    const int m = massstab_;
    const int seite = SteinSeite * m;

    // 1. Blacken the scratch surface, so nothing of a larger frame survives.
    Stein.fill(Qt::black);

    // 2.-3. The background covers the whole back buffer. Where Kopie holds
    // this layout's background already, only the rectangles of the frames
    // drawn last time differ from it: they alone get the background again.
    const Layoutbilder& l = layouts_[spielform];
    const QImage& hintergrund = Hintergrund(spielform);
    const int w = Rahmen[spielform].breite * m;
    const int h = Rahmen[spielform].hoehe * m;
    const int n = Lochzahl[spielform - 1];
    const int breiteKopie = BrettBreite * m, hoeheKopie = BrettHoehe * m;
    if (gezeigteForm_ == spielform) {
        for (int c = 1; c <= n; ++c) {
            if (gezeigtesBrett_[c] == 0) continue;
            const int px = Feldpos[spielform][c].x * m, py = Feldpos[spielform][c].y * m;
            const std::size_t bytes = static_cast<std::size_t>(std::min(w, breiteKopie - px)) * sizeof(QRgb);
            for (int y = py; y < std::min(py + h, hoeheKopie); ++y)
                std::memcpy(reinterpret_cast<QRgb*>(Kopie.scanLine(y)) + px,
                            reinterpret_cast<const QRgb*>(hintergrund.constScanLine(y)) + px, bytes);
        }
    } else {
        std::memcpy(Kopie.bits(), hintergrund.constBits(), static_cast<std::size_t>(Kopie.sizeInBytes()));
    }
    gezeigteForm_ = spielform;
    gezeigtesBrett_ = brett;

    // 4. Every peg frame, in ascending cell order.
    const std::size_t steinZeile = static_cast<std::size_t>(Stein.bytesPerLine());
    std::uint8_t* steinBits = Stein.bits();
    for (int c = 1; c <= n; ++c) {
        const QImage* streifen = brett[c] == 1 ? l.stein : brett[c] == 2 ? l.gewaehlt : nullptr;
        if (streifen == nullptr || streifen->width() < c * w || streifen->height() < h) continue;

        for (int y = 0; y < h; ++y) {
            const auto* quelle = reinterpret_cast<const QRgb*>(streifen->constScanLine(y)) + (c - 1) * w;
            std::memcpy(steinBits + y * steinZeile, quelle, static_cast<std::size_t>(w) * sizeof(QRgb));
        }

        // The transparent colour is Stein's bottom-left pixel as it is now:
        // black, since no frame reaches it. Beyond the frame's w x h pixels
        // Stein holds only that black, so nothing there is ever drawn.
        const QRgb transparent = reinterpret_cast<const QRgb*>(steinBits + (seite - 1) * steinZeile)[0];
        const int px = Feldpos[spielform][c].x * m;
        const int py = Feldpos[spielform][c].y * m;
        const int breite = std::min(w, breiteKopie - px);
        const int hoehe = std::min(h, hoeheKopie - py);
        for (int y = 0; y < hoehe; ++y) {
            const auto* quelle = reinterpret_cast<const QRgb*>(steinBits + y * steinZeile);
            auto* ziel = reinterpret_cast<QRgb*>(Kopie.scanLine(py + y)) + px;
            for (int x = 0; x < breite; ++x)
                if (quelle[x] != transparent) ziel[x] = quelle[x];
        }
    }
}

bool Brettansicht::Blau2NichtSchwarz(int spalte, int zeile) const {
    const QImage& b = blau2Treffer_;
    if (spalte < 0 || zeile < 0 || spalte >= b.width() || zeile >= b.height()) return false;
    const QRgb p = reinterpret_cast<const QRgb*>(b.constScanLine(zeile))[spalte];
    return (p & 0x00FFFFFFu) != 0;
}

}  // namespace pernola
