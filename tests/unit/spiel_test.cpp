/*
 * Exercises the game rules through a fixture that holds one Spielstand, a TestUhr whose flag shows
 * whether the clock runs, and a Zufallsgenerator with a fixed seed. Each test starts a game with
 * Neu (layout, start mode, task) and drives it only through clicks, undo (Zurueck) and redo
 * (Wiederhole). It then checks the board cells, Reststeine, the Zuege history, the selection
 * Gewaehlt, the redo count Wiederholbar and the clock. In a free start the first click on a peg
 * empties the first hole, so most tests click 17 on layout 1 before any jump.
 */
#include "spiel.h"

#include <gtest/gtest.h>

#include <set>

#include "aufgaben.h"
#include "spieltest_hilfe.h"

namespace pernola {
namespace {

using test::KlickeSprung;
using test::LegaleSpruenge;
using test::Suche;
using test::Sprungwahl;
using test::TestUhr;
using test::ZaehleSteine;

// gtest builds a new fixture for every TEST_F, so no state carries over between tests. The fixed
// seed 42 means a given sequence of random starts repeats from run to run.
class SpielTest : public ::testing::Test {
protected:
    Spielstand s;
    TestUhr uhr;
    Zufallsgenerator zufall{42};

    // With zufallsstart 0 and aufgabe 0 the game is a free start, and the player's first click
    // removes a peg. A nonzero zufallsstart removes one peg at random. An aufgabe from 1 to 10
    // sets up that task's position.
    void Neu(int L, int zufallsstart = 0, int aufgabe = 0) {
        test::StarteSpiel(s, uhr, zufall, L, zufallsstart, aufgabe);
    }
    // Cell 0 is a click on no hole, and it yields Klickart::Nichts.
    Klickfolge Klick(int c) { return FeldKlick(s, uhr, static_cast<std::uint8_t>(c)); }
};

// Stale values are planted first: a running clock, seconds, a redo count, a history entry and a
// selection. Each check below then proves that the new game clears that value.
TEST_F(SpielTest, NewGameInEachStartModeAndLayout) {
    for (int L = 1; L <= 4; ++L) {
        // Lochzahl is indexed from 0, so layout L reads entry L - 1. For layout 1 that entry is
        // 33, as the random-start test assumes.
        const int n = Lochzahl[L - 1];
        uhr.an = true;
        s.UhrGestartet = 1;
        s.Sekunden = 61;
        s.Wiederholbar = 2;
        s.Zuege[5] = {1, 2, 3};
        s.Gewaehlt = 7;

        Neu(L);
        EXPECT_EQ(s.Brett[0], 100);
        // All 49 cells become 1, including cells past the layout's own hole count.
        for (int i = 1; i <= 49; ++i) EXPECT_EQ(s.Brett[i], 1) << i;
        EXPECT_EQ(s.Zuege[5].Von, 0);
        EXPECT_EQ(s.Reststeine, n);
        EXPECT_EQ(s.Gestartet, 0);
        EXPECT_EQ(s.Gewaehlt, 0);
        EXPECT_FALSE(uhr.an);
        EXPECT_EQ(s.UhrGestartet, 0);
        EXPECT_EQ(s.Sekunden, 0u);
        EXPECT_EQ(s.Wiederholbar, 0);

        // A random start removes one peg and marks the game as begun, so no first-removal click
        // follows.
        Neu(L, 1);
        EXPECT_EQ(s.Reststeine, n - 1);
        EXPECT_EQ(ZaehleSteine(s), n - 1);
        EXPECT_EQ(s.Gestartet, 1);
        EXPECT_EQ(s.Brett[0], 100);
    }
}

// The loop runs 2000 random starts on layout 1 and collects every cell left empty. With a uniform
// draw, the chance of missing a given cell is (32/33)^2000, about e^-61, so a gap points to a
// biased draw.
TEST_F(SpielTest, RandomStartDrawsEveryCell) {
    std::set<int> gezogen;
    for (int i = 0; i < 2000; ++i) {
        Neu(1, 1);
        for (int c = 1; c <= 33; ++c)
            if (s.Brett[c] == 0) gezogen.insert(c);
    }
    EXPECT_EQ(gezogen.size(), 33u);
}

TEST_F(SpielTest, FirstRemovalStartsTheClockAndMissesChangeNothing) {
    Neu(1);
    EXPECT_EQ(Klick(0).art, Klickart::Nichts);
    EXPECT_EQ(s.Gestartet, 0);
    EXPECT_EQ(s.Brett[0], 100);
    EXPECT_FALSE(uhr.an);

    // In a free start the first click on a peg removes it, taking layout 1 from 33 to 32 pegs. It
    // leaves nothing selected and starts the clock.
    EXPECT_EQ(Klick(12).art, Klickart::ErsteEntnahme);
    EXPECT_EQ(s.Brett[12], 0);
    EXPECT_EQ(s.Reststeine, 32);
    EXPECT_EQ(s.Gewaehlt, 0);
    EXPECT_TRUE(uhr.an);
    EXPECT_EQ(s.UhrGestartet, 1);
}

// Random and task games have begun before any click. Clicking an empty hole does nothing and
// leaves the clock off. Selecting a peg marks its cell with 2, records it in Gewaehlt and starts
// the clock.
TEST_F(SpielTest, RandomAndTaskGamesStartTheClockAtTheFirstSelection) {
    for (int aufgabe : {0, 1}) {
        Neu(1, 1, aufgabe);
        int leer = 1;
        while (s.Brett[leer] != 0) ++leer;
        EXPECT_EQ(Klick(leer).art, Klickart::Nichts);
        EXPECT_FALSE(uhr.an);
        int stein = 1;
        while (s.Brett[stein] != 1) ++stein;
        EXPECT_EQ(Klick(stein).art, Klickart::Auswahl);
        EXPECT_TRUE(uhr.an);
        EXPECT_EQ(s.UhrGestartet, 1);
        EXPECT_EQ(s.Brett[stein], 2);
        EXPECT_EQ(s.Gewaehlt, stein);
    }
}

// 5 is selected first. Clicking another peg, 9, moves the selection, so 5 goes back to 1 and 9
// becomes 2. Clicking a cell that is no jump target keeps the selection, and clicking the selected
// peg again drops it.
TEST_F(SpielTest, SelectionMovesDropsAndSurvivesIllegalTargets) {
    Neu(1);
    Klick(17);  // layout 1, centre emptied
    EXPECT_EQ(Klick(5).art, Klickart::Auswahl);
    EXPECT_EQ(Klick(9).art, Klickart::AuswahlVerschoben);
    EXPECT_EQ(s.Brett[5], 1);
    EXPECT_EQ(s.Brett[9], 2);
    EXPECT_EQ(s.Gewaehlt, 9);
    EXPECT_EQ(Klick(17).art, Klickart::Nichts) << "17 is not two steps from 9";
    EXPECT_EQ(s.Gewaehlt, 9);
    EXPECT_EQ(Klick(9).art, Klickart::AuswahlAufgehoben);
    EXPECT_EQ(s.Brett[9], 1);
    EXPECT_EQ(s.Gewaehlt, 0);

    // A straight target two steps away whose middle is empty is no jump.
    Klick(29);
    ASSERT_EQ(Klick(17).art, Klickart::Sprung);  // 29 over 24 into 17
    Klick(17);
    // 29 is two straight steps from 17, but the jump just made emptied the middle cell 24, so the
    // click is refused and the selection stays on 17.
    EXPECT_EQ(Klick(29).art, Klickart::Nichts);
    EXPECT_EQ(s.Gewaehlt, 17);
    EXPECT_EQ(s.Brett[29], 0);
}

TEST_F(SpielTest, JumpIsRecordedAtReststeineAndSoundsBeforeTheBoardChanges) {
    Neu(1);
    Klick(17);
    int toene = 0;
    // The sound callback runs once with form 1, while 5 is still selected and 17 is still empty.
    // The lambda therefore proves that the sound comes before the board changes.
    auto ton = [&](std::uint8_t form) {
        ++toene;
        EXPECT_EQ(form, 1);
        EXPECT_EQ(s.Brett[5], 2) << "the board must not have changed yet";
        EXPECT_EQ(s.Brett[17], 0);
    };
    Klick(5);
    const Klickfolge f = FeldKlick(s, uhr, 17, ton);
    EXPECT_EQ(f.art, Klickart::Sprung);
    EXPECT_EQ(f.ende, Spielende::Keins);
    EXPECT_EQ(toene, 1);
    // The jump empties both the source and the middle cell. It puts a plain peg (1) on the target
    // and clears the selection.
    EXPECT_EQ(s.Brett[5], 0);
    EXPECT_EQ(s.Brett[10], 0);
    EXPECT_EQ(s.Brett[17], 1);
    EXPECT_EQ(s.Gewaehlt, 0);
    EXPECT_EQ(s.Reststeine, 31);
    // The jump is stored at the peg count before it, 32, and Reststeine drops to 31. Zuege[31]
    // stays empty until the next jump.
    EXPECT_EQ(s.Zuege[32].Von, 5);
    EXPECT_EQ(s.Zuege[32].Ueber, 10);
    EXPECT_EQ(s.Zuege[32].Nach, 17);
    EXPECT_EQ(s.Zuege[31].Von, 0);
}

// For every layout the test empties the centre cell n / 2 + 1 (17 of 33 on layout 1). It then
// takes the last legal jump in scan order until the game reports an end. It checks the peg count,
// the history slot r and cell 0 after every jump.
TEST_F(SpielTest, FreeGamesPlayedToTheirEnd) {
    for (int L = 1; L <= 4; ++L) {
        Neu(L);
        const int n = Lochzahl[L - 1];
        Klick(n / 2 + 1);  // the centre cell of every layout
        Klickfolge f;
        while (f.ende == Spielende::Keins) {
            const auto spruenge = LegaleSpruenge(s);
            ASSERT_FALSE(spruenge.empty());
            const int r = s.Reststeine;
            const Sprungwahl z = spruenge.back();
            f = KlickeSprung(s, uhr, z);
            ASSERT_EQ(f.art, Klickart::Sprung);
            EXPECT_EQ(s.Reststeine, r - 1);
            EXPECT_EQ(ZaehleSteine(s), s.Reststeine);
            EXPECT_EQ(s.Zuege[r].Von, z.von);
            EXPECT_EQ(s.Zuege[r].Nach, z.nach);
            EXPECT_EQ(s.Brett[0], 100);
        }
        // A jump needs at least two pegs, so the lowest history slot ever written is 2, and slots
        // 1 and 0 stay empty. The end stops the clock but leaves UhrGestartet at 1.
        EXPECT_EQ(f.ende, Spielende::FreiesSpiel);
        EXPECT_FALSE(SprungMoeglich(s));
        EXPECT_TRUE(LegaleSpruenge(s).empty());
        EXPECT_FALSE(uhr.an);
        EXPECT_EQ(s.UhrGestartet, 1);
        EXPECT_GE(s.Reststeine, 1);
        EXPECT_EQ(s.Zuege[1].Von, 0);
        EXPECT_EQ(s.Zuege[0].Von, 0);
        EXPECT_EQ(s.Gestartet, 1);

        // A click after the end only selects; it never ends the game again.
        int stein = 1;
        while (s.Brett[stein] != 1) ++stein;
        // After the end a peg can still be selected, and the clock stays off.
        EXPECT_EQ(Klick(stein).art, Klickart::Auswahl);
        EXPECT_FALSE(uhr.an);
    }
}

// Task 1 on layout 1 starts with 9 pegs. Suche works on the copy probe and finds a jump path that
// ends with one peg (geloest) or with two or more. Replaying that path by clicks must report the
// matching Spielende.
TEST_F(SpielTest, TaskEndsSolvedOrNotSolved) {
    for (bool geloest : {true, false}) {
        Neu(1, 0, 1);
        EXPECT_EQ(s.Reststeine, 9);
        Spielstand probe = s;
        std::vector<Sprungwahl> weg;
        ASSERT_TRUE(Suche(probe, weg, geloest));

        Klickfolge f;
        for (const Sprungwahl& z : weg) f = KlickeSprung(s, uhr, z);
        EXPECT_EQ(f.ende, geloest ? Spielende::AufgabeGeloest : Spielende::AufgabeNichtGeloest);
        EXPECT_FALSE(uhr.an);
        EXPECT_EQ(s.Zuege[9].Von, weg.front().von) << "a task's first jump lies at its peg count";
    }
}

// Undo stops at the position left by the first removal (32 pegs), not at the full board. The clock
// is switched off by hand so the test can see that undo switches it back on.
TEST_F(SpielTest, UndoGoesBackToTheStartAndNoFurther) {
    Neu(1);
    Klick(17);
    const Spielstand start = s;
    const Sprungwahl zuege[] = {{5, 17}, {12, 10}, {3, 11}};
    for (auto z : zuege) ASSERT_EQ(KlickeSprung(s, uhr, z).art, Klickart::Sprung);
    EXPECT_EQ(s.Reststeine, 29);
    uhr.an = false;

    // Three undos take back the three jumps. The fourth call returns false and leaves the board
    // alone.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Zurueck(s, uhr));
    EXPECT_EQ(s.Reststeine, 32);
    EXPECT_EQ(s.Brett, start.Brett);
    EXPECT_TRUE(uhr.an);
    EXPECT_FALSE(Zurueck(s, uhr));
    EXPECT_EQ(s.Brett, start.Brett);
    EXPECT_EQ(s.Reststeine, 32);
}

// One undo drops the selection and reverts the jump together, so cell 17, which was selected, ends
// empty.
TEST_F(SpielTest, UndoDropsTheSelectionBeforeRevertingTheJump) {
    Neu(1);
    Klick(17);
    KlickeSprung(s, uhr, {5, 17});
    Klick(17);  // select the peg that just landed
    ASSERT_EQ(s.Gewaehlt, 17);
    EXPECT_TRUE(Zurueck(s, uhr));
    EXPECT_EQ(s.Brett[17], 0);
    EXPECT_EQ(s.Brett[5], 1);
    EXPECT_EQ(s.Brett[10], 1);
    EXPECT_EQ(s.Gewaehlt, 0);

    // Nothing left to take back: the selection stays.
    Klick(5);
    // With nothing to take back, undo returns false and keeps the peg on 5 selected (value 2).
    EXPECT_FALSE(Zurueck(s, uhr));
    EXPECT_EQ(s.Gewaehlt, 5);
    EXPECT_EQ(s.Brett[5], 2);
}

// Before any move, undo on layout 2 (free start, then task 3) returns false and changes nothing.
// It still switches the clock on, but leaves UhrGestartet at 0.
TEST_F(SpielTest, UndoBeforeTheGameBeganOnlyStartsTheClock) {
    for (int aufgabe : {0, 3}) {
        Neu(2, 0, aufgabe);
        const Spielstand vorher = s;
        EXPECT_FALSE(Zurueck(s, uhr));
        EXPECT_EQ(s.Brett, vorher.Brett);
        EXPECT_EQ(s.Reststeine, vorher.Reststeine);
        EXPECT_TRUE(uhr.an);
        EXPECT_EQ(s.UhrGestartet, 0) << "undo leaves the clock's start to the first selection";
    }
    // After the loop the game is task 3 on layout 2. Its starting peg count is also the undo limit
    // Rueckgabegrenze reports.
    EXPECT_EQ(s.Reststeine, Aufgabensteine(2, 3));
    EXPECT_EQ(Rueckgabegrenze(s), Aufgabensteine(2, 3));
}

// A solved task leaves the clock off. One undo reopens the game and restarts the clock, and
// replaying the last jump of the path solves it again.
TEST_F(SpielTest, UndoAfterTheEndReopensTheGame) {
    Neu(1, 0, 1);
    Spielstand probe = s;
    std::vector<Sprungwahl> weg;
    ASSERT_TRUE(Suche(probe, weg, true));
    for (const Sprungwahl& z : weg) KlickeSprung(s, uhr, z);
    ASSERT_FALSE(uhr.an);

    EXPECT_TRUE(Zurueck(s, uhr));
    EXPECT_TRUE(uhr.an);
    EXPECT_TRUE(SprungMoeglich(s));
    EXPECT_EQ(KlickeSprung(s, uhr, weg.back()).ende, Spielende::AufgabeGeloest);
}

// Layout 3, task 4: a jump and its undo leave one jump to redo. Then 12 seconds are set and a peg
// is selected, so the reset has every kind of state to clear or keep.
TEST_F(SpielTest, ResettingTheBoardKeepsCountsModeAndClock) {
    Neu(3, 0, 4);
    KlickeSprung(s, uhr, LegaleSpruenge(s).front());
    Zurueck(s, uhr);
    s.Sekunden = 12;
    Klick(LegaleSpruenge(s).front().von);
    const Spielstand vorher = s;

    // The reset refills cells 1 to 49 with Stein and cell 0 with Waechter. It empties the history
    // and zeroes the seconds and the redo count. It keeps the counts, the selection, the mode, the
    // task and the running clock.
    SetzeBrettZurueck(s);
    for (int i = 1; i <= 49; ++i) EXPECT_EQ(s.Brett[i], Stein) << i;
    EXPECT_EQ(s.Brett[0], Waechter);
    for (int i = 0; i <= 49; ++i) EXPECT_EQ(s.Zuege[i].Von, 0) << i;
    EXPECT_EQ(s.Sekunden, 0u);
    EXPECT_EQ(s.Wiederholbar, 0);
    EXPECT_EQ(Wiederhole(s, uhr).art, Klickart::Nichts);
    EXPECT_EQ(s.Reststeine, vorher.Reststeine);
    EXPECT_EQ(s.Gewaehlt, vorher.Gewaehlt);
    EXPECT_EQ(s.Gestartet, vorher.Gestartet);
    EXPECT_EQ(s.UhrGestartet, vorher.UhrGestartet);
    EXPECT_EQ(s.Aufgabenmodus, 1);
    EXPECT_EQ(s.Aufgabe, 4);
    EXPECT_TRUE(uhr.an);
}

// A free game on layout 1 with five jumps, taken back k at a time and
// replayed: redo restores every position exactly, in order, with one move
// sound per jump.
TEST_F(SpielTest, RedoReplaysTheUndoneJumpsInOrder) {
    // These five jumps take layout 1 from 32 pegs to 27. Each round undoes k of them, for k from 1
    // to 5, and replays them.
    const Sprungwahl zuege[] = {{5, 17}, {12, 10}, {3, 11}, {10, 12}, {13, 11}};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        Neu(1);
        Klick(17);
        // stellungen[j] is the position after j jumps, so k undos must land on stellungen[5 - k].
        // The redo loop counts i down from k and expects stellungen[6 - i]. For k = 2 it expects
        // [4] and then [5].
        std::vector<Spielstand> stellungen{s};
        for (auto z : zuege) {
            ASSERT_EQ(KlickeSprung(s, uhr, z).art, Klickart::Sprung);
            stellungen.push_back(s);
        }
        for (int i = 0; i < k; ++i) ASSERT_TRUE(Zurueck(s, uhr));
        EXPECT_EQ(s.Wiederholbar, k);
        EXPECT_EQ(s.Brett, stellungen[5 - k].Brett);

        std::vector<int> toene;
        for (int i = k; i > 0; --i) {
            const Klickfolge f = Wiederhole(s, uhr, [&](std::uint8_t L) { toene.push_back(L); });
            EXPECT_EQ(f.art, Klickart::Sprung);
            EXPECT_EQ(f.ende, Spielende::Keins);
            const Spielstand& erwartet = stellungen[6 - i];
            EXPECT_EQ(s.Brett, erwartet.Brett);
            EXPECT_EQ(s.Reststeine, erwartet.Reststeine);
            EXPECT_EQ(s.Gewaehlt, 0);
        }
        EXPECT_EQ(toene, std::vector<int>(static_cast<std::size_t>(k), 1));
        // The replayed jumps sit in the same history slots as the originals: 32, 31, 30, 29 and
        // 28.
        for (int r = 28; r <= 32; ++r) {
            EXPECT_EQ(s.Zuege[r].Von, stellungen[5].Zuege[r].Von) << r;
            EXPECT_EQ(s.Zuege[r].Nach, stellungen[5].Zuege[r].Nach) << r;
        }
        EXPECT_EQ(s.Wiederholbar, 0);
        // Once nothing is left to replay, the sound callback is not called.
        EXPECT_EQ(Wiederhole(s, uhr, [&](std::uint8_t) { toene.push_back(0); }).art, Klickart::Nichts);
        EXPECT_EQ(toene.size(), static_cast<std::size_t>(k)) << "nothing left to replay, no sound";
    }
}

// Two jumps followed by two undos leave two jumps to redo.
TEST_F(SpielTest, ANewJumpOrANewGameLeavesNothingToRedo) {
    Neu(1);
    Klick(17);
    KlickeSprung(s, uhr, {5, 17});
    KlickeSprung(s, uhr, {12, 10});
    Zurueck(s, uhr);
    Zurueck(s, uhr);
    ASSERT_EQ(s.Wiederholbar, 2);

    // Selecting and dropping pegs keeps what can be replayed.
    Klick(29);
    Klick(29);
    Klick(5);
    EXPECT_EQ(s.Wiederholbar, 2);
    // A jump that is not the undone one clears it.
    ASSERT_EQ(KlickeSprung(s, uhr, {29, 17}).art, Klickart::Sprung);
    EXPECT_EQ(s.Wiederholbar, 0);
    const Spielstand nachDemSprung = s;
    EXPECT_EQ(Wiederhole(s, uhr).art, Klickart::Nichts);
    EXPECT_EQ(s.Brett, nachDemSprung.Brett);

    Zurueck(s, uhr);
    ASSERT_EQ(s.Wiederholbar, 1);
    // After one undo a jump is replayable again, and a new game drops it.
    Neu(1);
    EXPECT_EQ(Wiederhole(s, uhr).art, Klickart::Nichts);
    EXPECT_EQ(ZaehleSteine(s), 33);
}

TEST_F(SpielTest, RedoDropsASelectionFirst) {
    Neu(1);
    Klick(17);
    KlickeSprung(s, uhr, {5, 17});
    Zurueck(s, uhr);
    // Cell 10 is the middle of the undone jump 5 over 10 into 17. Redo first drops this selection,
    // then replays the jump, leaving 5 and 10 empty and a peg on 17.
    Klick(10);  // the peg that the jump takes
    ASSERT_EQ(s.Brett[10], Gewaehlter);
    EXPECT_EQ(Wiederhole(s, uhr).art, Klickart::Sprung);
    EXPECT_EQ(s.Gewaehlt, 0);
    EXPECT_EQ(s.Brett[5], Leer);
    EXPECT_EQ(s.Brett[10], Leer);
    EXPECT_EQ(s.Brett[17], Stein);
    EXPECT_EQ(ZaehleSteine(s), s.Reststeine);
}

// The cases are task 1 solved, task 1 not solved, and a free game on layout 4 played to its end.
// After two undos, the first redo keeps the game open with the clock running. The second redo
// reproduces the original end, board and count.
TEST_F(SpielTest, RedoOfTheLastJumpEndsTheGameAgain) {
    struct Fall {
        int aufgabe;
        bool geloest;
        Spielende ende;
    };
    const Fall faelle[] = {{1, true, Spielende::AufgabeGeloest},
                           {1, false, Spielende::AufgabeNichtGeloest},
                           {0, false, Spielende::FreiesSpiel}};
    for (const Fall& f : faelle) {
        if (f.aufgabe == 0) {
            // A random start has already begun, so the free game needs no first-removal click.
            Neu(4, 1);
        } else {
            Neu(1, 0, f.aufgabe);
        }
        std::vector<Sprungwahl> weg;
        if (f.aufgabe == 0) {
            // Any game to its end will do.
            while (!LegaleSpruenge(s).empty()) KlickeSprung(s, uhr, LegaleSpruenge(s).back());
        } else {
            Spielstand probe = s;
            ASSERT_TRUE(Suche(probe, weg, f.geloest));
            // The path must have at least two jumps, so that both undos below take back a jump of
            // the task.
            ASSERT_GE(weg.size(), 2u);
            for (const Sprungwahl& z : weg) KlickeSprung(s, uhr, z);
        }
        const Spielstand amEnde = s;
        ASSERT_FALSE(uhr.an);
        Zurueck(s, uhr);
        Zurueck(s, uhr);
        ASSERT_TRUE(uhr.an);
        EXPECT_EQ(Wiederhole(s, uhr).ende, Spielende::Keins);
        EXPECT_TRUE(uhr.an);
        EXPECT_EQ(Wiederhole(s, uhr).ende, f.ende);
        EXPECT_FALSE(uhr.an) << "the end stops the clock";
        EXPECT_EQ(s.Brett, amEnde.Brett);
        EXPECT_EQ(s.Reststeine, amEnde.Reststeine);
    }
}

}  // namespace
}  // namespace pernola
