// Par: the fewest moves that solve each of the forty tasks, where a move is
// one jump or a run of jumps by the same peg. Worked out offline by the
// search of parsuche.h (tools/par writes partabelle.inc); the game only
// reads the table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "aufgaben.h"
#include "parsuche.h"

namespace pernola {

struct Pareintrag {
    std::uint8_t layout = 0;
    std::uint8_t aufgabe = 0;
    Parart art = Parart::Gefunden;
    std::uint8_t zuege = 0;           // moves of the best solution, 0 when unsolvable
    std::uint8_t untereSchranke = 0;  // proven: every solution needs at least this many moves
    // That solution as "from-to" cell pairs, one per jump, separated by blanks.
    std::string_view loesung;
};

#include "partabelle.inc"

// The par of task t (1..10) of layout L (1..4).
constexpr const Pareintrag& Par(int L, int t) { return Partabelle[(L - 1) * AufgabenJeLayout + (t - 1)]; }

}  // namespace pernola
