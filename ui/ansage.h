// What the game says to a screen reader after an action on the board: one
// German sentence each, built from the game as the action left it. The main
// window hands them to the object that has the keyboard (SageAn); a record
// of play or anything else that reports moves can use the same sentences.
#pragma once

#include <QString>

#include <cstdint>

#include "spiel.h"

namespace pernola {

// After a click (or Space) on cell c, which FeldKlick answered with `folge`:
// what was taken off, selected or moved where, and the pegs left. Empty when
// the click hit no cell.
QString Klickansage(const Spielstand& s, std::uint8_t c, const Klickfolge& folge);

// After undo; `zurueckgenommen` tells whether there was a jump to take back.
QString Zuruecknahmeansage(const Spielstand& s, bool zurueckgenommen);

// After redo that replayed a jump, answered with `folge`.
QString Wiederholungsansage(const Spielstand& s, const Klickfolge& folge);

// A hint that proposes `zug` (its peg now selected). `keineLoesung`: no
// single peg can be reached any more; `wenigste`, when known (not 0), the
// fewest pegs that can. Without a jump (`zug.Von` 0) only the verdict.
QString Tippansage(const Zug& zug, bool keineLoesung = false, int wenigste = 0);

// Before the first removal: a hint that proposes to take the peg of cell c.
QString Tippansage(std::uint8_t erstesLoch);

}  // namespace pernola
