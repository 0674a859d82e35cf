/*
 * Models the board on the test's side and builds expected images from it. Holes are numbered 1..N
 * row by row, left to right, over the centred rows of Zeilenloecher; ZelleBei and Platz convert
 * between cell numbers and grid places. Springe and SprungMoeglich play moves on a Brett.
 * ErwartetesBrett and ErwarteteLeiste draw the expected board and mode bar from resource pictures,
 * which Programmbild loads once and caches. Abweichungen and AbweichendeZellen compare a screen
 * with such an image and map the differing pixels back to cells. ModellFeld and Klickpunkt find
 * cells from the per-layout hit boxes in InBox.
 */
#include "brettmodell.h"

#include <QColor>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string_view>

#include "brettansicht.h"

namespace e2e {

namespace {

// Holes per grid row, first row first; rows are centred in the 7 x 7 grid.
constexpr int Zeilenloecher[5][7] = {
    {}, {3, 3, 7, 7, 7, 3, 3}, {3, 5, 7, 7, 7, 5, 3}, {5, 7, 7, 7, 7, 7, 5}, {7, 7, 7, 7, 7, 7, 7}};

// Peg frame width and height per layout, index 0 unused. The width is also the width of one cell's
// slice in a strip picture, so cell c's frame starts at strip x (c-1) * width.
constexpr QSize Rahmengroesse[5] = {{0, 0}, {33, 33}, {43, 32}, {34, 30}, {25, 22}};

// Frame positions, cell 1 first, one line per board row.
// clang-format off
const std::vector<QPoint> Positionen[5] = {
    {},
    {
        {298, 176}, {330, 187}, {364, 198},
        {274, 191}, {306, 203}, {341, 215},
        {186, 184}, {216, 196}, {248, 207}, {281, 220}, {316, 233}, {352, 247}, {391, 262},
        {158, 200}, {187, 212}, {219, 225}, {253, 239}, {288, 253}, {326, 268}, {365, 285},
        {127, 217}, {157, 230}, {189, 244}, {223, 258}, {259, 274}, {298, 291}, {338, 308},
        {156, 264}, {190, 280}, {227, 297},
        {120, 287}, {155, 304}, {192, 322},
    },
    {
        {308, 160}, {340, 172}, {373, 184},
        {250, 162}, {280, 174}, {312, 186}, {346, 200}, {383, 214},
        {191, 164}, {220, 176}, {251, 189}, {283, 202}, {317, 217}, {354, 232}, {393, 249},
        {159, 178}, {188, 191}, {219, 205}, {251, 219}, {286, 235}, {323, 252}, {363, 270},
        {125, 193}, {153, 207}, {184, 222}, {217, 238}, {252, 255}, {290, 273}, {330, 292},
        {116, 225}, {147, 241}, {180, 258}, {215, 276}, {253, 296},
        {107, 261}, {139, 280}, {175, 300},
    },
    {
        {191, 138}, {231, 143}, {271, 148}, {311, 153}, {352, 158},
        {138, 156}, {178, 161}, {219, 166}, {260, 171}, {302, 177}, {344, 182}, {387, 188},
        {124, 180}, {165, 185}, {207, 191}, {249, 196}, {292, 202}, {335, 208}, {379, 213},
        {109, 205}, {151, 211}, {194, 217}, {238, 222}, {281, 228}, {326, 234}, {371, 241},
        {93, 232}, {137, 238}, {181, 244}, {225, 250}, {270, 257}, {316, 263}, {362, 269},
        {76, 260}, {121, 267}, {166, 273}, {212, 280}, {259, 286}, {306, 293}, {353, 300},
        {105, 297}, {151, 304}, {198, 311}, {246, 318}, {295, 326},
    },
    {
        {96, 53}, {129, 52}, {162, 51}, {195, 50}, {227, 49}, {260, 48}, {292, 47},
        {98, 85}, {131, 84}, {163, 83}, {196, 82}, {229, 81}, {261, 80}, {293, 79},
        {99, 116}, {132, 115}, {165, 114}, {197, 113}, {230, 112}, {262, 111}, {294, 111},
        {101, 148}, {134, 147}, {166, 146}, {199, 145}, {231, 144}, {263, 143}, {295, 142},
        {103, 179}, {135, 178}, {168, 177}, {200, 176}, {232, 175}, {264, 174}, {296, 172},
        {105, 210}, {137, 209}, {169, 208}, {201, 207}, {233, 205}, {265, 204}, {297, 203},
        {106, 241}, {139, 239}, {171, 238}, {203, 237}, {234, 236}, {266, 235}, {298, 233},
    },
};

// Hit box side of each layout-1 cell, and width and height of each layout-3 cell.
constexpr int Feldgroesse1[33] = {
    24, 24, 26,
    25, 25, 26,
    24, 25, 26, 27, 28, 30, 30,
    24, 27, 27, 28, 29, 30, 32,
    26, 27, 28, 29, 31, 32, 33,
    30, 32, 32,
    32, 32, 33};

// Indexed by c-1 over the 45 holes of layout 3, whose rows hold 5+7+7+7+7+7+5 = 45.
constexpr QSize Feldgroesse3[45] = {
    {28, 22}, {28, 22}, {28, 22}, {29, 22}, {30, 23},
    {29, 23}, {30, 23}, {29, 23}, {31, 24}, {29, 22}, {30, 23}, {29, 23},
    {30, 23}, {30, 23}, {30, 23}, {30, 24}, {30, 24}, {31, 23}, {31, 24},
    {31, 24}, {32, 24}, {31, 24}, {31, 25}, {32, 25}, {31, 25}, {31, 25},
    {32, 25}, {31, 25}, {31, 25}, {32, 26}, {32, 25}, {32, 26}, {33, 27},
    {33, 26}, {33, 26}, {33, 27}, {33, 27}, {33, 28}, {33, 28}, {34, 28},
    {33, 28}, {34, 28}, {34, 28}, {34, 29}, {34, 28},
};

// The ten tasks of each layout: peg count and picture ('o' peg, '.' empty
// hole, ' ' no hole), first row on top.
struct Aufgabenbild {
    // Checked against the pegs counted from the picture, so the two columns of the table guard
    // each other.
    int steine;
    // Seven characters per row, read by column; a ' ' is never read, because ZelleBei gives 0
    // there.
    std::string_view zeilen[7];
};

// Task k of layout L is entry (L-1)*10 + (k-1); for example, layout 2 task 3 is entry 12.
constexpr Aufgabenbild Aufgaben[40] = {
    // layout 1
    {9, {"  ...  ", "  .o.  ", "...o...", ".ooooo.", "...o...", "  .o.  ", "  ...  "}},
    {12, {"  ...  ", "  .o.  ", "..ooo..", ".oo.oo.", "..ooo..", "  .o.  ", "  ...  "}},
    {13, {"  ...  ", "  ...  ", ".ooooo.", "..ooo..", ".ooooo.", "  ...  ", "  ...  "}},
    {13, {"  ...  ", "  ...  ", ".oo.oo.", ".ooooo.", ".oo.oo.", "  ...  ", "  ...  "}},
    {13, {"  ...  ", "  .o.  ", ".ooooo.", "...o...", ".ooooo.", "  .o.  ", "  ...  "}},
    {16, {"  ...  ", "  .o.  ", "..ooo..", ".ooooo.", "ooooooo", "  ...  ", "  ...  "}},
    {9, {"  ...  ", "  ...  ", "..ooo..", "..o.oo.", "..ooo..", "  ...  ", "  ...  "}},
    {11, {"  ...  ", "  .o.  ", "..ooo..", ".o.o.o.", "..ooo..", "  .o.  ", "  ...  "}},
    {9, {"  ...  ", "  o.o  ", "..o.o..", "...o...", "..o.o..", "  o.o  ", "  ...  "}},
    {17, {"  .o.  ", "  .o.  ", ".ooooo.", "..o.o..", "ooo.ooo", "  .o.  ", "  .o.  "}},
    // layout 2
    {16, {"  .o.  ", " .ooo. ", ".o...o.", ".oo.oo.", ".o...o.", " .ooo. ", "  .o.  "}},
    {17, {"  ...  ", " oo.oo ", ".oo.oo.", "...o...", ".oo.oo.", " oo.oo ", "  ...  "}},
    {15, {"  ...  ", " ..... ", ".ooooo.", "oo.o.oo", ".ooooo.", " ..... ", "  ...  "}},
    {13, {"  .o.  ", " ooooo ", "...o...", ".......", "...o...", " ooooo ", "  ...  "}},
    {21, {"  o.o  ", " .ooo. ", ".o.o.o.", ".ooooo.", ".o.o.o.", " .ooo. ", "  o.o  "}},
    {15, {"  ...  ", " oo... ", ".oo....", "ooooooo", "....oo.", " ...oo ", "  ...  "}},
    {19, {"  ...  ", " .ooo. ", ".ooooo.", "..ooo..", ".ooooo.", " .ooo. ", "  ...  "}},
    {15, {"  .o.  ", " ooooo ", ".......", "..ooo..", ".......", " ooooo ", "  .o.  "}},
    {16, {"  .o.  ", " ..o.. ", "..ooo..", ".ooooo.", ".oo.oo.", " o...o ", "  ...  "}},
    {16, {"  .o.  ", " oo.oo ", "...o...", ".oo.oo.", "...o...", " oo.oo ", "  .o.  "}},
    // layout 3
    {29, {" .o.o. ", "ooo.ooo", "ooo.ooo", "...o...", "ooo.ooo", "ooo.ooo", " .o.o. "}},
    {29, {" ..... ", "ooooooo", "ooooooo", "...o...", "ooooooo", "ooooooo", " ..... "}},
    {32, {" .ooo. ", "ooooooo", "oo...oo", "oo...oo", "oo...oo", "ooooooo", " .ooo. "}},
    {18, {" ..o.. ", "..ooo..", ".ooooo.", "...o...", "...o...", "..ooo..", " oo.oo "}},
    {27, {" ..o.. ", ".o.o.o.", "ooo.ooo", "ooooooo", "ooo.ooo", ".o.o.o.", " ..o.. "}},
    {28, {" o...o ", ".ooooo.", ".ooooo.", "oo...oo", ".ooooo.", ".ooooo.", " o...o "}},
    {35, {" o.o.o ", "ooooooo", "o.o.o.o", "ooooooo", "o.o.o.o", "ooooooo", " o.o.o "}},
    {34, {" .ooo. ", ".ooooo.", "ooo.ooo", "ooo.ooo", "ooo.ooo", ".ooooo.", " .ooo. "}},
    {23, {" ..o.. ", ".ooooo.", ".o.o.o.", "oo.o.oo", ".o.o.o.", ".ooooo.", " ..o.. "}},
    {24, {" ooooo ", ".ooooo.", ".......", ".oo.oo.", ".......", ".ooooo.", " ooooo "}},
    // layout 4
    {31, {"oooo...", "oooo...", "oooo...", "ooooooo", "...oooo", "...oooo", "...oooo"}},
    {33, {"ooooooo", "ooo.ooo", ".......", "ooooooo", ".......", "ooo.ooo", "ooooooo"}},
    {24, {"...o...", "..ooo..", ".ooooo.", "ooo.ooo", ".ooooo.", "..ooo..", "...o..."}},
    {25, {"..ooo..", "..ooo..", "..ooo..", "ooooooo", "..ooo..", "..ooo..", "..ooo.."}},
    {25, {".......", "ooo.ooo", "ooo.ooo", "...o...", "ooo.ooo", "ooo.ooo", "......."}},
    {28, {"...o...", ".ooooo.", ".ooooo.", "ooo.ooo", ".ooooo.", ".ooooo.", "...o..."}},
    {28, {"...o...", "ooo.ooo", "o.o.o.o", "ooo.ooo", "o.o.o.o", "ooo.ooo", "...o..."}},
    {25, {"..ooo..", "..ooo..", ".ooooo.", ".o.o.o.", ".ooooo.", "..ooo..", "..ooo.."}},
    {33, {".oo.oo.", "oo.o.oo", "o.ooo.o", ".ooooo.", "o.ooo.o", "oo.o.oo", ".oo.oo."}},
    {33, {"oo...oo", "ooo.ooo", ".ooooo.", "..ooo..", ".ooooo.", "ooo.ooo", "oo...oo"}},
};
// clang-format on

const char* const Hintergrund[5] = {nullptr, "Original1.jpg", "Original2.jpg", "original3.jpg", "Original4.bmp"};
// A strip holds one frame per cell side by side; state 1 draws from Steinstreifen and state 2 from
// Auswahlstreifen.
const char* const Steinstreifen[5] = {nullptr, "Rot1.bmp", "Rot2.bmp", "Gelb3.bmp", "Gruen.bmp"};
const char* const Auswahlstreifen[5] = {nullptr, "Blau1.bmp", "Blau2.bmp", "Blau3.bmp", "Gelb.bmp"};

// A row with n holes leaves (7-n)/2 empty columns on the left: n = 3 gives columns 2..4. Places
// off the 7 x 7 grid give false instead of reading outside the table.
bool IstLoch(int L, int zeile, int spalte) {
    if (zeile < 0 || zeile > 6 || spalte < 0 || spalte > 6) return false;
    const int n = Zeilenloecher[L][zeile];
    const int rand = (7 - n) / 2;
    return spalte >= rand && spalte < rand + n;
}

// Counts the holes in reading order up to and including the given place. In layout 1, row 2 column
// 0 follows the 3+3 holes of rows 0 and 1, so it is cell 7. Any place that is not a hole gives 0,
// so 0 always means no cell.
int ZelleBei(int L, int zeile, int spalte) {
    if (!IstLoch(L, zeile, spalte)) return 0;
    int c = 0;
    for (int z = 0; z <= zeile; ++z)
        for (int s = 0; s < 7; ++s)
            if (IstLoch(L, z, s) && (z < zeile || s <= spalte)) ++c;
    return c;
}

// Inverse of ZelleBei: walks the holes in the same order and returns the c-th one as x = column, y
// = row. A c below 1 or above the hole count throws.
QPoint Platz(int L, int c) {  // (column, row)
    int n = 0;
    for (int z = 0; z < 7; ++z)
        for (int s = 0; s < 7; ++s)
            if (IstLoch(L, z, s) && ++n == c) return {s, z};
    throw std::out_of_range("no such cell");
}

// All bounds are strict, so points on a box's edge belong to no cell. Layout 1 boxes are s wide
// and s+5 tall. On layout 2, a point inside the 43 x 32 box counts only if the cell's slice of the
// selection strip is not black there, ignoring alpha. Layout 3 uses a size per cell. Any other
// layout uses a fixed box from x-4 to x+26 and from y-6 to y+23.
bool InBox(int L, int c, QPoint p) {
    const QPoint f = Feldpos(L, c);
    const int x = f.x(), y = f.y(), X = p.x(), Y = p.y();
    switch (L) {
        case 1: {
            const int s = Feldgroesse1[c - 1];
            return x < X && X < x + s && y < Y && Y < y + s + 5;
        }
        case 2: {
            if (!(x < X && X < x + 43 && y < Y && Y < y + 32)) return false;
            const QImage& blau = Programmbild("Blau2.bmp");
            return (blau.pixel((c - 1) * 43 + (X - x), Y - y) & 0xFFFFFFu) != 0;
        }
        case 3: {
            const QSize g = Feldgroesse3[c - 1];
            return x < X && X < x + g.width() && y < Y && Y < y + g.height();
        }
        default:
            return x - 4 < X && X < x + 26 && y - 6 < Y && Y < y + 23;
    }
}

// Middle of the hit box of cell c.
QPoint Boxmitte(int L, int c) {
    // Matches the boxes of InBox. For a layout 1 cell with s = 24 the middle is (12, 14). On
    // layout 4 the box spans -4..26 and -6..23, which gives (11, 8) after integer rounding.
    const QPoint f = Feldpos(L, c);
    switch (L) {
        case 1: {
            const int s = Feldgroesse1[c - 1];
            return f + QPoint(s / 2, (s + 5) / 2);
        }
        case 2:
            return f + QPoint(21, 16);
        case 3: {
            const QSize g = Feldgroesse3[c - 1];
            return f + QPoint(g.width() / 2, g.height() / 2);
        }
        default:
            return f + QPoint(11, 8);
    }
}

void Punkt(QImage& bild, int x, int y, QRgb farbe) { bild.setPixel(x, y, farbe); }

// A 2 x 2 board dot of the mode strip.
void Icon(QImage& bild, int L, int links, const Brett& b) {
    // Each hole becomes a 2 x 2 dot at a 3-pixel pitch, 2 pixels in from the top and from `links`.
    // Row 3 column 6 lands at (links+20, 11). A peg is red with a dark bottom-right pixel; an
    // empty hole is shaded white to grey. Places without a hole are left as they are.
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j) {
            const int c = ZelleBei(L, i, j);
            if (c == 0) continue;
            const int x = links + 2 + 3 * j, y = 2 + 3 * i;
            if (b[c] != 0) {
                Punkt(bild, x, y, qRgb(255, 0, 0));
                Punkt(bild, x + 1, y, qRgb(255, 0, 0));
                Punkt(bild, x, y + 1, qRgb(255, 0, 0));
                Punkt(bild, x + 1, y + 1, qRgb(128, 0, 0));
            } else {
                Punkt(bild, x, y, qRgb(255, 255, 255));
                Punkt(bild, x + 1, y, qRgb(192, 192, 192));
                Punkt(bild, x, y + 1, qRgb(192, 192, 192));
                Punkt(bild, x + 1, y + 1, qRgb(128, 128, 128));
            }
        }
}

}  // namespace

