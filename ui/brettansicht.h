// The board pictures and their composition: the background of the current
// layout with one pre-rendered peg frame on every hole that holds a peg,
// composed in the back buffer Kopie through the scratch image Stein.
#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

namespace pernola {

class Brettansicht {
public:
    // Loads the peg strips; each background is decoded at its first use.
    Brettansicht();

    // Composes the board of layout `spielform` (1..4) from `brett` (cells
    // 1..N: 0 empty, 1 peg, 2 selected peg) into Kopie. No image is created.
    void Komponiere(int spielform, const std::array<std::uint8_t, 50>& brett);

    const QImage& Hintergrund(int spielform);

    // Whether the layout-2 selected-peg strip is not pure black at a point;
    // points outside the strip count as black.
    bool Blau2NichtSchwarz(int spalte, int zeile) const;

    // The picture holders, named as on the form.
    QImage Original1, Original2, original3, Original4;
    QImage Rot1, Blau1, Rot2, Blau2, Gelb3, Blau3, Gruen, Gelb;
    QImage Kopie;  // back buffer, 600 x 450
    QImage Stein;  // scratch surface for one peg frame, 46 x 46

private:
    struct Layoutbilder {
        QImage* hintergrund;
        const char* datei;
        const QImage* stein;
        const QImage* gewaehlt;
    };
    std::array<Layoutbilder, 5> layouts_;
};

// Resource path of a picture shipped with the program.
QString Bildpfad(const QString& name);

// Loads a shipped picture in the display format (32-bit RGB).
QImage LadeAnzeigebild(const QString& name);

}  // namespace pernola
