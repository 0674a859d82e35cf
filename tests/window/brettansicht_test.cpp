/*
 * Checks how Brettansicht composes the board at single size: the layout's background first, then
 * each occupied cell's frame cut from a strip, with black pixels left out so the background shows
 * through. StreifenVon picks the strip pair for a layout and LeeresBrett gives a board with no
 * pegs. The tests compare Kopie against an expectation built pixel by pixel, against a fresh view
 * after a layout change, and against frames painted by hand in ascending cell order.
 */
#include <gtest/gtest.h>

#include "brettansicht.h"
#include "brettgeometrie.h"
#include "layouts.h"

namespace pernola {
namespace {

// The strip for a cell in state 1 (stein) and the strip for state 2 (gewaehlt), as the tests
// select them.
struct Streifenpaar {
    const QImage* stein;
    const QImage* gewaehlt;
};

Streifenpaar StreifenVon(const Brettansicht& a, int L) {
    switch (L) {
        case 1: return {&a.Rot1, &a.Blau1};
        case 2: return {&a.Rot2, &a.Blau2};
        case 3: return {&a.Gelb3, &a.Blau3};
        // Layout 4, and any value other than 1 to 3, gets the Gruen/Gelb pair.
        default: return {&a.Gruen, &a.Gelb};
    }
}

// Index 0 holds 100 and cells 1 to 49 hold 0, so every hole is empty.
std::array<std::uint8_t, 50> LeeresBrett() {
    std::array<std::uint8_t, 50> b{};
    b[0] = 100;
    return b;
}

// Every pixel of a frame shows the frame where it is not black, and the
// background where it is; outside the frame the background is untouched.
TEST(Brettansicht, ASinglePegShowsItsFrameOverTheBackground) {
    Brettansicht ansicht;
    for (int L = 1; L <= 4; ++L) {
        const Streifenpaar streifen = StreifenVon(ansicht, L);
        ASSERT_FALSE(streifen.stein->isNull()) << "layout " << L;
        const QImage hintergrund = ansicht.Hintergrund(L).copy();
        const int w = Rahmen[L].breite, h = Rahmen[L].hoehe;
        // The first, middle and last cell; a layout of 33 holes, for example, gives cells 1, 17
        // and 33.
        for (int c : {1, Lochzahl[L - 1] / 2 + 1, static_cast<int>(Lochzahl[L - 1])}) {
            for (std::uint8_t zustand : {1, 2}) {
                auto brett = LeeresBrett();
                brett[c] = zustand;
                ansicht.Komponiere(L, brett);
                const QImage& quelle = zustand == 1 ? *streifen.stein : *streifen.gewaehlt;
                const int x0 = Feldpos[L][c].x, y0 = Feldpos[L][c].y;
                int gezeichnet = 0;
                for (int y = 0; y < 46; ++y)
                    for (int x = 0; x < 46; ++x) {
                        // Frames lie side by side in the strip, so cell c starts at column (c - 1)
                        // * w. A pixel outside w x h in the 46 x 46 window counts as black and
                        // must show the background.
                        const QRgb p = x < w && y < h ? quelle.pixel((c - 1) * w + x, y) : qRgb(0, 0, 0);
                        const bool schwarz = (p & 0xFFFFFF) == 0;
                        const QRgb erwartet = schwarz ? hintergrund.pixel(x0 + x, y0 + y) : p;
                        gezeichnet += !schwarz;
                        ASSERT_EQ(ansicht.Kopie.pixel(x0 + x, y0 + y), erwartet)
                            << "layout " << L << " cell " << c << " at " << x << "," << y;
                    }
                // A frame that is almost all black would pass trivially, so at least an eighth of
                // its pixels must be drawn.
                EXPECT_GT(gezeichnet, w * h / 8) << "layout " << L << " cell " << c;
            }
            // An empty hole shows the background.
            ansicht.Komponiere(L, LeeresBrett());
            // After pegs were drawn, an empty board must give back the exact background.
            EXPECT_EQ(ansicht.Kopie, hintergrund);
        }
    }
}

TEST(Brettansicht, NothingOfALargerFrameSurvivesALayoutChange) {
    auto voll = LeeresBrett();
    for (int c = 1; c <= 49; ++c) voll[c] = 1;
    Brettansicht frisch;
    frisch.Komponiere(1, voll);
    Brettansicht gewechselt;
    gewechselt.Komponiere(2, voll);
    gewechselt.Komponiere(1, voll);
    EXPECT_EQ(gewechselt.Kopie, frisch.Kopie);
}

TEST(Brettansicht, HigherCellsLieOnTopWhereFramesOverlap) {
    // Composing cell by cell in ascending order by hand gives the same picture.
    for (int L : {1, 2}) {
        Brettansicht ansicht;
        auto voll = LeeresBrett();
        for (int c = 1; c <= Lochzahl[L - 1]; ++c) voll[c] = 1;
        ansicht.Komponiere(L, voll);

        const Streifenpaar streifen = StreifenVon(ansicht, L);
        QImage erwartet = ansicht.Hintergrund(L).copy();
        const int w = Rahmen[L].breite, h = Rahmen[L].hoehe;
        for (int c = 1; c <= Lochzahl[L - 1]; ++c)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const QRgb p = streifen.stein->pixel((c - 1) * w + x, y);
                    // Each later cell overwrites earlier ones, so the higher cell ends up on top.
                    if ((p & 0xFFFFFF) != 0) erwartet.setPixel(Feldpos[L][c].x + x, Feldpos[L][c].y + y, p);
                }
        EXPECT_EQ(ansicht.Kopie, erwartet) << "layout " << L;
    }
}

}  // namespace
}  // namespace pernola