// Layout 1 gives 3+3+7+7+7+3+3 = 33.
int Loecher(int L) {
    int n = 0;
    for (int z = 0; z < 7; ++z) n += Zeilenloecher[L][z];
    return n;
}

// Sets only cells 1..N; index 0 and the array slots past N stay 0.
Brett VollesBrett(int L) {
    Brett b{};
    for (int c = 1; c <= Loecher(L); ++c) b[c] = 1;
    return b;
}

// Expects L in 1..4 and k in 1..10. Throws logic_error when the picture's 'o' count disagrees with
// the table's peg count.
Brett Aufgabenbrett(int L, int k) {
    const Aufgabenbild& a = Aufgaben[(L - 1) * 10 + (k - 1)];
    Brett b{};
    for (int z = 0; z < 7; ++z)
        for (int s = 0; s < 7; ++s)
            if (const int c = ZelleBei(L, z, s)) b[c] = a.zeilen[z][static_cast<std::size_t>(s)] == 'o' ? 1 : 0;
    if (Steine(L, b) != a.steine) throw std::logic_error("task picture and peg count disagree");
    return b;
}

// Counts every non-zero state, so a selected peg (2) counts as a peg.
int Steine(int L, const Brett& b) {
    int n = 0;
    for (int c = 1; c <= Loecher(L); ++c) n += b[c] != 0 ? 1 : 0;
    return n;
}

