// The board pictures and their composition: the background of the current
// layout with one pre-rendered peg frame on every hole that holds a peg,
// composed in the back buffer Kopie through the scratch image Stein.
//
// Every picture exists twice: as made for the board's 600 x 450 pixels, and
// rendered at double size for screens that draw two device pixels per
// pixel. A view holds one set, the one its screen needs; at double size
// Kopie has 1200 x 900 pixels and a device pixel ratio of 2, so it is
// painted at the board's size, and every position is simply doubled.
#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

namespace pernola {

class Brettansicht {
public:
    // Loads the peg strips at `massstab` (1 or 2); each background is decoded
    // at its first use.
    explicit Brettansicht(int massstab = 1);

    int Massstab() const { return massstab_; }

    // Drops the pictures and loads the set of the other size, for a board
    // moved to a screen of another pixel ratio.
    void WechsleMassstab(int massstab);

    // Composes the board of layout `spielform` (1..4) from `brett` (cells
    // 1..N: 0 empty, 1 peg, 2 selected peg) into Kopie. No image is created.
    void Komponiere(int spielform, const std::array<std::uint8_t, 50>& brett);

    const QImage& Hintergrund(int spielform);

    // Whether the layout-2 selected-peg strip of the board's size is not
    // pure black at a point (the hit shapes, whatever size is drawn);
    // points outside the strip count as black.
    bool Blau2NichtSchwarz(int spalte, int zeile) const;

    // The picture holders, named as on the form, at the view's size.
    QImage Original1, Original2, original3, Original4;
    QImage Rot1, Blau1, Rot2, Blau2, Gelb3, Blau3, Gruen, Gelb;
    QImage Kopie;  // back buffer, 600 x 450 board pixels
    QImage Stein;  // scratch surface for one peg frame, 46 x 46 board pixels

private:
    struct Layoutbilder {
        QImage* hintergrund;
        const char* datei;
        const QImage* stein;
        const QImage* gewaehlt;
    };
    void Lade();

    int massstab_ = 1;
    QImage blau2Treffer_;  // Blau2 at the board's size, for the hit test
    std::array<Layoutbilder, 5> layouts_;
    // What Kopie holds since the last composition: the background of layout
    // `gezeigteForm_` (0: anything else) with the frames of the cells that
    // were not empty in `gezeigtesBrett_`. Only their rectangles differ from
    // the background, so only they need the background again.
    int gezeigteForm_ = 0;
    std::array<std::uint8_t, 50> gezeigtesBrett_{};
};

// Loads a shipped picture in the display format (32-bit RGB). At `massstab`
// 2 it loads the double-size picture of that name and gives it a device
// pixel ratio of 2, so that it is drawn at the size of the original.
QImage LadeAnzeigebild(const QString& name, int massstab = 1);

}  // namespace pernola
