// The search behind the par table: the fewest moves (one jump or a run of
// jumps by the same peg) that reduce a position to a single peg. It runs
// offline, in tools/par, within a budget of positions; where the budget stops it
// before the optimum is proven, it says so and gives the best solution it
// found and the bound it reached. Plain C++ over the bitboards of bitbrett.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "bitbrett.h"
#include "spiel.h"

namespace pernola {

enum class Parart : std::uint8_t {
    Bewiesen,   // no solution has fewer moves
    Gefunden,   // the best solution found; the budget ran out before a shorter one could be ruled out
    Unloesbar,  // proven: no sequence of jumps leaves a single peg
};

// Returned by Mindestzuege for a position that can never end with one peg.
inline constexpr int KeinEnde = 63;

struct Parergebnis {
    Parart art = Parart::Gefunden;
    int zuege = 0;             // moves of the best solution found, 0 for none
    int untereSchranke = 0;    // proven: every solution needs at least this many moves
    std::vector<Zug> loesung;  // the jumps of that solution, in order
    std::uint64_t knoten = 0;  // positions visited
};

// What one search may use. Counted in positions, not in time, so that the
// table comes out the same on any machine.
struct Pargrenzen {
    std::uint64_t knoten = 20'000'000;  // positions visited
    std::size_t speicher = std::size_t{64} << 20;  // bytes of the transposition table
};

// A lower bound on the moves that reduce `steine` to one peg: 0 for a single
// peg, KeinEnde when the position class admits no last hole. Otherwise the
// number of disjoint Merson regions that are full (a region no jump from
// outside can change while it is full, so each needs a move of its own that
// starts inside it), one of the single-hole regions excepted, which may hold
// the last peg; at least 1.
int Mindestzuege(int spielform, Bitbrett steine);

// The fewest moves from `start` (the pegs of layout `spielform`) to a single
// peg: a solvability search, a beam search for a short solution, then
// iterative deepening on the moves with the bound above, until the optimum
// is proven or the budget is used up.
Parergebnis SuchePar(int spielform, Bitbrett start, const Pargrenzen& grenzen = {});

}  // namespace pernola
