// The benchmark of what a player meets who asks for a hint at every position
// (pernola_loeser_bench --spieler).
#pragma once

#include <cstdint>

namespace pernola {

// Plays the simulated games and prints, per layout and think time,
// "spieler L<k> denkzeit <s> s: <p> % sofort, <u> % offen". `faeden`
// layouts are played at the same time, each on one thread of its own.
int Spielerbenchmark(std::uint64_t saat, int freieStarts, int faeden, int nurLayout);

}  // namespace pernola
