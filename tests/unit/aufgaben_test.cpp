/*
 * Checks the table of task records: each layout's ten records lie back to back, one byte for the
 * peg count and then one 0-or-1 byte per hole. Each record's count must match its marked cells,
 * and a task-mode game started from it must allow a jump. A few records are compared cell by cell
 * with the task pictures.
 */
#include "aufgaben.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "spiel.h"
#include "spieltest_hilfe.h"

namespace pernola {
namespace {

using test::TestUhr;

TEST(Aufgaben, RecordsLieOneAfterAnotherPerLayout) {
    // A record is one longer than the layout's hole count, so 34, 38, 46 and 50 bytes, ten of
    // each, 1680 in all.
    EXPECT_EQ(Aufgabenliste.size(), 10u * (34 + 38 + 46 + 50));
    int anfang = 0;
    for (int L = 1; L <= 4; ++L) {
        const int laenge = Lochzahl[L - 1] + 1;
        for (int t = 1; t <= 10; ++t) {
            const auto satz = Aufgabensatz(L, t);
            EXPECT_EQ(satz.size(), static_cast<std::size_t>(laenge));
            // For example, layout 2 task 1 must start at offset 10 * 34 = 340, straight after
            // layout 1's ten records.
            EXPECT_EQ(satz.data() - Aufgabenliste.data(), anfang + (t - 1) * laenge) << L << "/" << t;
        }
        anfang += 10 * laenge;
    }
}

TEST(Aufgaben, EveryRecordIsConsistentAndPlayable) {
    for (int L = 1; L <= 4; ++L)
        for (int t = 1; t <= 10; ++t) {
            const auto satz = Aufgabensatz(L, t);
            // Byte 0 holds the count, so only bytes from index 1 on are cells.
            EXPECT_TRUE(std::all_of(satz.begin() + 1, satz.end(), [](auto b) { return b <= 1; }));
            EXPECT_EQ(std::accumulate(satz.begin() + 1, satz.end(), 0), satz[0]) << "layout " << L << " task " << t;

            Spielstand s;
            s.Spielform = static_cast<std::uint8_t>(L);
            s.Aufgabe = static_cast<std::uint8_t>(t);
            s.Aufgabenmodus = 1;
            TestUhr uhr;
            // A test clock and a fixed seed keep the new game the same on every run.
            Zufallsgenerator zufall(1);
            NeuesSpiel(s, uhr, zufall);
            EXPECT_TRUE(SprungMoeglich(s)) << "layout " << L << " task " << t;
        }
}

// Index 0 is skipped, so the returned numbers are hole numbers counted from 1.
std::vector<int> Steine(std::span<const std::uint8_t> satz) {
    std::vector<int> zellen;
    for (std::size_t c = 1; c < satz.size(); ++c)
        if (satz[c] == 1) zellen.push_back(static_cast<int>(c));
    return zellen;
}

TEST(Aufgaben, SampledRecordsHoldTheDrawnCells) {
    // Cell numbers read off the task pictures by hand.
    EXPECT_EQ(Steine(Aufgabensatz(1, 1)), (std::vector<int>{5, 10, 15, 16, 17, 18, 19, 24, 29}));
    EXPECT_EQ(Aufgabensteine(1, 1), 9);
    EXPECT_EQ(Steine(Aufgabensatz(1, 10)),
              (std::vector<int>{2, 5, 8, 9, 10, 11, 12, 16, 18, 21, 22, 23, 25, 26, 27, 29, 32}));
    EXPECT_EQ(Steine(Aufgabensatz(2, 5)), (std::vector<int>{1, 3, 5, 6, 7, 10, 12, 14, 17, 18, 19, 20, 21,
                                                              24, 26, 28, 31, 32, 33, 35, 37}));
    EXPECT_EQ(Steine(Aufgabensatz(3, 4)),
              (std::vector<int>{3, 8, 9, 10, 14, 15, 16, 17, 18, 23, 30, 36, 37, 38, 41, 42, 44, 45}));
    EXPECT_EQ(Steine(Aufgabensatz(4, 10)),
              (std::vector<int>{1, 2, 6, 7, 8, 9, 10, 12, 13, 14, 16, 17, 18, 19, 20, 24, 25,
                                26, 30, 31, 32, 33, 34, 36, 37, 38, 40, 41, 42, 43, 44, 48, 49}));
    EXPECT_EQ(Aufgabensteine(4, 10), 33);
}

}  // namespace
}  // namespace pernola
