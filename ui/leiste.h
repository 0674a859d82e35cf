// Draws the mode-bar strip of a layout: the full board, the board with the
// centre empty, the ten task positions and the undo button, on black.
#pragma once

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>

namespace pernola {

// A 324 x 24 picture of the strip of layout `spielform` (1..4). At
// `massstab` 2 it is drawn with twice the pixels in each direction and a
// device pixel ratio of 2, for screens that draw two device pixels per pixel.
QImage ZeichneLeiste(int spielform, int massstab = 1);

// The marks of solved tasks: a short green bar under the icon of each
// solved task, in the black margin of the mode bar's panel below the strip
// and below the marking frame, so that neither the strip's pictures nor the
// frame nor what a click hits changes. Mouse presses go through it.
class Leistenmarken : public QWidget {
    Q_OBJECT
public:
    // The panel of the strip: the marks take its rows 30 and 31.
    explicit Leistenmarken(QWidget* panel);

    // The solved tasks of a layout, bit t - 1 for task t.
    void SetzeGeloest(int spielform, std::uint16_t aufgaben);
    // Shows the marks of this layout.
    void ZeigeLayout(int spielform);
    // Whether task t (1..10) of the layout shown carries a mark.
    bool Geloest(int aufgabe) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::array<std::uint16_t, 5> geloest_{};
    int spielform_ = 1;
};

}  // namespace pernola
