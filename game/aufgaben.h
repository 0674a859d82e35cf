// The forty preset tasks: ten start positions per layout, each to be reduced
// to a single peg.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "layouts.h"

namespace pernola {

// Tasks per layout; every block start and the list's size are multiples of it, so changing it
// moves where each record lies.
inline constexpr int AufgabenJeLayout = 10;

// A task as it is drawn: the peg count written above the picture and the 7 x 7
// grid, first row on top; 'o' a peg, '.' an empty hole, ' ' no hole.
struct Aufgabenbild {
    // Layout 1..4; with nummer it alone decides where the record is written, not the picture's
    // place in the list.
    std::uint8_t layout;
    // Task number 1..10 within its layout.
    std::uint8_t nummer;
    // Copied as written into byte 0 of the record, the count Aufgabensteine returns.
    std::uint8_t steine;
    std::array<std::string_view, 7> zeilen;
};

// clang-format off
inline constexpr std::array<Aufgabenbild, 40> Aufgabenbilder{{
    // layout 1
    {1, 1, 9, {
        "  ...  ",
        "  .o.  ",
        "...o...",
        ".ooooo.",
        "...o...",
        "  .o.  ",
        "  ...  ",
    }},
    {1, 2, 12, {
        "  ...  ",
        "  .o.  ",
        "..ooo..",
        ".oo.oo.",
        "..ooo..",
        "  .o.  ",
        "  ...  ",
    }},
    {1, 3, 13, {
        "  ...  ",
        "  ...  ",
        ".ooooo.",
        "..ooo..",
        ".ooooo.",
        "  ...  ",
        "  ...  ",
    }},
    {1, 4, 13, {
        "  ...  ",
        "  ...  ",
        ".oo.oo.",
        ".ooooo.",
        ".oo.oo.",
        "  ...  ",
        "  ...  ",
    }},
    {1, 5, 13, {
        "  ...  ",
        "  .o.  ",
        ".ooooo.",
        "...o...",
        ".ooooo.",
        "  .o.  ",
        "  ...  ",
    }},
    {1, 6, 16, {
        "  ...  ",
        "  .o.  ",
        "..ooo..",
        ".ooooo.",
        "ooooooo",
        "  ...  ",
        "  ...  ",
    }},
    {1, 7, 9, {
        "  ...  ",
        "  ...  ",
        "..ooo..",
        "..o.oo.",
        "..ooo..",
        "  ...  ",
        "  ...  ",
    }},
    {1, 8, 11, {
        "  ...  ",
        "  .o.  ",
        "..ooo..",
        ".o.o.o.",
        "..ooo..",
        "  .o.  ",
        "  ...  ",
    }},
    {1, 9, 9, {
        "  ...  ",
        "  o.o  ",
        "..o.o..",
        "...o...",
        "..o.o..",
        "  o.o  ",
        "  ...  ",
    }},
    {1, 10, 17, {
        "  .o.  ",
        "  .o.  ",
        ".ooooo.",
        "..o.o..",
        "ooo.ooo",
        "  .o.  ",
        "  .o.  ",
    }},
    // layout 2
    {2, 1, 16, {
        "  .o.  ",
        " .ooo. ",
        ".o...o.",
        ".oo.oo.",
        ".o...o.",
        " .ooo. ",
        "  .o.  ",
    }},
    {2, 2, 17, {
        "  ...  ",
        " oo.oo ",
        ".oo.oo.",
        "...o...",
        ".oo.oo.",
        " oo.oo ",
        "  ...  ",
    }},
    {2, 3, 15, {
        "  ...  ",
        " ..... ",
        ".ooooo.",
        "oo.o.oo",
        ".ooooo.",
        " ..... ",
        "  ...  ",
    }},
    {2, 4, 13, {
        "  .o.  ",
        " ooooo ",
        "...o...",
        ".......",
        "...o...",
        " ooooo ",
        "  ...  ",
    }},
    {2, 5, 21, {
        "  o.o  ",
        " .ooo. ",
        ".o.o.o.",
        ".ooooo.",
        ".o.o.o.",
        " .ooo. ",
        "  o.o  ",
    }},
    {2, 6, 15, {
        "  ...  ",
        " oo... ",
        ".oo....",
        "ooooooo",
        "....oo.",
        " ...oo ",
        "  ...  ",
    }},
    {2, 7, 19, {
        "  ...  ",
        " .ooo. ",
        ".ooooo.",
        "..ooo..",
        ".ooooo.",
        " .ooo. ",
        "  ...  ",
    }},
    {2, 8, 15, {
        "  .o.  ",
        " ooooo ",
        ".......",
        "..ooo..",
        ".......",
        " ooooo ",
        "  .o.  ",
    }},
    {2, 9, 16, {
        "  .o.  ",
        " ..o.. ",
        "..ooo..",
        ".ooooo.",
        ".oo.oo.",
        " o...o ",
        "  ...  ",
    }},
    {2, 10, 16, {
        "  .o.  ",
        " oo.oo ",
        "...o...",
        ".oo.oo.",
        "...o...",
        " oo.oo ",
        "  .o.  ",
    }},
    // layout 3
    {3, 1, 29, {
        " .o.o. ",
        "ooo.ooo",
        "ooo.ooo",
        "...o...",
        "ooo.ooo",
        "ooo.ooo",
        " .o.o. ",
    }},
    {3, 2, 29, {
        " ..... ",
        "ooooooo",
        "ooooooo",
        "...o...",
        "ooooooo",
        "ooooooo",
        " ..... ",
    }},
    {3, 3, 32, {
        " .ooo. ",
        "ooooooo",
        "oo...oo",
        "oo...oo",
        "oo...oo",
        "ooooooo",
        " .ooo. ",
    }},
    {3, 4, 18, {
        " ..o.. ",
        "..ooo..",
        ".ooooo.",
        "...o...",
        "...o...",
        "..ooo..",
        " oo.oo ",
    }},
    {3, 5, 27, {
        " ..o.. ",
        ".o.o.o.",
        "ooo.ooo",
        "ooooooo",
        "ooo.ooo",
        ".o.o.o.",
        " ..o.. ",
    }},
    {3, 6, 28, {
        " o...o ",
        ".ooooo.",
        ".ooooo.",
        "oo...oo",
        ".ooooo.",
        ".ooooo.",
        " o...o ",
    }},
    {3, 7, 35, {
        " o.o.o ",
        "ooooooo",
        "o.o.o.o",
        "ooooooo",
        "o.o.o.o",
        "ooooooo",
        " o.o.o ",
    }},
    {3, 8, 34, {
        " .ooo. ",
        ".ooooo.",
        "ooo.ooo",
        "ooo.ooo",
        "ooo.ooo",
        ".ooooo.",
        " .ooo. ",
    }},
    {3, 9, 23, {
        " ..o.. ",
        ".ooooo.",
        ".o.o.o.",
        "oo.o.oo",
        ".o.o.o.",
        ".ooooo.",
        " ..o.. ",
    }},
    {3, 10, 24, {
        " ooooo ",
        ".ooooo.",
        ".......",
        ".oo.oo.",
        ".......",
        ".ooooo.",
        " ooooo ",
    }},
    // layout 4
    {4, 1, 31, {
        "oooo...",
        "oooo...",
        "oooo...",
        "ooooooo",
        "...oooo",
        "...oooo",
        "...oooo",
    }},
    {4, 2, 33, {
        "ooooooo",
        "ooo.ooo",
        ".......",
        "ooooooo",
        ".......",
        "ooo.ooo",
        "ooooooo",
    }},
    {4, 3, 24, {
        "...o...",
        "..ooo..",
        ".ooooo.",
        "ooo.ooo",
        ".ooooo.",
        "..ooo..",
        "...o...",
    }},
    {4, 4, 25, {
        "..ooo..",
        "..ooo..",
        "..ooo..",
        "ooooooo",
        "..ooo..",
        "..ooo..",
        "..ooo..",
    }},
    {4, 5, 25, {
        ".......",
        "ooo.ooo",
        "ooo.ooo",
        "...o...",
        "ooo.ooo",
        "ooo.ooo",
        ".......",
    }},
    {4, 6, 28, {
        "...o...",
        ".ooooo.",
        ".ooooo.",
        "ooo.ooo",
        ".ooooo.",
        ".ooooo.",
        "...o...",
    }},
    {4, 7, 28, {
        "...o...",
        "ooo.ooo",
        "o.o.o.o",
        "ooo.ooo",
        "o.o.o.o",
        "ooo.ooo",
        "...o...",
    }},
    {4, 8, 25, {
        "..ooo..",
        "..ooo..",
        ".ooooo.",
        ".o.o.o.",
        ".ooooo.",
        "..ooo..",
        "..ooo..",
    }},
    {4, 9, 33, {
        ".oo.oo.",
        "oo.o.oo",
        "o.ooo.o",
        ".ooooo.",
        "o.ooo.o",
        "oo.o.oo",
        ".oo.oo.",
    }},
    {4, 10, 33, {
        "oo...oo",
        "ooo.ooo",
        ".ooooo.",
        "..ooo..",
        ".ooooo.",
        "ooo.ooo",
        "oo...oo",
    }},
}};
// clang-format on

namespace detail {

// Bytes in one record of layout L: the peg count plus one per hole, 34, 38, 46 and 50 for layouts
// 1 to 4.
constexpr int Satzlaenge(int L) { return Lochzahl[L - 1] + 1; }

// Index of the first record of layout L: ten records of each earlier layout, giving 0, 340, 720
// and 1180 for layouts 1 to 4, e.g. 340 + 10 * 38 = 720.
constexpr int Blockanfang(int L) {
    int anfang = 0;
    for (int l = 1; l < L; ++l) anfang += AufgabenJeLayout * Satzlaenge(l);
    return anfang;
}

// The start of a layout after the last one is the end of the fourth: 1180 + 10 * 50 = 1680 bytes.
inline constexpr int AufgabenlisteGroesse = Blockanfang(AnzahlLayouts + 1);

// Turns the pictures into the stored records. A picture whose blanks do not
// match the layout's holes, or that holds another character, stops compilation.
constexpr std::array<std::uint8_t, AufgabenlisteGroesse> BaueAufgabenliste() {
    // Value-initialised: constant evaluation needs every byte set, and a record no picture reaches
    // stays zero.
    std::array<std::uint8_t, AufgabenlisteGroesse> liste{};
    // The pictures may come in any order, since each record's place is computed; a second picture
    // with the same layout and number writes over the first.
    for (const Aufgabenbild& bild : Aufgabenbilder) {
        // L also picks the layout whose holes the picture is checked against.
        const int L = bild.layout;
        // Start of this picture's record, e.g. layout 2, task 3: 340 + 2 * 38 = 416, with its
        // cells at 417..453.
        int i = Blockanfang(L) + (bild.nummer - 1) * Satzlaenge(L);
        // The post-increment leaves i on the record's cell 1.
        liste[i++] = bild.steine;
        // Rows top to bottom and columns left to right visit the holes in the order the cells are
        // numbered, so each byte written is the next cell, 1..N.
        for (int z = 0; z < Rastergroesse; ++z) {
            // Throwing during constant evaluation makes the initialiser of Aufgabenliste no
            // constant expression; a row of another length, such as one with its trailing blanks
            // cut, would shift columns against the layout.
            if (bild.zeilen[z].size() != Rastergroesse) throw "task row must have 7 characters";
            for (int s = 0; s < Rastergroesse; ++s) {
                const char ch = bild.zeilen[z][s];
                // Non-holes take no byte and must be blank: row 0 of layout 1 has holes only in
                // columns 2..4, so it reads as two blanks, three dots or pegs, two blanks.
                if (!IstLoch(L, z, s)) {
                    if (ch != ' ') throw "task picture marks a position that is no hole";
                    continue;
                }
                // Every hole either throws here or writes one byte, so each record gets exactly
                // one byte per hole after its count.
                if (ch != 'o' && ch != '.') throw "task hole must be 'o' or '.'";
                liste[i++] = ch == 'o' ? 1 : 0;
            }
        }
    }
    // This is the value Aufgabenliste is initialised with at compile time.
    return liste;
}

}  // namespace detail

// The task records, layout by layout, task 1 first. A record of layout L holds
// N + 1 bytes: the peg count, then the state (1 peg, 0 empty) of cells 1..N.
inline constexpr std::array<std::uint8_t, detail::AufgabenlisteGroesse> Aufgabenliste =
    detail::BaueAufgabenliste();

// The record of task t (1..10) of layout L (1..4).
constexpr std::span<const std::uint8_t> Aufgabensatz(int L, int t) {
    // Slices one record out of the flat list; e.g. layout 3, task 10 begins at 720 + 9 * 46 = 1134
    // and spans 46 bytes, and Aufgabensatz(1, 1)[0] is 9, the first picture's peg count.
    return std::span<const std::uint8_t>(Aufgabenliste)
        .subspan(detail::Blockanfang(L) + (t - 1) * detail::Satzlaenge(L), detail::Satzlaenge(L));
}

// Peg count of task t of layout L (byte 0 of its record).
constexpr std::uint8_t Aufgabensteine(int L, int t) { return Aufgabensatz(L, t)[0]; }

}  // namespace pernola
