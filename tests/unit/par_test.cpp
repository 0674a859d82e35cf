// The par table against the rules and against a plain search of its own:
// every stored solution is played through the game, and the par of the
// small tasks is found again by a breadth-first search over moves that
// shares no code with the par search.
#include "par.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <sstream>
#include <unordered_set>

#include "layouts.h"
#include "loeser.h"
#include "parsuche.h"
#include "spieltest_hilfe.h"
#include "verlauf.h"

namespace pernola {
namespace {

using test::TestUhr;

// A position as bits by cell number: bit c for cell c.
using Zellen = std::uint64_t;

Zellen Aufgabenzellen(int L, int t) {
    Zellen z = 0;
    const auto satz = Aufgabensatz(L, t);
    for (int c = 1; c <= Lochzahl[L - 1]; ++c)
        if (satz[c] == 1) z |= Zellen{1} << c;
    return z;
}

// Every position one move (a jump, or a run of jumps by one peg) leads to,
// worked out from the jump tables.
void Kette(int L, Zellen z, int von, std::vector<Zellen>& neu) {
    for (int k = 1; k <= 4; ++k) {
        const int ziel = Sprungziel(L, von, k), mitte = Sprungmitte(L, von, k);
        if (ziel == 0 || (z >> mitte & 1) == 0 || (z >> ziel & 1) != 0) continue;
        const Zellen danach = (z & ~(Zellen{1} << von) & ~(Zellen{1} << mitte)) | Zellen{1} << ziel;
        neu.push_back(danach);
        Kette(L, danach, ziel, neu);
    }
}

// Fewest moves to a single peg by breadth-first search, or -1.
int DirekteSuche(int L, Zellen start) {
    std::unordered_set<Zellen> gesehen{start};
    std::vector<Zellen> ebene{start};
    for (int zuege = 0; !ebene.empty(); ++zuege) {
        std::vector<Zellen> naechste;
        for (const Zellen z : ebene) {
            if (std::popcount(z) == 1) return zuege;
            std::vector<Zellen> kinder;
            for (int c = 1; c <= Lochzahl[L - 1]; ++c)
                if ((z >> c & 1) != 0) Kette(L, z, c, kinder);
            for (const Zellen k : kinder)
                if (gesehen.insert(k).second) naechste.push_back(k);
        }
        ebene = std::move(naechste);
    }
    return -1;
}

Bitbrett AlsBits(int L, Zellen z) {
    Bitbrett b = 0;
    for (int c = 1; c <= Lochzahl[L - 1]; ++c)
        if ((z >> c & 1) != 0) b |= Bit(Bitlayouts[L - 1].bitVon[c]);
    return b;
}

TEST(Partabelle, EveryStoredSolutionSolvesItsTaskInParMoves) {
    for (int L = 1; L <= 4; ++L)
        for (int t = 1; t <= 10; ++t) {
            SCOPED_TRACE("layout " + std::to_string(L) + " task " + std::to_string(t));
            const Pareintrag& p = Par(L, t);
            ASSERT_EQ(p.layout, L);
            ASSERT_EQ(p.aufgabe, t);
            if (p.art == Parart::Unloesbar) {
                EXPECT_EQ(p.zuege, 0);
                EXPECT_TRUE(p.loesung.empty());
                continue;
            }
            const int zuege = p.zuege, schranke = p.untereSchranke;
            EXPECT_GT(zuege, 0);
            EXPECT_LE(schranke, zuege);
            EXPECT_EQ(p.art == Parart::Bewiesen, schranke == zuege);
            EXPECT_GE(schranke, Mindestzuege(L, AlsBits(L, Aufgabenzellen(L, t))));

            Spielstand s;
            s.Spielform = static_cast<std::uint8_t>(L);
            s.Aufgabenmodus = 1;
            s.Aufgabe = static_cast<std::uint8_t>(t);
            TestUhr uhr;
            Zufallsgenerator zufall(1);
            NeuesSpiel(s, uhr, zufall);
            std::istringstream spruenge{std::string(p.loesung)};
            Klickfolge folge;
            for (std::string sprung; spruenge >> sprung;) {
                const auto strich = sprung.find('-');
                ASSERT_NE(strich, std::string::npos) << sprung;
                const auto von = static_cast<std::uint8_t>(std::stoi(sprung.substr(0, strich)));
                const auto nach = static_cast<std::uint8_t>(std::stoi(sprung.substr(strich + 1)));
                folge = test::KlickeSprung(s, uhr, {von, nach});
                ASSERT_EQ(folge.art, Klickart::Sprung) << sprung;
            }
            EXPECT_EQ(folge.ende, Spielende::AufgabeGeloest);
            EXPECT_EQ(Zugzahl(Spielverlauf(s)), zuege);
        }
}

TEST(Partabelle, SmallTasksAgreeWithADirectSearch) {
    int verglichen = 0;
    for (int L = 1; L <= 4; ++L)
        for (int t = 1; t <= 10; ++t) {
            if (Aufgabensteine(L, t) > 13) continue;
            SCOPED_TRACE("layout " + std::to_string(L) + " task " + std::to_string(t));
            EXPECT_EQ(Par(L, t).art, Parart::Bewiesen);
            EXPECT_EQ(int{Par(L, t).zuege}, DirekteSuche(L, Aufgabenzellen(L, t)));
            ++verglichen;
        }
    EXPECT_GE(verglichen, 5);
}

// A position of `steine` pegs from which one peg can be reached: a single
// peg, then jumps played backwards.
Zellen RueckwaertsGespielt(int L, int steine, std::mt19937& zufall) {
    const int n = Lochzahl[L - 1];
    Zellen z = Zellen{1} << std::uniform_int_distribution<int>(1, n)(zufall);
    while (std::popcount(z) < steine) {
        std::vector<Zellen> vorher;
        for (int c = 1; c <= n; ++c)
            for (int k = 1; k <= 4; ++k) {
                const int ziel = Sprungziel(L, c, k), mitte = Sprungmitte(L, c, k);
                if (ziel != 0 && (z >> ziel & 1) != 0 && (z >> mitte & 1) == 0 && (z >> c & 1) == 0)
                    vorher.push_back((z & ~(Zellen{1} << ziel)) | Zellen{1} << mitte | Zellen{1} << c);
            }
        if (vorher.empty()) break;
        z = vorher[std::uniform_int_distribution<std::size_t>(0, vorher.size() - 1)(zufall)];
    }
    return z;
}

// A position of `steine` pegs reached by random play from a board with one
// hole: mostly one that cannot end with one peg.
Zellen VorwaertsGespielt(int L, int steine, std::mt19937& zufall) {
    const int n = Lochzahl[L - 1];
    Zellen z = 0;
    for (int c = 1; c <= n; ++c) z |= Zellen{1} << c;
    z &= ~(Zellen{1} << std::uniform_int_distribution<int>(1, n)(zufall));
    while (std::popcount(z) > steine) {
        std::vector<Zellen> kinder;
        for (int c = 1; c <= n; ++c)
            if ((z >> c & 1) != 0) Kette(L, z, c, kinder);
        if (kinder.empty()) break;
        z = kinder[std::uniform_int_distribution<std::size_t>(0, kinder.size() - 1)(zufall)];
    }
    return z;
}

// On small positions the bound never exceeds the fewest moves, and the
// search finds them and proves them, or proves that there is no way.
TEST(Parsuche, BoundAndSearchAgreeWithTheDirectSearchOnSmallPositions) {
    std::mt19937 zufall(20);
    int geloest = 0, unloesbar = 0;
    for (int runde = 0; runde < 80; ++runde) {
        const int L = runde % 4 + 1;
        const int steine = std::uniform_int_distribution<int>(6, 11)(zufall);
        const Zellen z = runde % 8 < 6 ? RueckwaertsGespielt(L, steine, zufall) : VorwaertsGespielt(L, steine, zufall);
        const int direkt = DirekteSuche(L, z);
        const Bitbrett bits = AlsBits(L, z);
        const Parergebnis e = SuchePar(L, bits, {1'000'000, std::size_t{1} << 20});
        SCOPED_TRACE("round " + std::to_string(runde) + ", layout " + std::to_string(L) + ", " +
                     std::to_string(std::popcount(z)) + " pegs");
        if (direkt < 0) {
            EXPECT_EQ(e.art, Parart::Unloesbar);
            ++unloesbar;
            continue;
        }
        EXPECT_LE(Mindestzuege(L, bits), direkt);
        EXPECT_EQ(e.art, Parart::Bewiesen);
        EXPECT_EQ(e.zuege, direkt);
        ++geloest;
    }
    EXPECT_GE(geloest, 40);
    EXPECT_GE(unloesbar, 5);
}

}  // namespace
}  // namespace pernola
