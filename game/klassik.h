// The classic game: the 33-hole cross (layout 1) started with only its centre
// emptied. Every position that can arise in it and can still be reduced to a
// single peg, up to the board's symmetries, is known from a table built
// once (tools/loeser/klassik.cpp writes game/klassik.dat, which the build
// compiles in): 1,679,073 positions, of which those with an even number of
// pegs, 839,536, are stored. A question about the classic game is answered
// from it without a search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "bitbrett.h"

namespace pernola::klassik {

// The position's place in the table: its canonical form, the 33 holes in
// cell order, mixed so that the table's buckets fill evenly.
std::uint64_t Schluessel(Bitbrett steine);

// Whether the pegs `steine` (an even number of them, of a position that can
// arise in the classic game) can still be reduced to a single peg.
bool Gewinnbar(Bitbrett steine);

// The stored positions.
std::size_t Anzahl();

// The table's words for the keys of the positions to store (any order).
std::vector<std::uint64_t> BaueTabelle(std::vector<std::uint64_t> schluessel);

}  // namespace pernola::klassik
