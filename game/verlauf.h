// The jumps of the game in progress and the moves they make. A move is one
// jump or a run of jumps by the same peg (each jump starting where the one
// before it landed): the classic count of peg solitaire. The jump count
// stays where the rules count jumps.
#pragma once

#include <span>
#include <vector>

#include "spiel.h"

namespace pernola {

// The jumps of the current game in the order they were made, from its first
// jump to the last one standing on the board; jumps taken back are not part
// of it.
std::vector<Zug> Spielverlauf(const Spielstand& s);

// Moves made by a sequence of jumps.
constexpr int Zugzahl(std::span<const Zug> spruenge) {
    int zuege = 0;
    std::uint8_t gelandet = 0;
    for (const Zug& z : spruenge) {
        if (z.Von != gelandet || gelandet == 0) ++zuege;
        gelandet = z.Nach;
    }
    return zuege;
}

}  // namespace pernola