// Accepts only straight jumps of two places; d/2 then names the place in between. Example: layout
// 1 jump 5 -> 17 goes from (3,1) to (3,3) over (3,2), which is cell 10. A peg in state 2 may jump;
// the landing cell always gets state 1. Cell numbers outside the layout throw from Platz.
bool Springe(int L, Brett& b, int von, int nach) {
    const QPoint p = Platz(L, von), q = Platz(L, nach);
    const QPoint d = q - p;
    const bool gerade = (std::abs(d.x()) == 2 && d.y() == 0) || (d.x() == 0 && std::abs(d.y()) == 2);
    if (!gerade) return false;
    const int ueber = ZelleBei(L, p.y() + d.y() / 2, p.x() + d.x() / 2);
    if (ueber == 0 || b[von] == 0 || b[ueber] == 0 || b[nach] != 0) return false;
    b[von] = 0;
    b[ueber] = 0;
    b[nach] = 1;
    return true;
}

// Tries every ordered pair of cells on a fresh copy, so `b` is never changed. When von equals
// nach, d is zero and Springe rejects the pair.
bool SprungMoeglich(int L, const Brett& b) {
    for (int von = 1; von <= Loecher(L); ++von)
        for (int nach = 1; nach <= Loecher(L); ++nach) {
            Brett probe = b;
            if (Springe(L, probe, von, nach)) return true;
        }
    return false;
}

