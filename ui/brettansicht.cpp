#include "brettansicht.h"

#include <algorithm>
#include <cstring>

#include "brettgeometrie.h"
#include "jpeg.h"
#include "layouts.h"

namespace pernola {

namespace {

constexpr int SteinSeite = 46;
constexpr QImage::Format Anzeigeformat = QImage::Format_RGB32;

}  // namespace

QString Bildpfad(const QString& name) { return QStringLiteral(":/bilder/") + name; }

QImage LadeAnzeigebild(const QString& name) {
    QImage bild = platform::LadeBild(Bildpfad(name));
    if (bild.isNull()) return bild;
    return bild.convertToFormat(Anzeigeformat);
}

Brettansicht::Brettansicht()
    : Rot1(LadeAnzeigebild("Rot1.bmp")),
      Blau1(LadeAnzeigebild("Blau1.bmp")),
      Rot2(LadeAnzeigebild("Rot2.bmp")),
      Blau2(LadeAnzeigebild("Blau2.bmp")),
      Gelb3(LadeAnzeigebild("Gelb3.bmp")),
      Blau3(LadeAnzeigebild("Blau3.bmp")),
      Gruen(LadeAnzeigebild("Gruen.bmp")),
      Gelb(LadeAnzeigebild("Gelb.bmp")),
      Kopie(BrettBreite, BrettHoehe, Anzeigeformat),
      Stein(SteinSeite, SteinSeite, Anzeigeformat),
      layouts_{{{nullptr, nullptr, nullptr, nullptr},
                {&Original1, "Original1.jpg", &Rot1, &Blau1},
                {&Original2, "Original2.jpg", &Rot2, &Blau2},
                {&original3, "original3.jpg", &Gelb3, &Blau3},
                {&Original4, "Original4.bmp", &Gruen, &Gelb}}} {
    Kopie.fill(Qt::black);
    Stein.fill(Qt::black);
}

const QImage& Brettansicht::Hintergrund(int spielform) {
    QImage& bild = *layouts_[spielform].hintergrund;
    if (bild.isNull()) {
        bild = LadeAnzeigebild(layouts_[spielform].datei);
        if (bild.size() != QSize(BrettBreite, BrettHoehe)) {
            // A damaged installation: show a plain board rather than nothing.
            bild = QImage(BrettBreite, BrettHoehe, Anzeigeformat);
            bild.fill(QColor(128, 128, 128));
        }
    }
    return bild;
}

void Brettansicht::Komponiere(int spielform, const std::array<std::uint8_t, 50>& brett) {
    if (spielform < 1 || spielform > AnzahlLayouts) return;

    // 1. Blacken the scratch surface, so nothing of a larger frame survives.
    Stein.fill(Qt::black);

    // 2.-3. The background covers the whole back buffer.
    const Layoutbilder& l = layouts_[spielform];
    const QImage& hintergrund = Hintergrund(spielform);
    std::memcpy(Kopie.bits(), hintergrund.constBits(), static_cast<std::size_t>(Kopie.sizeInBytes()));

    // 4. Every peg frame, in ascending cell order.
    const int w = Rahmen[spielform].breite;
    const int h = Rahmen[spielform].hoehe;
    const int n = Lochzahl[spielform - 1];
    const std::size_t steinZeile = static_cast<std::size_t>(Stein.bytesPerLine());
    std::uint8_t* steinBits = Stein.bits();
    for (int c = 1; c <= n; ++c) {
        const QImage* streifen = brett[c] == 1 ? l.stein : brett[c] == 2 ? l.gewaehlt : nullptr;
        if (streifen == nullptr || streifen->width() < c * w || streifen->height() < h) continue;

        for (int y = 0; y < h; ++y) {
            const auto* quelle = reinterpret_cast<const QRgb*>(streifen->constScanLine(y)) + (c - 1) * w;
            std::memcpy(steinBits + y * steinZeile, quelle, static_cast<std::size_t>(w) * sizeof(QRgb));
        }

        // The transparent colour is Stein's bottom-left pixel as it is now.
        const QRgb transparent = reinterpret_cast<const QRgb*>(steinBits + (SteinSeite - 1) * steinZeile)[0];
        const int px = Feldpos[spielform][c].x;
        const int py = Feldpos[spielform][c].y;
        const int breite = std::min(SteinSeite, BrettBreite - px);
        const int hoehe = std::min(SteinSeite, BrettHoehe - py);
        for (int y = 0; y < hoehe; ++y) {
            const auto* quelle = reinterpret_cast<const QRgb*>(steinBits + y * steinZeile);
            auto* ziel = reinterpret_cast<QRgb*>(Kopie.scanLine(py + y)) + px;
            for (int x = 0; x < breite; ++x)
                if (quelle[x] != transparent) ziel[x] = quelle[x];
        }
    }
}

bool Brettansicht::Blau2NichtSchwarz(int spalte, int zeile) const {
    if (spalte < 0 || zeile < 0 || spalte >= Blau2.width() || zeile >= Blau2.height()) return false;
    const QRgb p = reinterpret_cast<const QRgb*>(Blau2.constScanLine(zeile))[spalte];
    return (p & 0x00FFFFFFu) != 0;
}

}  // namespace pernola
