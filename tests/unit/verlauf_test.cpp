// The move count over a game's jumps, and a game in progress described and
// brought back: positions, histories, undo and redo exactly as before.
#include "verlauf.h"

#include <gtest/gtest.h>

#include "aufgaben.h"
#include "spielbeschreibung.h"
#include "spieltest_hilfe.h"

namespace pernola {
namespace {

using test::KlickeSprung;
using test::Sprungwahl;
using test::TestUhr;

// Zugzahl starts a new move unless a jump begins on the cell where the previous jump landed. The
// task case traces as follows: 10→2 is move 1, 24→10 is move 2, and 15→17→5 is move 3. Then 19→17
// is move 4, and 2→10→24→32 is move 5.
TEST(Zugzahl, ARunOfJumpsBySamePegIsOneMove) {
    struct Fall {
        const char* was;
        std::vector<Zug> spruenge;
        int zuege;
    };
    const Fall faelle[] = {
        {"no jump", {}, 0},
        {"one jump", {{5, 10, 17}}, 1},
        {"two pegs one after the other", {{5, 10, 17}, {15, 16, 17}}, 2},
        {"one peg twice in a row", {{29, 24, 17}, {17, 10, 5}}, 1},
        {"a run, another peg, the first peg again",
         {{29, 24, 17}, {17, 10, 5}, {4, 9, 16}, {5, 10, 17}},
         3},
        {"the next jump starts where the last one began, not where it landed", {{5, 10, 17}, {5, 4, 3}}, 2},
        {"layout 1 task 1 solved in eight jumps",
         {{10, 5, 2}, {24, 17, 10}, {15, 16, 17}, {17, 10, 5}, {19, 18, 17}, {2, 5, 10}, {10, 17, 24}, {24, 29, 32}},
         5},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Zugzahl(f.spruenge), f.zuege) << f.was;
}

// A game driven the way the window drives it.
struct Partie {
    Spielstand s;
    TestUhr uhr;
    // The fixed seed makes random starts repeat from run to run.
    Zufallsgenerator zufall{3};