// at() throws for a cell number outside the layout's position table.
QPoint Feldpos(int L, int c) { return Positionen[L].at(static_cast<std::size_t>(c - 1)); }

QSize Rahmen(int L) { return Rahmengroesse[L]; }

// Scans cells in ascending order, so where boxes overlap the lower cell number wins. Returns 0
// when no box holds the point.
int ModellFeld(int L, QPoint p) {
    for (int c = 1; c <= Loecher(L); ++c)
        if (InBox(L, c, p)) return c;
    return 0;
}

// Searches square rings of radius 0..11 around the box middle, starting with the middle itself.
// The max test keeps only each ring's border, so inner points are not tried again. A point is
// accepted only when ModellFeld gives c, which rules out points that a lower-numbered overlapping
// cell claims.
QPoint Klickpunkt(int L, int c) {
    const QPoint mitte = Boxmitte(L, c);
    for (int r = 0; r < 12; ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                const QPoint p = mitte + QPoint(dx, dy);
                if (ModellFeld(L, p) == c) return p;
            }
    throw std::runtime_error("no point of the cell's hit area near its middle");
}

// copy() gives a separate image, so setPixel leaves the cached picture unchanged. Frames are drawn
// in ascending cell order, so a later cell paints over an earlier one where they overlap. At scale
// 2, both the positions and the frame size double: a layout 1 frame is then 66 x 66 at twice
// Feldpos.
QImage ErwartetesBrett(int L, const Brett& b, int massstab) {
    QImage bild = Programmbild(Hintergrund[L], massstab).copy();
    bild.setDevicePixelRatio(1);
    const QSize r = Rahmen(L) * massstab;
    for (int c = 1; c <= Loecher(L); ++c) {
        if (b[c] == 0) continue;
        const QImage& streifen = Programmbild(b[c] == 2 ? Auswahlstreifen[L] : Steinstreifen[L], massstab);
        const QPoint ort = Feldpos(L, c) * massstab;
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x) {
                // Cell c's frame is slice c-1 of the strip; layout 1 cell 3 at scale 1 starts at
                // strip x 66. Pure black, ignoring alpha, counts as transparent.
                const QRgb p = streifen.pixel((c - 1) * r.width() + x, y);
                if ((p & 0xFFFFFFu) != 0) bild.setPixel(ort.x() + x, ort.y() + y, p);
            }
    }
    return bild;
}

