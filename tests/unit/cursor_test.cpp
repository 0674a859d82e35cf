/*
 * Checks cursor movement across the holes: where it starts on each layout, single arrow steps that
 * move to the adjacent hole or stay put at an edge, and a search showing that arrow steps from the
 * centre reach every hole.
 */
#include "cursor.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace pernola {
namespace {

TEST(Cursor, StartsOnTheCentreHole) {
    // On the drawn boards the centre is the middle of the 7x7 grid, for example hole 17 on layout
    // 1 and hole 25 on the full 7x7 layout 4.
    EXPECT_EQ(Mittelfeld(1), 17);
    EXPECT_EQ(Mittelfeld(2), 19);
    EXPECT_EQ(Mittelfeld(3), 23);
    EXPECT_EQ(Mittelfeld(4), 25);
}

TEST(Cursor, StepsToTheNeighbouringHoleOrStays) {
    using R = Richtung;
    struct Fall {
        int L, c;
        R r;
        int ziel;
    };
    // A step with no hole beside it leaves the cursor where it is: on layout 1, cell 4 stepping
    // left stays 4 because the grid there is empty, while cell 9 stepping up lands on 4 directly
    // above it.
    const Fall faelle[] = {
        {1, 17, R::Hoch, 10},   {1, 17, R::Runter, 24}, {1, 17, R::Links, 16}, {1, 17, R::Rechts, 18},
        {1, 1, R::Hoch, 1},     {1, 1, R::Links, 1},    {1, 4, R::Links, 4},   {1, 7, R::Hoch, 7},
        {1, 9, R::Hoch, 4},     {1, 3, R::Rechts, 3},   {1, 33, R::Runter, 33}, {1, 28, R::Hoch, 23},
        {2, 4, R::Hoch, 4},     {2, 4, R::Runter, 10},  {2, 5, R::Hoch, 1},    {2, 30, R::Links, 30},
        {3, 6, R::Hoch, 6},     {3, 1, R::Runter, 7},   {3, 1, R::Links, 1},   {3, 41, R::Hoch, 35},
        {4, 1, R::Hoch, 1},     {4, 1, R::Links, 1},    {4, 7, R::Rechts, 7},  {4, 43, R::Runter, 43},
        {4, 49, R::Hoch, 42},   {4, 25, R::Links, 24},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Nachbarfeld(f.L, static_cast<std::uint8_t>(f.c), f.r), f.ziel)
            << "layout " << f.L << " cell " << f.c << " direction " << static_cast<int>(f.r);
}

// From the centre, the arrows reach every hole of every layout, and every
// step is reversible.
TEST(Cursor, EveryHoleIsReachableFromTheCentre) {
    const Richtung alle[] = {Richtung::Hoch, Richtung::Runter, Richtung::Links, Richtung::Rechts};
    for (int L = 1; L <= AnzahlLayouts; ++L) {
        std::set<int> erreicht{Mittelfeld(L)};
        // Depth-first search, with offen as the stack of holes still to expand and erreicht as the
        // holes found so far.
        std::vector<std::uint8_t> offen{Mittelfeld(L)};
        while (!offen.empty()) {
            const std::uint8_t c = offen.back();
            offen.pop_back();
            for (Richtung r : alle) {
                const std::uint8_t n = Nachbarfeld(L, c, r);
                ASSERT_GE(n, 1);
                ASSERT_LE(n, Lochzahl[L - 1]);
                // Staying put at an edge is not a move, so it has no reverse to check.
                if (n == c) continue;
                const Richtung zurueck = r == Richtung::Hoch     ? Richtung::Runter
                                         : r == Richtung::Runter ? Richtung::Hoch
                                         : r == Richtung::Links  ? Richtung::Rechts
                                                                 : Richtung::Links;
                EXPECT_EQ(Nachbarfeld(L, n, zurueck), c);
                // insert reports true only for a new hole, so each hole is expanded once.
                if (erreicht.insert(n).second) offen.push_back(n);
            }
        }
        // For example, layout 1 must reach all 33 holes.
        EXPECT_EQ(erreicht.size(), Lochzahl[L - 1]) << "layout " << L;
    }
}

}  // namespace
}  // namespace pernola
