// Positions as 64-bit boards for the solver: the hole at grid row z, column s
// is bit z * 8 + s. Column 7 and row 7 are never holes, so a shift by one or
// two steps can never carry a peg across the edge of the 7 x 7 grid.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "layouts.h"

namespace pernola {

using Bitbrett = std::uint64_t;

inline constexpr Bitbrett Bit(int nr) { return Bitbrett{1} << nr; }
inline constexpr int Bitnummer(int zeile, int spalte) { return zeile * 8 + spalte; }

// The holes of layout L (1..4) and the translation between cells and bits,
// built from the layout tables.
struct Bitlayout {
    Bitbrett maske = 0;
    std::array<std::uint8_t, MaxZellen + 1> bitVon{};  // cell 1..N -> bit
    std::array<std::uint8_t, 64> zelleVon{};           // bit -> cell, 0 for no hole
};

constexpr Bitlayout BaueBitlayout(int L) {
    Bitlayout b{};
    for (int c = 1; c <= Lochzahl[L - 1]; ++c) {
        const Rasterplatz p = PlatzVon(L, c);
        const int nr = Bitnummer(p.zeile, p.spalte);
        b.maske |= Bit(nr);
        b.bitVon[c] = static_cast<std::uint8_t>(nr);
        b.zelleVon[nr] = static_cast<std::uint8_t>(c);
    }
    return b;
}

inline constexpr std::array<Bitlayout, AnzahlLayouts> Bitlayouts{
    BaueBitlayout(1), BaueBitlayout(2), BaueBitlayout(3), BaueBitlayout(4)};

// Shifts x so that bit i + d lands on bit i (d may be negative).
constexpr Bitbrett Hole(Bitbrett x, int d) { return d >= 0 ? x >> d : x << -d; }

// The four jump directions as bit steps: up, left, right, down.
inline constexpr std::array<int, 4> Richtungen{-8, -1, 1, 8};

// Pegs that can jump in direction d: a peg next to them and an empty hole behind.
constexpr Bitbrett Springer(Bitbrett steine, Bitbrett leer, int d) {
    return steine & Hole(steine, d) & Hole(leer, 2 * d);
}

constexpr bool HatSprung(Bitbrett steine, Bitbrett maske) {
    const Bitbrett leer = maske & ~steine;
    for (const int d : Richtungen)
        if (Springer(steine, leer, d) != 0) return true;
    return false;
}

// The eight symmetries of the 7 x 7 grid. Every layout has all of them.
namespace symmetrie {

constexpr Bitbrett SpiegleZeilen(Bitbrett x) {  // row z -> 6 - z
    x = ((x >> 8) & 0x00FF00FF00FF00FFull) | ((x & 0x00FF00FF00FF00FFull) << 8);
    x = ((x >> 16) & 0x0000FFFF0000FFFFull) | ((x & 0x0000FFFF0000FFFFull) << 16);
    x = (x >> 32) | (x << 32);
    return x >> 8;
}

constexpr Bitbrett SpiegleSpalten(Bitbrett x) {  // column s -> 6 - s
    x = ((x >> 1) & 0x5555555555555555ull) | ((x & 0x5555555555555555ull) << 1);
    x = ((x >> 2) & 0x3333333333333333ull) | ((x & 0x3333333333333333ull) << 2);
    x = ((x >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((x & 0x0F0F0F0F0F0F0F0Full) << 4);
    return x >> 1;
}

constexpr Bitbrett Transponiere(Bitbrett x) {  // (z, s) -> (s, z)
    Bitbrett t = (x ^ (x >> 7)) & 0x00AA00AA00AA00AAull;
    x ^= t ^ (t << 7);
    t = (x ^ (x >> 14)) & 0x0000CCCC0000CCCCull;
    x ^= t ^ (t << 14);
    t = (x ^ (x >> 28)) & 0x00000000F0F0F0F0ull;
    x ^= t ^ (t << 28);
    return x;
}

}  // namespace symmetrie

// All eight images of a position, the position itself first. Turning the
// board a quarter is the transposition followed by a mirror, so one
// transposition and two column mirrors give all of them.
constexpr std::array<Bitbrett, 8> Bilder(Bitbrett x) {
    using namespace symmetrie;
    const Bitbrett s = SpiegleSpalten(x), t = Transponiere(x), ts = SpiegleSpalten(t);
    return {x, SpiegleZeilen(x), s, SpiegleZeilen(s), t, SpiegleZeilen(t), ts, SpiegleZeilen(ts)};
}

// The smallest of the eight images: one key for all symmetric positions.
constexpr Bitbrett Kanonisch(Bitbrett x) {
    const auto b = Bilder(x);
    Bitbrett m = b[0];
    for (const Bitbrett y : b) m = y < m ? y : m;
    return m;
}

}  // namespace pernola
