#include "loeser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "aufgaben.h"
#include "bitbrett.h"
#include "klassik.h"
#include "spiel.h"
#include "spieltest_hilfe.h"

namespace pernola {
namespace {

using test::TestUhr;

Bitbrett Aus(int L, std::initializer_list<int> zellen) {
    Bitbrett b = 0;
    for (const int c : zellen) b |= Bit(Bitlayouts[L - 1].bitVon[c]);
    return b;
}

Bitbrett Voll(int L, int leeresLoch) { return Bitlayouts[L - 1].maske & ~Aus(L, {leeresLoch}); }

Spielstand Spiel(int L, Bitbrett steine) {
    Spielstand s;
    s.Spielform = static_cast<std::uint8_t>(L);
    s.Gestartet = 1;
    s.Brett.fill(Stein);
    s.Brett[0] = Waechter;
    for (int c = 1; c <= Lochzahl[L - 1]; ++c) s.Brett[c] = (steine >> Bitlayouts[L - 1].bitVon[c] & 1) ? Stein : Leer;
    s.Reststeine = static_cast<std::uint8_t>(std::popcount(steine));
    return s;
}

// Random positions reached by random legal play from full boards with one hole.
std::vector<Bitbrett> Zufallsstellungen(int L, int anzahl, std::uint32_t saat) {
    std::mt19937 zufall(saat);
    std::vector<Bitbrett> liste;
    while (static_cast<int>(liste.size()) < anzahl) {
        Spielstand s = Spiel(L, Voll(L, std::uniform_int_distribution<int>(1, Lochzahl[L - 1])(zufall)));
        const int tiefe = std::uniform_int_distribution<int>(0, Lochzahl[L - 1] - 3)(zufall);
        TestUhr uhr;
        for (int i = 0; i < tiefe; ++i) {
            const auto spruenge = test::LegaleSpruenge(s);
            if (spruenge.empty()) break;
            test::KlickeSprung(s, uhr, spruenge[std::uniform_int_distribution<std::size_t>(0, spruenge.size() - 1)(zufall)]);
        }
        liste.push_back(AlsBitbrett(L, s.Brett));
    }
    return liste;
}

// A task game set up as the window sets it up.
Spielstand Aufgabenspiel(int L, int t, TestUhr& uhr) {
    Spielstand s;
    s.Spielform = static_cast<std::uint8_t>(L);
    s.Aufgabe = static_cast<std::uint8_t>(t);
    s.Aufgabenmodus = 1;
    Zufallsgenerator zufall(1);
    NeuesSpiel(s, uhr, zufall);
    return s;
}

TEST(Bitbrett, CellsAndBitsFollowTheLayoutTables) {
    for (int L = 1; L <= 4; ++L) {
        const Bitlayout& b = Bitlayouts[L - 1];
        EXPECT_EQ(std::popcount(b.maske), Lochzahl[L - 1]);
        for (int c = 1; c <= Lochzahl[L - 1]; ++c) {
            const Rasterplatz p = PlatzVon(L, c);
            EXPECT_EQ(b.bitVon[c], p.zeile * 8 + p.spalte);
            EXPECT_EQ(b.zelleVon[b.bitVon[c]], c);
        }
    }
}

// The bit-shift move generator must find exactly the jumps of the game's tables.
TEST(Bitbrett, JumpsAreThoseOfTheJumpTables) {
    for (int L = 1; L <= 4; ++L)
        for (const Bitbrett steine : Zufallsstellungen(L, 60, 7u + static_cast<std::uint32_t>(L))) {
            const Spielstand s = Spiel(L, steine);
            std::set<std::tuple<int, int, int>> erwartet, gefunden;
            for (const auto& z : test::LegaleSpruenge(s))
                for (int k = 1; k <= 4; ++k)
                    if (Sprungziel(L, z.von, k) == z.nach) erwartet.insert({z.von, Sprungmitte(L, z.von, k), z.nach});
            const Bitbrett leer = Bitlayouts[L - 1].maske & ~steine;
            for (const int d : Richtungen)
                for (Bitbrett q = Springer(steine, leer, d); q != 0; q &= q - 1) {
                    const int bit = std::countr_zero(q);
                    const Zug z = ZugZwischen(L, steine, steine ^ (Bit(bit) | Bit(bit + d) | Bit(bit + 2 * d)));
                    gefunden.insert({z.Von, z.Ueber, z.Nach});
                }
            EXPECT_EQ(gefunden, erwartet) << "layout " << L;
            EXPECT_EQ(HatSprung(steine, Bitlayouts[L - 1].maske), SprungMoeglich(s));
        }
}

TEST(Bitbrett, EightSymmetriesMapEveryLayoutOntoItselfAndShareOneKey) {
    for (int L = 1; L <= 4; ++L) {
        const Bitbrett maske = Bitlayouts[L - 1].maske;
        for (const Bitbrett b : Bilder(maske)) EXPECT_EQ(b, maske) << "layout " << L;
        for (const Bitbrett steine : Zufallsstellungen(L, 20, 99u)) {
            const auto bilder = Bilder(steine);
            for (const Bitbrett b : bilder) {
                EXPECT_EQ(std::popcount(b), std::popcount(steine));
                EXPECT_EQ(Kanonisch(b), Kanonisch(steine));
                EXPECT_EQ(std::set<Bitbrett>(bilder.begin(), bilder.end()),
                          [&] {
                              const auto c = Bilder(b);
                              return std::set<Bitbrett>(c.begin(), c.end());
                          }());
            }
        }
    }
    // A position without symmetry has eight different images.
    const auto bilder = Bilder(Aus(4, {1, 2, 9}));
    EXPECT_EQ(std::set<Bitbrett>(bilder.begin(), bilder.end()).size(), 8u);
}

TEST(Endfelder, PositionClassGivesTheHolesWhereTheLastPegCanStand) {
    // 33 holes, centre empty: the centre is a possible final hole.
    EXPECT_TRUE(Endfelder(1, Voll(1, 17)) & Aus(1, {17}));
    // 37 holes with the centre empty, and the 28-peg diamond of layout 4
    // task 6: no hole of the board is left.
    EXPECT_EQ(Endfelder(2, Voll(2, 19)), 0u);
    EXPECT_NE(Endfelder(2, Voll(2, 1)), 0u);
    TestUhr uhr;
    EXPECT_EQ(Endfelder(4, AlsBitbrett(4, Aufgabenspiel(4, 6, uhr).Brett)), 0u);
    // A single peg lies in its own class: every third row and column from it.
    for (int c = 1; c <= 49; ++c) {
        const Bitbrett f = Endfelder(4, Aus(4, {c}));
        EXPECT_TRUE(f & Aus(4, {c}));
        for (Bitbrett r = f; r != 0; r &= r - 1) {
            const int b = std::countr_zero(r), a = Bitlayouts[3].bitVon[c];
            EXPECT_EQ((b / 8 - a / 8) % 3, 0);
            EXPECT_EQ((b % 8 - a % 8) % 3, 0);
        }
    }
}

// Plays the solver's move through the game's own click rules.
Klickfolge Spiele(Spielstand& s, TestUhr& uhr, const Zug& z) {
    FeldKlick(s, uhr, z.Von);
    return FeldKlick(s, uhr, z.Nach);
}

TEST(Loeser, EveryTaskButLayout4Task6IsSolvedAndReplaysToTheSolvedEnd) {
    Loeser loeser(std::size_t{16} << 20);
    for (int L = 1; L <= 4; ++L)
        for (int t = 1; t <= 10; ++t) {
            TestUhr uhr;
            Spielstand s = Aufgabenspiel(L, t, uhr);
            Tipp tipp = loeser.Frage(L, AlsBitbrett(L, s.Brett));
            if (L == 4 && t == 6) {
                EXPECT_EQ(tipp.urteil, Urteil::Unloesbar);
                continue;
            }
            Klickfolge k{};
            while (k.ende == Spielende::Keins) {
                ASSERT_EQ(tipp.urteil, Urteil::Loesbar) << "layout " << L << " task " << t << " at " << +s.Reststeine;
                k = Spiele(s, uhr, tipp.zug);
                ASSERT_EQ(k.art, Klickart::Sprung);
                tipp = loeser.Frage(L, AlsBitbrett(L, s.Brett));
            }
            EXPECT_EQ(k.ende, Spielende::AufgabeGeloest) << "layout " << L << " task " << t;
            EXPECT_EQ(s.Reststeine, 1);
        }
}

TEST(Loeser, Layout4Task6EndsWithTwoPegsAtBest) {
    TestUhr uhr;
    Spielstand s = Aufgabenspiel(4, 6, uhr);
    Loeser loeser(std::size_t{16} << 20);
    Tipp tipp = loeser.Frage(4, AlsBitbrett(4, s.Brett));
    ASSERT_EQ(tipp.urteil, Urteil::Unloesbar);
    EXPECT_EQ(tipp.wenigste, 2);
    EXPECT_EQ(tipp.mindestens, 2);
    // Following the moves toward the best result ends the task with two pegs.
    Klickfolge k{};
    while (k.ende == Spielende::Keins) {
        ASSERT_EQ(tipp.wenigste, 2);
        k = Spiele(s, uhr, tipp.zug);
        ASSERT_EQ(k.art, Klickart::Sprung);
        tipp = loeser.Frage(4, AlsBitbrett(4, s.Brett));
    }
    EXPECT_EQ(k.ende, Spielende::AufgabeNichtGeloest);
    EXPECT_EQ(s.Reststeine, 2);
}

TEST(Loeser, ClassicFullBoards) {
    Loeser loeser(std::size_t{16} << 20);
    const Tipp englisch = loeser.Frage(1, Voll(1, 17));
    EXPECT_EQ(englisch.urteil, Urteil::Loesbar);
    const Tipp franzoesisch = loeser.Frage(2, Voll(2, 19));
    EXPECT_EQ(franzoesisch.urteil, Urteil::Unloesbar);
    EXPECT_GE(franzoesisch.mindestens, 2);
}

TEST(Loeser, FirstHoleOfAFreeGameKeepsOnePegReachable) {
    // Layout 1 keeps its centre; on layout 2 the centre is ruled out by the
    // position class, so the nearest hole that is not takes its place.
    Loeser loeser(std::size_t{16} << 20);
    for (int L = 1; L <= 4; ++L) {
        const std::uint8_t loch = loeser.ErstesLoch(L);
        ASSERT_NE(loch, 0) << "layout " << L;
        EXPECT_EQ(loeser.Frage(L, Voll(L, loch)).urteil, Urteil::Loesbar) << "layout " << L;
        if (L == 1) {
            EXPECT_EQ(loch, 17);
        }
        if (L == 2) {
            EXPECT_NE(loch, 19);
        }
    }
    Loeser ohneBudget(std::size_t{1} << 20);
    EXPECT_EQ(ohneBudget.ErstesLoch(4, 10), 0) << "nothing proven, nothing proposed";
}

TEST(Loeser, SmallPositionsWithKnownBest) {
    struct Fall {
        int L;
        std::vector<int> zellen;
        Urteil urteil;
        int wenigste;
        bool mitZug;
    };
    const std::vector<Fall> faelle{
        {1, {17}, Urteil::Loesbar, 1, false},            // already one peg
        {1, {16, 17}, Urteil::Loesbar, 1, true},         // one jump left
        {1, {1, 33}, Urteil::Unloesbar, 2, false},       // no jump at all
        {1, {15, 16, 17}, Urteil::Unloesbar, 2, true},   // three in a row: two at best
        {4, {1, 2, 8, 9}, Urteil::Loesbar, 1, true},     // a block of four in the corner
        {3, {16, 23, 24, 30}, Urteil::Unloesbar, 3, true},  // a T: every jump strands three
        {3, {21, 22, 24}, Urteil::Loesbar, 1, true},
    };
    for (const Fall& f : faelle) {
        Loeser loeser(std::size_t{1} << 20);
        const Bitbrett steine = [&] {
            Bitbrett b = 0;
            for (const int c : f.zellen) b |= Aus(f.L, {c});
            return b;
        }();
        const Tipp t = loeser.Frage(f.L, steine);
        EXPECT_EQ(t.urteil, f.urteil) << f.L << "/" << f.zellen.front();
        EXPECT_EQ(t.wenigste, f.wenigste) << f.L << "/" << f.zellen.front();
        EXPECT_EQ(t.zug.Von != 0, f.mitZug) << f.L << "/" << f.zellen.front();
    }
}

// A "yes" always comes with a move after which the answer is "yes" again,
// down to one peg; a "no" with a known best keeps that best after its move.
TEST(Loeser, AnswersStayTrueAlongTheirOwnMoves) {
    for (int L = 1; L <= 4; ++L) {
        Loeser loeser(std::size_t{16} << 20);
        for (const Bitbrett start : Zufallsstellungen(L, 12, 500u + static_cast<std::uint32_t>(L))) {
            Spielstand s = Spiel(L, start);
            TestUhr uhr;
            Tipp tipp = loeser.Frage(L, start);
            const Urteil urteil = tipp.urteil;
            const int wenigste = tipp.wenigste;
            if (urteil == Urteil::Offen || wenigste == 0) continue;
            while (tipp.zug.Von != 0) {
                ASSERT_EQ(Spiele(s, uhr, tipp.zug).art, Klickart::Sprung);
                tipp = loeser.Frage(L, AlsBitbrett(L, s.Brett));
                ASSERT_EQ(tipp.urteil, urteil);
                ASSERT_EQ(tipp.wenigste, wenigste);
            }
            EXPECT_EQ(s.Reststeine, wenigste);
            EXPECT_FALSE(SprungMoeglich(s) && wenigste > 1);
        }
    }
}

// The fewest pegs a position can be reduced to, by a plain search over every
// jump with a memo: the reference the solver is checked against.
int Wenigste(int L, Bitbrett steine, std::unordered_map<Bitbrett, int>& memo) {
    if (const auto it = memo.find(steine); it != memo.end()) return it->second;
    const Bitbrett maske = Bitlayouts[L - 1].maske, leer = maske & ~steine;
    int best = std::popcount(steine);
    for (const int d : Richtungen)
        for (Bitbrett q = Springer(steine, leer, d); q != 0 && best > 1; q &= q - 1) {
            const int bit = std::countr_zero(q);
            best = std::min(best, Wenigste(L, steine ^ (Bit(bit) | Bit(bit + d) | Bit(bit + 2 * d)), memo));
        }
    memo.emplace(steine, best);
    return best;
}

Bitbrett Nach(int L, Bitbrett steine, const Zug& z) {
    const Bitlayout& b = Bitlayouts[L - 1];
    return steine ^ (Bit(b.bitVon[z.Von]) | Bit(b.bitVon[z.Ueber]) | Bit(b.bitVon[z.Nach]));
}

// Sleep sets, the narrow searches and the table's rounds against the plain
// search: same verdict, same fewest pegs, and a move that keeps them, with
// every part of the search switched on and off.
TEST(Loeser, EveryVariantOfTheSearchAgreesWithThePlainSearch) {
    const std::vector<Loeser::Verfahren> verfahren{{true, true}, {false, true}, {true, false}, {false, false}};
    for (int L = 1; L <= 4; ++L) {
        std::unordered_map<Bitbrett, int> memo;
        std::vector<Loeser> loeser;
        for (const auto& v : verfahren) {
            loeser.emplace_back(std::size_t{1} << 20);
            loeser.back().SetzeVerfahren(v);
        }
        int geprueft = 0;
        for (Bitbrett steine : Zufallsstellungen(L, 400, 900u + static_cast<std::uint32_t>(L))) {
            if (std::popcount(steine) > 17) continue;
            ++geprueft;
            const int erwartet = Wenigste(L, steine, memo);
            for (std::size_t i = 0; i < loeser.size(); ++i) {
                loeser[i].Gedaechtnis().NeueRunde();
                const Tipp t = loeser[i].Frage(L, steine);
                ASSERT_EQ(t.urteil, erwartet == 1 ? Urteil::Loesbar : Urteil::Unloesbar) << L << " " << i;
                if (erwartet > 1) {
                    ASSERT_EQ(t.wenigste, erwartet) << L << " " << i;
                }
                ASSERT_EQ(t.erreichbar, erwartet);
                if (HatSprung(steine, Bitlayouts[L - 1].maske)) {
                    ASSERT_NE(t.zug.Von, 0);
                    EXPECT_EQ(Wenigste(L, Nach(L, steine, t.zug), memo), erwartet) << L << " " << i;
                }
            }
        }
        EXPECT_GT(geprueft, 100) << "layout " << L;
    }
}

TEST(Loeser, WithoutBudgetOrWhenCancelledItClaimsOnlyWhatItFound) {
    // The 33-hole board from its centre needs far more than a handful of
    // positions. Diving straight down, the search may meet a dead end: the
    // answer then names it, and it is real.
    Loeser loeser(std::size_t{1} << 20);
    const Tipp knapp = loeser.Frage(1, Voll(1, 17), 50);
    EXPECT_EQ(knapp.urteil, Urteil::Offen);
    EXPECT_LE(knapp.knoten, 51u);
    ASSERT_NE(knapp.zug.Von, 0);
    EXPECT_GE(knapp.erreichbar, 2);
    Loeser pruefer(std::size_t{16} << 20);
    const Tipp danach = pruefer.Frage(1, Nach(1, Voll(1, 17), knapp.zug), 50'000'000);
    ASSERT_TRUE(danach.Entschieden());
    EXPECT_TRUE(danach.urteil == Urteil::Loesbar || danach.wenigste <= knapp.erreichbar);

    std::atomic<bool> abbruch{true};
    const Tipp abgebrochen = loeser.Frage(1, Voll(1, 17), Loeser::StandardBudget, &abbruch);
    EXPECT_EQ(abgebrochen.urteil, Urteil::Offen);
    EXPECT_EQ(abgebrochen.zug.Von, 0);
    EXPECT_EQ(abgebrochen.erreichbar, 0);
    EXPECT_LT(abgebrochen.knoten, 5000u);
}

// While undecided, the search reports once on the way and whenever it finds
// a better finish, and what it names is real: after its move, the plain
// search reaches as few pegs.
TEST(Loeser, ReportsOnTheWayWhatItKnows) {
    // A middle game of the 45-hole board that takes millions of positions.
    const Bitbrett schwer = 0x327f6f4f45073eull;
    Loeser loeser(std::size_t{1} << 20);
    std::vector<Tipp> zwischen;
    std::vector<std::pair<Zug, int>> funde;
    Fragerahmen rahmen;
    rahmen.budget = 300'000;
    rahmen.zwischenstandNach = 200'000;
    rahmen.zwischenstand = [&](const Tipp& t) { zwischen.push_back(t); };
    rahmen.besser = [&](const Zug& z, int c) { funde.emplace_back(z, c); };
    const Tipp t = loeser.Frage(3, schwer, rahmen);
    ASSERT_EQ(t.urteil, Urteil::Offen);
    ASSERT_EQ(zwischen.size(), 1u);
    EXPECT_EQ(zwischen[0].urteil, Urteil::Offen);
    EXPECT_GE(zwischen[0].knoten, 200'000u);
    EXPECT_GE(zwischen[0].erreichbar, t.erreichbar) << "the best finish only gets better";
    ASSERT_FALSE(funde.empty());
    for (std::size_t i = 1; i < funde.size(); ++i) EXPECT_LT(funde[i].second, funde[i - 1].second);
    EXPECT_EQ(funde.back().second, t.erreichbar);
    EXPECT_EQ(funde.back().first.Von, t.zug.Von);

    for (int L = 1; L <= 4; ++L) {
        std::unordered_map<Bitbrett, int> memo;
        int geprueft = 0;
        for (Bitbrett steine : Zufallsstellungen(L, 300, 40u + static_cast<std::uint32_t>(L))) {
            if (std::popcount(steine) > 17) continue;
            const Tipp kurz = loeser.Frage(L, steine, 20);
            if (kurz.urteil != Urteil::Offen || kurz.zug.Von == 0) continue;
            ++geprueft;
            EXPECT_LE(Wenigste(L, Nach(L, steine, kurz.zug), memo), kurz.erreichbar);
        }
        EXPECT_GT(geprueft, 10) << "layout " << L;
    }
}

TEST(Loeser, ClassicGameIsKnownFromItsStart) {
    TestUhr uhr;
    Spielstand s;
    s.Spielform = 1;
    Zufallsgenerator zufall(3);
    NeuesSpiel(s, uhr, zufall);
    EXPECT_FALSE(KlassischesSpiel(s)) << "before the first removal";
    FeldKlick(s, uhr, 17);
    EXPECT_TRUE(KlassischesSpiel(s));
    test::KlickeSprung(s, uhr, {5, 17});
    test::KlickeSprung(s, uhr, {12, 10});
    EXPECT_TRUE(KlassischesSpiel(s));
    Zurueck(s, uhr);
    EXPECT_TRUE(KlassischesSpiel(s));

    NeuesSpiel(s, uhr, zufall);
    FeldKlick(s, uhr, 16);
    EXPECT_FALSE(KlassischesSpiel(s)) << "another first hole";
    EXPECT_FALSE(KlassischesSpiel(Aufgabenspiel(1, 1, uhr)));
    Spielstand breit = s;
    breit.Spielform = 2;
    EXPECT_FALSE(KlassischesSpiel(breit));
}

// The table of the classic game answers without a search: from its start,
// following its jumps ends with one peg, through the game's own rules.
TEST(Klassik, FromTheStartTheTableLeadsToOnePeg) {
    EXPECT_EQ(klassik::Anzahl(), 839'536u);
    TestUhr uhr;
    Spielstand s;
    s.Spielform = 1;
    Zufallsgenerator zufall(1);
    NeuesSpiel(s, uhr, zufall);
    FeldKlick(s, uhr, 17);
    Loeser loeser(std::size_t{1} << 20);
    Fragerahmen rahmen;
    rahmen.klassisch = true;
    Klickfolge k{};
    while (k.ende == Spielende::Keins) {
        ASSERT_TRUE(KlassischesSpiel(s));
        const Tipp t = loeser.Frage(1, AlsBitbrett(1, s.Brett), rahmen);
        ASSERT_EQ(t.urteil, Urteil::Loesbar) << +s.Reststeine;
        EXPECT_LT(t.knoten, 10u) << "looked up, not searched";
        k = Spiele(s, uhr, t.zug);
        ASSERT_EQ(k.art, Klickart::Sprung);
    }
    EXPECT_EQ(s.Reststeine, 1);
}

// Positions of random classic games: the table's verdict is the plain
// search's, and a "yes" comes with a jump that keeps it.
TEST(Klassik, TheTableAgreesWithThePlainSearch) {
    std::mt19937 zufall(31);
    std::unordered_map<Bitbrett, int> memo;
    Loeser loeser(std::size_t{1} << 20);
    Fragerahmen rahmen;
    rahmen.klassisch = true;
    int ja = 0, nein = 0;
    const auto kinderVon = [](Bitbrett steine) {
        const Bitbrett leer = Bitlayouts[0].maske & ~steine;
        std::vector<Bitbrett> kinder;
        for (const int d : Richtungen)
            for (Bitbrett q = Springer(steine, leer, d); q != 0; q &= q - 1) {
                const int bit = std::countr_zero(q);
                kinder.push_back(steine ^ (Bit(bit) | Bit(bit + d) | Bit(bit + 2 * d)));
            }
        return kinder;
    };
    const auto gewinnbar = [&](Bitbrett x) {
        if (std::popcount(x) % 2 == 0) return klassik::Gewinnbar(x);
        const auto kinder = kinderVon(x);
        return std::any_of(kinder.begin(), kinder.end(), [](Bitbrett k) { return klassik::Gewinnbar(k); });
    };
    for (int spiel = 0; spiel < 300; ++spiel) {
        Bitbrett steine = Voll(1, 17);
        const int bis = std::uniform_int_distribution<int>(6, 17)(zufall);
        while (std::popcount(steine) > bis) {
            const std::vector<Bitbrett> kinder = kinderVon(steine);
            if (kinder.empty()) break;
            // Mostly along the table's winning jumps, which random play
            // soon leaves; now and then any jump.
            std::vector<Bitbrett> gute;
            for (const Bitbrett k : kinder)
                if (gewinnbar(k)) gute.push_back(k);
            const auto& wahl = gute.empty() || zufall() % 16 == 0 ? kinder : gute;
            steine = wahl[std::uniform_int_distribution<std::size_t>(0, wahl.size() - 1)(zufall)];
        }
        const Tipp t = loeser.Frage(1, steine, rahmen);
        const bool erwartet = Wenigste(1, steine, memo) == 1;
        ASSERT_EQ(t.urteil, erwartet ? Urteil::Loesbar : Urteil::Unloesbar);
        if (erwartet && t.zug.Von != 0) {
            EXPECT_EQ(Wenigste(1, Nach(1, steine, t.zug), memo), 1);
        }
        (erwartet ? ja : nein) += 1;
    }
    EXPECT_GT(ja, 20);
    EXPECT_GT(nein, 20);
}

TEST(Tabelle, KeysTellPositionsApartUpToSymmetry) {
    for (int L = 1; L <= 4; ++L) {
        std::unordered_map<std::uint64_t, Bitbrett> gesehen;
        for (const Bitbrett steine : Zufallsstellungen(L, 400, 70u + static_cast<std::uint32_t>(L))) {
            const std::uint64_t k = Tabelle::Schluessel(L, steine);
            for (const Bitbrett b : Bilder(steine)) EXPECT_EQ(Tabelle::Schluessel(L, b), k);
            const auto [it, neu] = gesehen.emplace(k, Kanonisch(steine));
            EXPECT_TRUE(neu || it->second == Kanonisch(steine));
        }
    }
    EXPECT_NE(Tabelle::Schluessel(3, Aus(3, {1, 2})), Tabelle::Schluessel(4, Aus(3, {1, 2})))
        << "the layout is part of the key";
}

// A bucket holds four entries. When it is full, an entry not used since an
// earlier round gives way first, then the one with the fewest pegs; a lookup
// counts as use.
TEST(Tabelle, EntriesOfEarlierRoundsGiveWayFirst) {
    Tabelle tabelle(std::size_t{32} << 10);  // 1,024 buckets
    // Positions whose keys fall into one bucket.
    std::vector<std::pair<std::uint64_t, int>> gleich;
    for (Bitbrett steine : Zufallsstellungen(4, 20000, 5u)) {
        const std::uint64_t k = Tabelle::Schluessel(4, steine);
        if ((k & 1023) != 0) continue;
        if (std::none_of(gleich.begin(), gleich.end(), [&](const auto& g) { return g.first == k; }))
            gleich.emplace_back(k, std::popcount(steine));
        if (gleich.size() == 6) break;
    }
    ASSERT_EQ(gleich.size(), 6u);
    const auto bekannt = [&](int i) {
        Schranken s;
        return tabelle.Finde(gleich[i].first, s);
    };
    for (int i = 0; i < 4; ++i) tabelle.Merke(gleich[i].first, 10 + i, 2, 5);
    tabelle.NeueRunde();
    EXPECT_TRUE(bekannt(2));  // used in the new round
    tabelle.Merke(gleich[4].first, 1, 1, 1);  // fewer pegs than any, but new
    EXPECT_FALSE(bekannt(0)) << "the old entry with the fewest pegs gave way";
    EXPECT_TRUE(bekannt(1) && bekannt(2) && bekannt(3) && bekannt(4));
    tabelle.NeueRunde();
    tabelle.NeueRunde();
    for (int i : {1, 3, 4}) ASSERT_TRUE(bekannt(i));
    tabelle.Merke(gleich[5].first, 40, 2, 9);
    EXPECT_FALSE(bekannt(2)) << "not used for two rounds";
    EXPECT_TRUE(bekannt(5));
    // What is known about one position is joined.
    tabelle.Merke(gleich[5].first, 40, 3, 12);
    Schranken s;
    ASSERT_TRUE(tabelle.Finde(gleich[5].first, s));
    EXPECT_EQ(s.unten, 3);
    EXPECT_EQ(s.oben, 9);
}

TEST(Loeser, MemoryStaysWithinTheCap) {
    for (const std::size_t cap : {std::size_t{1} << 20, std::size_t{64} << 20, std::size_t{100} << 20}) {
        const Loeser loeser(cap);
        EXPECT_LE(loeser.Speicher(), cap);
        EXPECT_GT(loeser.Speicher(), cap / 2);
    }
}

}  // namespace
}  // namespace pernola
