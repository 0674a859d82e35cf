// What the player should see, worked out on the test's side: the board
// geometry, the hit areas, the forty task positions and the mode strips,
// written out here on their own so that a change to the game's tables shows
// up as a difference on the screen. Only the pictures themselves (background
// and peg strips) are taken from the program's resources.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

namespace e2e {

inline constexpr int BrettBreite = 600;
inline constexpr int BrettHoehe = 450;

// Hole count of layout L (1..4).
int Loecher(int L);

// Cell states 1..N: 0 empty, 1 peg, 2 selected peg; index 0 unused.
using Brett = std::array<int, 50>;

Brett VollesBrett(int L);
// Start position of task k (1..10) of layout L.
Brett Aufgabenbrett(int L, int k);
int Steine(int L, const Brett& b);

// Carries out the jump from `von` to `nach` on the test's own board: the
// cell between them is the one jumped over. False, with the board unchanged,
// when the jump is not legal.
bool Springe(int L, Brett& b, int von, int nach);

// Whether any legal jump is left.
bool SprungMoeglich(int L, const Brett& b);

// Top-left corner of the peg frame of cell c and the frame size.
QPoint Feldpos(int L, int c);
QSize Rahmen(int L);

// The cell under a board point by the hit areas of the layout, or 0.
int ModellFeld(int L, QPoint p);

// A board point that lies in cell c's hit area: the centre of its box, or on
// layout 2, where the peg's picture shapes the area, the nearest point to the
// centre that belongs to the cell.
QPoint Klickpunkt(int L, int c);

// The board as the view should compose it: the layout's background with the
// peg frame of every occupied cell on top, in ascending cell order, pure
// black left out. At `massstab` 2 from the double-size pictures, each at
// twice its place: what a screen of two device pixels per pixel shows.
QImage ErwartetesBrett(int L, const Brett& b, int massstab = 1);

// The mode bar around the strip, from panel pixel (4, 4) to (329, 29): the
// strip's board icons on black and the yellow marking frame at panel Left
// `rahmenLinks`. The undo button's square is left to `UndoFeld`.
inline constexpr QPoint LeistenAusschnitt{4, 4};
QImage ErwarteteLeiste(int L, int rahmenLinks);
// The undo button's artwork inside the image of ErwarteteLeiste: not compared.
QRect UndoFeld();

// Strip x of the buttons, in strip pixels (the middle of each slot).
inline constexpr int LeisteFreierStart = 12;
inline constexpr int LeisteZufallsstart = 36;
inline constexpr int LeisteZurueck = 311;
int LeisteAufgabe(int k);
// Frame Left in the panel for a task k (1..10), free start and random start.
int RahmenLinksAufgabe(int k);
inline constexpr int RahmenLinksFrei = 4;

// Thumbnail places in the layout dialog (client pixels), each 150 x 113.
QRect Vorschaubild(int L);

// A picture of the program's resources in the display format, at 1 or at
// double size.
const QImage& Programmbild(const QString& name, int massstab = 1);

// Pixels whose colour differs by more than `toleranz` in one channel,
// comparing `erwartet` with the part of `schirm` at `ort`. Points of
// `erwartet` inside one of `auslassen` are skipped. `unterschiede`, when
// given, receives a mask of the differing pixels.
int Abweichungen(const QImage& schirm, QPoint ort, const QImage& erwartet, const std::vector<QRect>& auslassen,
                 int toleranz, QImage* unterschiede = nullptr);

// The cells of a layout whose frame area holds differing pixels of a mask
// made by Abweichungen.
std::vector<int> AbweichendeZellen(int L, const QImage& unterschiede, int mindestens);

}  // namespace e2e
