// A game in progress as it is kept between two runs: what the player sees
// and what undo and redo can reach, without the bookkeeping of the game
// state (which entry of the move history holds which jump). Turned back into
// a game state only when it describes a game the rules can reach.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "spiel.h"

namespace pernola {

struct Spielbeschreibung {
    std::uint8_t spielform = 1;
    std::uint8_t zufallsstart = 0;
    std::uint8_t aufgabenmodus = 0;
    std::uint8_t aufgabe = 1;
    std::uint8_t gestartet = 0;
    // Cells 1..N: 1 peg (selected or not), 0 empty.
    std::array<std::uint8_t, 50> brett{};
    std::uint8_t gewaehlt = 0;
    // The jumps from the start of the game in the order they were made:
    // first those standing on the board, then the last `zurueckgenommen`
    // ones, taken back and waiting for redo, in the order redo replays them.
    std::vector<Zug> zuege;
    int zurueckgenommen = 0;
    std::uint32_t sekunden = 0;

    bool operator==(const Spielbeschreibung&) const = default;
};

// The description of a game state.
Spielbeschreibung Beschreibe(const Spielstand& s);

// The game state a description stands for, or nothing when the rules cannot
// reach it: every jump must be a jump of the layout, taking back those on
// the board must lead to the start of the game (the task's position, a full
// board with one hole, or the full board before the first removal), and the
// jumps taken back must replay from the board. The clock of the game comes
// back stopped and not yet started, with its seconds (see Spielstand).
std::optional<Spielstand> SpielAus(const Spielbeschreibung& b);

}  // namespace pernola