// Task slots begin at strip x 54 and are 24 wide; +12 is the slot middle, so k = 1 gives 66 and k
// = 10 gives 282. The frame's panel Left for k = 1 is 58.
int LeisteAufgabe(int k) { return 54 + 24 * (k - 1) + 12; }
int RahmenLinksAufgabe(int k) { return 58 + 24 * (k - 1); }

// The image is 326 x 26, with the 324 x 24 strip copied in at (1,1). Icons sit at strip x 0 for
// the free start, 24 for the random start, and 54 + 24(k-1) for the tasks. The frame is drawn
// last, at rahmenLinks - 4, so it overwrites icon pixels. RahmenLinksFrei 4 puts it at 0, and task
// 1's 58 puts it at 54. It covers fx..fx+24 and rows 0..25. Any table mismatch in Aufgabenbrett
// throws from here.
QImage ErwarteteLeiste(int L, int rahmenLinks) {
    // Image pixel (0, 0) is panel pixel (4, 4); the strip starts at (1, 1).
    QImage bild(326, 26, QImage::Format_RGB32);
    bild.fill(Qt::black);
    QImage streifen(324, 24, QImage::Format_RGB32);
    streifen.fill(Qt::black);
    Icon(streifen, L, 0, VollesBrett(L));
    Brett zufall = VollesBrett(L);
    // Loecher/2 + 1 is the centre hole in all four layouts: 17 of 33, 19 of 37, 23 of 45 and 25 of
    // 49.
    zufall[Loecher(L) / 2 + 1] = 0;
    Icon(streifen, L, 24, zufall);
    for (int k = 1; k <= 10; ++k) Icon(streifen, L, 54 + 24 * (k - 1), Aufgabenbrett(L, k));
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 324; ++x) bild.setPixel(x + 1, y + 1, streifen.pixel(x, y));
    // The marking frame: a one-pixel yellow outline of 25 x 26.
    const int fx = rahmenLinks - LeistenAusschnitt.x(), fy = 0;
    for (int x = fx; x < fx + 25; ++x) {
        bild.setPixel(x, fy, qRgb(255, 255, 0));
        bild.setPixel(x, fy + 25, qRgb(255, 255, 0));
    }
    for (int y = fy; y < fy + 26; ++y) {
        bild.setPixel(fx, y, qRgb(255, 255, 0));
        bild.setPixel(fx + 24, y, qRgb(255, 255, 0));
    }
    return bild;
}

