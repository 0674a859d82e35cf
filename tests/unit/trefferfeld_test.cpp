/*
 * Checks ErmittleFeldRein, which maps a point on layout L to the hole it hits, or 0 for none, and
 * InLinkRegion. On layouts 1, 3 and 4 the hit boxes come from Feldpos, and each test point is
 * traced against those boxes. Layout 2 also asks a Blau2Pixel callback whether the pixel at a
 * column and row of a strip is coloured.
 */
#include "trefferfeld.h"

#include <gtest/gtest.h>

#include "brettgeometrie.h"
#include "layouts.h"

namespace pernola {
namespace {

// A pixel test that always answers yes, so only the boxes decide.
const Blau2Pixel alleBunt = [](int, int) { return true; };

TEST(Trefferfeld, BoundaryPoints) {
    struct Fall {
        int L, X, Y, zelle;
    };
    // Layout 3, cell 1 at (191, 138) and 28 x 22: the box is x 192 to 218 and y 139 to 159, from x
    // + 1 to x + w - 1. Layout 4, cell 1 at (96, 53): the box is x 93 to 121 and y 48 to 75, from
    // x - 3 to x + 25 and y - 5 to y + 22.
    const Fall faelle[] = {
        // layout 1, cell 1 at (298, 176), s = 24
        {1, 299, 177, 1}, {1, 298, 177, 0}, {1, 299, 176, 0}, {1, 299, 205, 0}, {1, 322, 204, 5},
        {1, 321, 205, 5}, {1, 299, 204, 1},
        // overlapping boxes: the lower cell wins
        {1, 307, 204, 1}, {1, 321, 204, 1},
        // link region and the space between holes
        {1, 200, 100, 0}, {1, 10, 10, 0},
        // layout 3, cell 1 at (191, 138), 28 x 22
        {3, 192, 139, 1}, {3, 218, 159, 1}, {3, 219, 159, 0}, {3, 218, 160, 0}, {3, 191, 150, 0},
        // layout 4, cell 1 at (96, 53)
        {4, 93, 48, 1}, {4, 121, 75, 1}, {4, 92, 48, 0}, {4, 93, 47, 0}, {4, 122, 75, 0}, {4, 121, 76, 0},
        // layout 4: the layout-1 link region is ordinary board there
        {4, 200, 100, 11},
        // far outside
        {2, -5, -5, 0}, {4, 599, 449, 0}, {3, -1000, 100000, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ErmittleFeldRein(f.L, f.X, f.Y, alleBunt), f.zelle) << f.L << ": " << f.X << "," << f.Y;
}

TEST(Trefferfeld, Layout2FollowsTheStripPixels) {
    // cell 1 at (308, 160); cell 2 at (340, 172)
    EXPECT_EQ(ErmittleFeldRein(2, 309, 161, alleBunt), 1);
    // On layout 2, a point on the left column or top row of a cell's frame never hits.
    EXPECT_EQ(ErmittleFeldRein(2, 308, 170, alleBunt), 0) << "column 0 of a frame is never tested";
    EXPECT_EQ(ErmittleFeldRein(2, 320, 160, alleBunt), 0) << "row 0 of a frame is never tested";

    // (345, 180) lies in the boxes of cells 1 and 2; with cell 1's pixel black, cell 2 wins.
    int gelesen = 0;
    // The callback checks that every column lies in 0 to 37 * 43 - 1 and every row in 0 to 31. It
    // answers black for the first 43 columns, which the test treats as cell 1's frame. The shared
    // point then falls to cell 2.
    const Blau2Pixel zelle1Schwarz = [&](int spalte, int zeile) {
        ++gelesen;
        EXPECT_GE(spalte, 0);
        EXPECT_LT(spalte, 37 * 43);
        EXPECT_GE(zeile, 0);
        EXPECT_LT(zeile, 32);
        return spalte >= 43;
    };
    EXPECT_EQ(ErmittleFeldRein(2, 345, 180, alleBunt), 1);
    EXPECT_EQ(ErmittleFeldRein(2, 345, 180, zelle1Schwarz), 2);
    EXPECT_GT(gelesen, 0);

    const Blau2Pixel schwarz = [](int, int) { return false; };
    // With every pixel black, no cell is hit, even inside the boxes.
    EXPECT_EQ(ErmittleFeldRein(2, 345, 180, schwarz), 0);
}

// For layouts 3 and 4, each pair c < d is compared as closed rectangles built from the same
// offsets that the boundary table traces.
TEST(Trefferfeld, AreasOfLayouts3And4NeverOverlapAndHitTheirCells) {
    for (int L : {3, 4}) {
        for (int c = 1; c <= Lochzahl[L - 1]; ++c) {
            for (int d = c + 1; d <= Lochzahl[L - 1]; ++d) {
                // Both areas as closed pixel ranges.
                auto bereich = [L](int z) {
                    const int x = Feldpos[L][z].x, y = Feldpos[L][z].y;
                    if (L == 3) return std::array{x + 1, x + Feldgroesse3[z].w - 1, y + 1, y + Feldgroesse3[z].h - 1};
                    return std::array{x - 3, x + 25, y - 5, y + 22};
                };
                const auto a = bereich(c), b = bereich(d);
                // Two closed ranges [a0, a1] and [b0, b1] meet only when a0 <= b1 and b0 <= a1.
                // Two rectangles overlap only if their ranges meet on both axes.
                const bool ueberlappt = a[0] <= b[1] && b[0] <= a[1] && a[2] <= b[3] && b[2] <= a[3];
                EXPECT_FALSE(ueberlappt) << "layout " << L << " cells " << c << " and " << d;
            }
        }
    }
    // A point 10 pixels right of and below each cell's position must hit that cell on layouts 1, 3
    // and 4.
    for (int L : {1, 3, 4})
        for (int c = 1; c <= Lochzahl[L - 1]; ++c) {
            const int x = Feldpos[L][c].x, y = Feldpos[L][c].y;
            EXPECT_EQ(ErmittleFeldRein(L, x + 10, y + 10, alleBunt), c) << "layout " << L << " cell " << c;
        }
}

TEST(Trefferfeld, LinkRegion) {
    // The points tested are inclusive in x 176 to 299 and y 86 to 114, and each point one step
    // past an edge fails.
    EXPECT_TRUE(InLinkRegion(176, 86));
    EXPECT_TRUE(InLinkRegion(299, 114));
    EXPECT_FALSE(InLinkRegion(175, 100));
    EXPECT_FALSE(InLinkRegion(300, 100));
    EXPECT_FALSE(InLinkRegion(200, 85));
    EXPECT_FALSE(InLinkRegion(200, 115));
}

}  // namespace
}  // namespace pernola
