// The benchmark of what a player meets who asks for a hint at every position
// (pernola_loeser_bench --spieler).
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

#include "bitbrett.h"

namespace pernola {

// A start of layout L: task `start` (1 to 10), or for 0 a free start whose
// first hole is drawn from `zufall`.
Bitbrett Startstellung(int L, int start, std::mt19937_64& zufall);

// Plays the simulated games and prints, per layout and think time,
// "spieler L<k> denkzeit <s> s: <p> % sofort, <u> % offen". `faeden`
// layouts are played at the same time, each on one thread of its own.
// What the table is and how its rounds go can be changed, to measure what
// they gain.
struct Spielerwahl {
    std::uint64_t saat = 12;
    int freieStarts = 10;  // per kind of player; as many classic starts on layout 1
    int faeden = 2;
    int nurLayout = 0;
    std::size_t speicher = 8 << 20;
    bool alterung = true;      // entries of earlier rounds give way first
    bool rundeJeSpiel = false;  // a new round per game, not per position
    bool ausfuehrlich = false;  // lists the positions still open
};
int Spielerbenchmark(const Spielerwahl& wahl);

}  // namespace pernola