// Strip x 302, y 2, shifted by one pixel for the strip's offset inside the ErwarteteLeiste image.
QRect UndoFeld() { return {1 + 302, 1 + 2, 20, 20}; }

// The four thumbnails form a 2 x 2 grid offset by (8, 8); layout 4's starts at (167, 130).
QRect Vorschaubild(int L) {
    static const QPoint ort[5] = {{}, {5, 5}, {159, 5}, {5, 122}, {159, 122}};
    return {QPoint(8, 8) + ort[L], QSize(150, 113)};
}

// Cached per name and scale for the rest of the process. References stay valid because std::map
// nodes do not move when others are inserted. A null picture throws before anything is stored, so
// a later call tries to load it again.
const QImage& Programmbild(const QString& name, int massstab) {
    static std::map<std::pair<QString, int>, QImage> bilder;
    auto it = bilder.find({name, massstab});
    if (it == bilder.end()) {
        QImage bild = pernola::LadeAnzeigebild(name, massstab);
        if (bild.isNull()) throw std::runtime_error("picture missing from the resources: " + name.toStdString());
        it = bilder.emplace(std::pair{name, massstab}, bild).first;
    }
    return it->second;
}

// The mask has erwartet's size: black where pixels match, white where they differ. Rects in
// `auslassen` are in erwartet's coordinates. Screen points outside `schirm` compare as black.
int Abweichungen(const QImage& schirm, QPoint ort, const QImage& erwartet, const std::vector<QRect>& auslassen,
                 int toleranz, QImage* unterschiede) {
    if (unterschiede != nullptr) {
        *unterschiede = QImage(erwartet.size(), QImage::Format_RGB32);
        unterschiede->fill(Qt::black);
    }
    int anzahl = 0;
    for (int y = 0; y < erwartet.height(); ++y)
        for (int x = 0; x < erwartet.width(); ++x) {
            if (std::any_of(auslassen.begin(), auslassen.end(), [&](const QRect& r) { return r.contains(x, y); }))
                continue;
            const QPoint s = ort + QPoint(x, y);
            const QRgb e = erwartet.pixel(x, y);
            const QRgb a = schirm.valid(s) ? schirm.pixel(s) : qRgb(0, 0, 0);
            // The largest single-channel difference, alpha ignored: expected (200,100,50) against
            // (205,90,50) gives 10, which is counted only when toleranz is below 10.
            const int d = std::max({std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                                    std::abs(qBlue(a) - qBlue(e))});
            if (d > toleranz) {
                ++anzahl;
                if (unterschiede != nullptr) unterschiede->setPixel(x, y, qRgb(255, 255, 255));
            }
        }
    return anzahl;
}

// Frames are taken at scale-1 positions and sizes, so the mask must be of a whole board at scale
// 1. QRect's right() and bottom() are inclusive, so the loops cover exactly the frame. A pixel
// where frames overlap counts for each of those cells. Mask points outside the image are skipped.
std::vector<int> AbweichendeZellen(int L, const QImage& unterschiede, int mindestens) {
    std::vector<int> zellen;
    const QSize r = Rahmen(L);
    for (int c = 1; c <= Loecher(L); ++c) {
        const QRect feld(Feldpos(L, c), r);
        int n = 0;
        for (int y = feld.top(); y <= feld.bottom(); ++y)
            for (int x = feld.left(); x <= feld.right(); ++x)
                if (unterschiede.valid(x, y) && (unterschiede.pixel(x, y) & 0xFFFFFFu) != 0) ++n;
        if (n >= mindestens) zellen.push_back(c);
    }
    return zellen;
}

}  // namespace e2e
