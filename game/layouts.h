// The four board layouts: hole counts and the jump tables.
//
// All layouts are subsets of a 7 x 7 grid. Holes are numbered 1..N row by row,
// left to right; 0 means "no cell". For every cell the jump tables list up to
// four jumps (up, left, right, down, in that order and without gaps): the target
// cell two grid steps away and the cell jumped over. Unused entries are 0.
#pragma once

#include <array>
#include <cstdint>

namespace pernola {

inline constexpr int AnzahlLayouts = 4;
inline constexpr int MaxZellen = 49;
inline constexpr int Rastergroesse = 7;

// Holes per grid row, first row first, for layouts 1..4 (rows are centred).
inline constexpr std::array<std::array<std::uint8_t, 7>, 4> LochzeilenJeLayout{{
    {3, 3, 7, 7, 7, 3, 3},
    {3, 5, 7, 7, 7, 5, 3},
    {5, 7, 7, 7, 7, 7, 5},
    {7, 7, 7, 7, 7, 7, 7},
}};

// Hole count per layout; Lochzahl[L - 1] for layout L.
inline constexpr std::array<std::uint8_t, 4> Lochzahl{33, 37, 45, 49};

// Whether grid position (row, column), both 0..6, is a hole of layout L.
constexpr bool IstLoch(int L, int zeile, int spalte) {
    if (zeile < 0 || zeile >= Rastergroesse || spalte < 0 || spalte >= Rastergroesse) return false;
    const int n = LochzeilenJeLayout[L - 1][zeile];
    const int rand = (Rastergroesse - n) / 2;
    return spalte >= rand && spalte < rand + n;
}

// Cell number of a grid position, or 0 if it is no hole.
constexpr std::uint8_t ZelleBei(int L, int zeile, int spalte) {
    if (!IstLoch(L, zeile, spalte)) return 0;
    int nummer = 0;
    for (int z = 0; z < Rastergroesse; ++z)
        for (int s = 0; s < Rastergroesse; ++s) {
            if (IstLoch(L, z, s)) ++nummer;
            if (z == zeile && s == spalte) return static_cast<std::uint8_t>(nummer);
        }
    return 0;
}

struct Rasterplatz {
    int zeile;
    int spalte;
};

// Grid position of cell c (1..N) of layout L.
constexpr Rasterplatz PlatzVon(int L, int c) {
    int nummer = 0;
    for (int z = 0; z < Rastergroesse; ++z)
        for (int s = 0; s < Rastergroesse; ++s)
            if (IstLoch(L, z, s) && ++nummer == c) return {z, s};
    return {-1, -1};
}

namespace detail {

// Byte (L - 1) * 196 + (c - 1) * 4 + (k - 1) holds entry k of cell c in layout L.
struct Sprungtabellen {
    std::array<std::uint8_t, 784> ziel{};
    std::array<std::uint8_t, 784> mitte{};
};

constexpr Sprungtabellen BaueSprungtabellen() {
    Sprungtabellen t{};
    // up, left, right, down
    constexpr int dz[4] = {-1, 0, 0, 1};
    constexpr int ds[4] = {0, -1, 1, 0};
    for (int L = 1; L <= AnzahlLayouts; ++L) {
        for (int c = 1; c <= Lochzahl[L - 1]; ++c) {
            const Rasterplatz p = PlatzVon(L, c);
            int k = 0;
            for (int r = 0; r < 4; ++r) {
                const int mz = p.zeile + dz[r], ms = p.spalte + ds[r];
                const int zz = p.zeile + 2 * dz[r], zs = p.spalte + 2 * ds[r];
                if (IstLoch(L, mz, ms) && IstLoch(L, zz, zs)) {
                    const int i = (L - 1) * 196 + (c - 1) * 4 + k;
                    t.ziel[i] = ZelleBei(L, zz, zs);
                    t.mitte[i] = ZelleBei(L, mz, ms);
                    ++k;
                }
            }
        }
    }
    return t;
}

inline constexpr Sprungtabellen Sprungdaten = BaueSprungtabellen();

}  // namespace detail

// The raw tables in their stored index order.
inline constexpr const std::array<std::uint8_t, 784>& SprungzielTabelle = detail::Sprungdaten.ziel;
inline constexpr const std::array<std::uint8_t, 784>& SprungmitteTabelle = detail::Sprungdaten.mitte;

constexpr int Sprungindex(int L, int c, int k) { return (L - 1) * 196 + (c - 1) * 4 + (k - 1); }

// Target of jump entry k (1..4) of cell c (1..49) in layout L (1..4); 0 ends the list.
constexpr std::uint8_t Sprungziel(int L, int c, int k) { return SprungzielTabelle[Sprungindex(L, c, k)]; }

// Cell jumped over by jump entry k of cell c in layout L.
constexpr std::uint8_t Sprungmitte(int L, int c, int k) { return SprungmitteTabelle[Sprungindex(L, c, k)]; }

}  // namespace pernola