    Partie(int L, int zufallsstart, int aufgabe) {
        test::StarteSpiel(s, uhr, zufall, L, zufallsstart, aufgabe);
    }
    // A fatal ASSERT here only returns from Spiele, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop the whole test.
    void Spiele(const std::vector<Sprungwahl>& spruenge) {
        for (const Sprungwahl& z : spruenge) ASSERT_NE(KlickeSprung(s, uhr, z).art, Klickart::Nichts) << int(z.von);
    }
};

// After the undo, the jumps 10→2 and 24→10 remain. They are by different pegs, so they count as 2
// moves.
TEST(Spielverlauf, HoldsTheJumpsOnTheBoardInTheirOrder) {
    Partie p(1, 0, 1);
    p.Spiele({{10, 2}, {24, 10}, {15, 17}});
    ASSERT_EQ(Spielverlauf(p.s).size(), 3u);
    EXPECT_EQ(Spielverlauf(p.s)[0].Von, 10);
    EXPECT_EQ(Spielverlauf(p.s)[2].Nach, 17);
    Zurueck(p.s, p.uhr);
    EXPECT_EQ(Spielverlauf(p.s).size(), 2u) << "a jump taken back is not part of it";
    EXPECT_EQ(Zugzahl(Spielverlauf(p.s)), 2);
}

// Everything a player can see or reach of a game: the board, the counts,
// the mode, the seconds, and what undo and redo do from here, step by step.
void ErwarteGleich(Spielstand a, Spielstand b) {
    // Both states are taken by value, so the undo and redo steps below change only copies.
    ASSERT_EQ(a.Brett, b.Brett);
    EXPECT_EQ(a.Gewaehlt, b.Gewaehlt);
    EXPECT_EQ(a.Reststeine, b.Reststeine);
    EXPECT_EQ(a.Gestartet, b.Gestartet);
    EXPECT_EQ(a.Spielform, b.Spielform);
    EXPECT_EQ(a.Zufallsstart, b.Zufallsstart);
    EXPECT_EQ(a.Aufgabenmodus, b.Aufgabenmodus);
    EXPECT_EQ(a.Aufgabe, b.Aufgabe);
    EXPECT_EQ(a.Sekunden, b.Sekunden);
    EXPECT_EQ(a.Wiederholbar, b.Wiederholbar);
    TestUhr ua, ub;
    const Spielstand anfangA = a, anfangB = b;
    // All the way back, then all the way forward again.
    for (int i = 0; i < 50 && Zurueck(a, ua); ++i) {
        ASSERT_TRUE(Zurueck(b, ub)) << "undo " << i + 1;
        ASSERT_EQ(a.Brett, b.Brett) << "after undo " << i + 1;
    }
    EXPECT_FALSE(Zurueck(b, ub));
    for (int i = 0; i < 50; ++i) {
        const Klickfolge fa = Wiederhole(a, ua), fb = Wiederhole(b, ub);
        ASSERT_EQ(fa.art, fb.art) << "redo " << i + 1;
        ASSERT_EQ(a.Brett, b.Brett) << "after redo " << i + 1;
        if (fa.art == Klickart::Nichts) break;
    }
    // From the starting point, redo alone.
    a = anfangA;
    b = anfangB;
    for (int i = 0; i < 50; ++i) {
        const Klickfolge fa = Wiederhole(a, ua), fb = Wiederhole(b, ub);
        ASSERT_EQ(fa.art, fb.art) << "redo from the start " << i + 1;
        ASSERT_EQ(a.Brett, b.Brett);
        if (fa.art == Klickart::Nichts) break;
    }
}

// Each case builds a position from a first hole, jumps, undos and a final selection, and sets 95
// seconds. It then describes the game and rebuilds it with SpielAus. The rebuilt game must match
// the original field by field and through every undo and redo, and it must describe itself the
// same way again.
TEST(Spielbeschreibung, GamesComeBackExactly) {
    struct Fall {
        const char* was;
        int L, zufallsstart, aufgabe;
        int erstesLoch;  // free start
        std::vector<Sprungwahl> spruenge;
        int zurueck;
        std::uint8_t waehle;  // a peg selected at the end
    };
    const Fall faelle[] = {
        {"free start, first hole only", 1, 0, 0, 17, {}, 0, 0},
        {"free start, three jumps", 1, 0, 0, 17, {{5, 17}, {12, 10}, {3, 11}}, 0, 0},
        {"free start, two of four taken back", 1, 0, 0, 17, {{5, 17}, {12, 10}, {3, 11}, {10, 12}}, 2, 0},
        {"free start, a peg selected", 1, 0, 0, 17, {{5, 17}, {12, 10}}, 0, 4},
        {"random start on layout 3", 3, 1, 0, 0, {}, 0, 0},
        {"task, all taken back", 1, 0, 1, 0, {{10, 2}, {24, 10}, {15, 17}}, 3, 0},
        {"task, runs of one peg, one taken back", 1, 0, 1, 0, {{10, 2}, {24, 10}, {15, 17}, {17, 5}}, 1, 19},
        {"task on layout 4", 4, 1, 3, 0, {}, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Partie p(f.L, f.zufallsstart, f.aufgabe);
        if (f.erstesLoch != 0) FeldKlick(p.s, p.uhr, static_cast<std::uint8_t>(f.erstesLoch));
        ASSERT_NO_FATAL_FAILURE(p.Spiele(f.spruenge));
        for (int i = 0; i < f.zurueck; ++i) ASSERT_TRUE(Zurueck(p.s, p.uhr));
        if (f.waehle != 0) {
            ASSERT_EQ(FeldKlick(p.s, p.uhr, f.waehle).art, Klickart::Auswahl);
        }
        p.s.Sekunden = 95;

        const Spielbeschreibung b = Beschreibe(p.s);
        EXPECT_EQ(b.zurueckgenommen, f.zurueck);
        const std::optional<Spielstand> wieder = SpielAus(b);
        ASSERT_TRUE(wieder.has_value());
        ErwarteGleich(p.s, *wieder);
        EXPECT_EQ(Beschreibe(*wieder), b);
        EXPECT_EQ(wieder->UhrGestartet, 0) << "the clock waits for the next move";
    }
}

// The good description comes from three jumps with one undone. Each verdorben call changes one
// field of a copy and expects SpielAus to refuse it.
TEST(Spielbeschreibung, WhatTheRulesCannotReachIsRefused) {
    Partie p(1, 0, 0);
    FeldKlick(p.s, p.uhr, 17);
    p.Spiele({{5, 17}, {12, 10}, {3, 11}});
    Zurueck(p.s, p.uhr);
    const Spielbeschreibung gut = Beschreibe(p.s);
    ASSERT_TRUE(SpielAus(gut).has_value());

    const auto verdorben = [&](auto aendere) {
        Spielbeschreibung b = gut;
        aendere(b);
        return !SpielAus(b).has_value();
    };
    EXPECT_TRUE(verdorben([](Spielbeschreibung& b) { b.spielform = 5; }));
    EXPECT_TRUE(verdorben([](Spielbeschreibung& b) { b.aufgabe = 0; }));
    EXPECT_TRUE(verdorben([](Spielbeschreibung& b) { b.brett[1] = 2; }));
    EXPECT_TRUE(verdorben([](Spielbeschreibung& b) { b.brett[1] = 0; })) << "a peg missing from the history";
    // Cell 12 is empty at this point: the jump 12 over 11 into 10 was kept.
    EXPECT_TRUE(verdorben([](Spielbeschreibung& b) { b.gewaehlt = 12; })) << "the selected cell is empty";
    // Layout 1 has 33 holes, so cell 34 lies outside the board.
    EXPECT_TRUE(verdorben([](Spielbeschreibung& b) { b.gewaehlt = 34; }));
    EXPECT_TRUE(verdorben([](Spielbeschreibung& b) { b.zuege[0] = {5, 10, 16}; })) << "no jump of the layout";
    // Swapping the first two jumps fails because 12 into 10 needs cell 10 empty. Only the earlier
    // jump 5 over 10 into 17 empties it.
    EXPECT_TRUE(verdorben([](Spielbeschreibung& b) { std::swap(b.zuege[0], b.zuege[1]); }));
    // Only three jumps are recorded, so four cannot have been taken back.
    EXPECT_TRUE(verdorben([](Spielbeschreibung& b) { b.zurueckgenommen = 4; }));
    EXPECT_TRUE(verdorben([](Spielbeschreibung& b) { b.zurueckgenommen = -1; }));
    EXPECT_TRUE(verdorben([](Spielbeschreibung& b) { b.zuege.push_back({32, 31, 30}); }))
        << "a jump to replay that the board does not allow";
    EXPECT_TRUE(verdorben([](Spielbeschreibung& b) { b.aufgabenmodus = 1; })) << "not the task's start";
    EXPECT_TRUE(verdorben([](Spielbeschreibung& b) { b.gestartet = 0; }));
    EXPECT_TRUE(verdorben([](Spielbeschreibung& b) { b.brett[1] = 0, b.brett[2] = 0, b.zuege.clear(), b.zurueckgenommen = 0; }))
        << "a free game's start has exactly one hole";
}

// The rebuilt game comes from a free game after two jumps, with peg 3 selected and 40 seconds.
// laeuftNach gives each action a fresh copy and a clock that starts off, and reports whether the
// clock runs afterwards.
TEST(Spielbeschreibung, TheClockOfAGameBroughtBackWaitsForTheNextMove) {
    Partie p(1, 0, 0);
    FeldKlick(p.s, p.uhr, 17);
    p.Spiele({{5, 17}, {12, 10}});
    FeldKlick(p.s, p.uhr, 3);
    p.s.Sekunden = 40;
    const Spielbeschreibung b = Beschreibe(p.s);

    // A click that changes nothing leaves it stopped; one that moves the
    // selection starts it, as do a jump, dropping the selection, undo and redo.
    const auto laeuftNach = [&](auto handlung) {
        Spielstand s = *SpielAus(b);
        TestUhr uhr;
        handlung(s, uhr);
        return uhr.an;
    };
    EXPECT_FALSE(laeuftNach([](Spielstand& s, TestUhr& uhr) { FeldKlick(s, uhr, 0); }));
    EXPECT_FALSE(laeuftNach([](Spielstand& s, TestUhr& uhr) { FeldKlick(s, uhr, 12); })) << "no legal target";
    EXPECT_TRUE(laeuftNach([](Spielstand& s, TestUhr& uhr) { FeldKlick(s, uhr, 4); }));
    EXPECT_TRUE(laeuftNach([](Spielstand& s, TestUhr& uhr) { FeldKlick(s, uhr, 3); }));
    EXPECT_TRUE(laeuftNach([](Spielstand& s, TestUhr& uhr) { FeldKlick(s, uhr, 11); }));
    EXPECT_TRUE(laeuftNach([](Spielstand& s, TestUhr& uhr) { Zurueck(s, uhr); }));
    Spielstand s = *SpielAus(b);
    TestUhr uhr;
    // Undo has already started the clock, so it is stopped and UhrGestartet is cleared to see redo
    // start it again. The 40 seconds survive both the undo and the redo.
    Zurueck(s, uhr);
    uhr.an = false;
    s.UhrGestartet = 0;
    Wiederhole(s, uhr);
    EXPECT_TRUE(uhr.an) << "redo";
    EXPECT_EQ(s.Sekunden, 40u);
}

}  // namespace
}  // namespace pernola
