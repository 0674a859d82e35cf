// At a device pixel ratio of 2 the board, the mode strips and the dialog
// pictures come from the double-size set, composed by the same rule, while
// hit testing stays in the board's own pixels.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineF>

#include <string>

#include "cursorbild.h"
#include "fenstertest.h"
#include "leiste.h"
#include "layouts.h"
#include "spielform.h"
#include "trefferfeld.h"

namespace pernola {
namespace {

std::array<std::uint8_t, 50> Brett(int L, std::uint8_t zustand) {
    std::array<std::uint8_t, 50> b{};
    b[0] = 100;
    for (int c = 1; c <= Lochzahl[L - 1]; ++c) b[c] = zustand;
    return b;
}

// The double-size board, composed by hand: the background, then every
// frame at twice its position, black left out, in ascending cell order.
QImage VonHand(Brettansicht& a, int L, const std::array<std::uint8_t, 50>& brett) {
    QImage bild = a.Hintergrund(L).copy();
    const QImage* streifen[3] = {nullptr, L == 1 ? &a.Rot1 : L == 2 ? &a.Rot2 : L == 3 ? &a.Gelb3 : &a.Gruen,
                                 L == 1 ? &a.Blau1 : L == 2 ? &a.Blau2 : L == 3 ? &a.Blau3 : &a.Gelb};
    const int w = 2 * Rahmen[L].breite, h = 2 * Rahmen[L].hoehe;
    for (int c = 1; c <= Lochzahl[L - 1]; ++c) {
        if (brett[c] == 0) continue;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb p = streifen[brett[c]]->pixel((c - 1) * w + x, y);
                if ((p & 0xFFFFFF) != 0) bild.setPixel(2 * Feldpos[L][c].x + x, 2 * Feldpos[L][c].y + y, p);
            }
    }
    return bild;
}

TEST(Doppelt, TheBoardIsComposedFromTheDoubleSizePictures) {
    Brettansicht ansicht(2);
    EXPECT_EQ(ansicht.Massstab(), 2);
    for (int L = 1; L <= 4; ++L) {
        SCOPED_TRACE(L);
        ASSERT_EQ(ansicht.Hintergrund(L).size(), QSize(1200, 900));
        auto brett = Brett(L, 1);
        brett[Lochzahl[L - 1] / 2 + 1] = 0;
        brett[1] = 2;
        ansicht.Komponiere(L, brett);
        EXPECT_EQ(ansicht.Kopie.size(), QSize(1200, 900));
        EXPECT_EQ(ansicht.Kopie.devicePixelRatio(), 2.0);
        EXPECT_EQ(ansicht.Kopie, VonHand(ansicht, L, brett));
    }
    // Nothing of the wider layout-2 frames stays beside the layout-1 pegs.
    ansicht.Komponiere(2, Brett(2, 1));
    ansicht.Komponiere(1, Brett(1, 1));
    EXPECT_EQ(ansicht.Kopie, VonHand(ansicht, 1, Brett(1, 1)));
}

// A view that composes one position after another on the same layout
// gives each the picture a fresh view gives it, at both sizes.
TEST(Doppelt, APositionAfterAnotherLooksAsIfComposedAfresh) {
    for (int m : {1, 2}) {
        Brettansicht laufend(m);
        std::uint32_t zufall = 12345;
        for (int L : {1, 2, 2, 4, 1}) {
            for (int runde = 0; runde < 6; ++runde) {
                auto brett = Brett(L, 0);
                for (int c = 1; c <= Lochzahl[L - 1]; ++c) {
                    zufall = zufall * 1103515245u + 12345u;
                    brett[c] = static_cast<std::uint8_t>((zufall >> 16) % 3);
                }
                laufend.Komponiere(L, brett);
                Brettansicht frisch(m);
                frisch.Komponiere(L, brett);
                ASSERT_EQ(laufend.Kopie, frisch.Kopie) << "scale " << m << " layout " << L << " round " << runde;
            }
        }
    }
}

TEST(Doppelt, HitShapesStayThoseOfTheBoardsOwnSize) {
    Brettansicht einfach(1), doppelt(2);
    ASSERT_EQ(doppelt.Blau2.width(), 2 * 1591);
    for (int zeile = -1; zeile <= 32; ++zeile)
        for (int spalte = -1; spalte <= 1591; ++spalte)
            ASSERT_EQ(doppelt.Blau2NichtSchwarz(spalte, zeile), einfach.Blau2NichtSchwarz(spalte, zeile))
                << spalte << "," << zeile;
}

TEST(Doppelt, ASwitchOfScaleLoadsTheOtherSet) {
    Brettansicht ansicht(1);
    ansicht.Komponiere(3, Brett(3, 1));
    const QImage einfach = ansicht.Kopie.copy();
    ansicht.WechsleMassstab(2);
    EXPECT_EQ(ansicht.Rot1.size(), QSize(2 * 1089, 66));
    ansicht.Komponiere(3, Brett(3, 1));
    EXPECT_EQ(ansicht.Kopie.size(), QSize(1200, 900));
    ansicht.WechsleMassstab(1);
    ansicht.Komponiere(3, Brett(3, 1));
    EXPECT_EQ(ansicht.Kopie, einfach);
}

// The strip at double size shows the same icons: each pixel of the board's
// size as a block of 2 x 2; the undo arrow is drawn with smooth edges, so
// its square is compared by colour class only.
TEST(Doppelt, ModeStripsAreDrawnAtDoubleSize) {
    for (int L = 1; L <= 4; ++L) {
        const QImage klein = ZeichneLeiste(L, 1), gross = ZeichneLeiste(L, 2);
        ASSERT_EQ(gross.size(), QSize(648, 48));
        EXPECT_EQ(gross.devicePixelRatio(), 2.0);
        EXPECT_EQ(klein.devicePixelRatio(), 1.0);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 300; ++x)
                for (int d = 0; d < 4; ++d)
                    ASSERT_EQ(gross.pixel(2 * x + d % 2, 2 * y + d / 2), klein.pixel(x, y))
                        << "layout " << L << " at " << x << "," << y;
        int gruen = 0;
        for (int y = 4; y < 44; ++y)
            for (int x = 604; x < 644; ++x) gruen += qGreen(gross.pixel(x, y)) > 2 * qRed(gross.pixel(x, y));
        EXPECT_GT(gruen, 4 * 90) << "the arrow, doubled";
    }
}

class DoppeltFenster : public ::testing::Test {
protected:
    void SetUp() override {
        fenster = std::make_unique<TMainform>(test::Testumgebung());
        auswahl = std::make_unique<TAuswahl>(*fenster);
        fenster->Verbinde(auswahl.get(), nullptr);
    }
    std::unique_ptr<TMainform> fenster;
    std::unique_ptr<TAuswahl> auswahl;
};

TEST_F(DoppeltFenster, BoardStripsAndThumbnailsUseTheDoubleSizeSet) {
    EXPECT_EQ(fenster->devicePixelRatio(), 2);
    EXPECT_EQ(fenster->Ansicht().Massstab(), 2);
    EXPECT_EQ(fenster->Spielfeld->size(), QSize(600, 450));
    for (int L = 1; L <= 4; ++L) EXPECT_EQ(fenster->Auswahl[L]->Bild().size(), QSize(648, 48));
    for (int L = 1; L <= 4; ++L) EXPECT_EQ(auswahl->Bild[L]->Bild().size(), QSize(300, 226));

    // What reaches the screen is the double-size composition, pixel for pixel.
    fenster->Spielfeld->repaint();
    const QImage gezeigt = fenster->Spielfeld->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(gezeigt.size(), QSize(1200, 900));
    EXPECT_EQ(gezeigt, fenster->Ansicht().Kopie.convertToFormat(QImage::Format_RGB32));
}

// The marks of solved tasks lie under their icons in the device pixels of
// the screen, in the panel's two rows below the frame; the strip stays the
// picture of its own.
TEST_F(DoppeltFenster, MarksOfSolvedTasksAreDrawnAtTheScreensPixels) {
    fenster->Marken->SetzeGeloest(1, 0b101);  // tasks 1 and 3
    const QImage bild = fenster->PAuswahl->grab().toImage();
    ASSERT_EQ(bild.size(), QSize(2 * 334, 2 * 34));
    for (int y = 2 * 2; y < 2 * 32; ++y)
        for (int x = 2 * 2; x < 2 * 332; ++x) {
            const int spalte = x / 2 - 5;  // strip column
            const bool unterAufgabe1oder3 = (spalte >= 56 && spalte < 76) || (spalte >= 104 && spalte < 124);
            const QColor c = bild.pixelColor(x, y);
            const bool gruen = c.green() > 200 && c.red() < 60 && c.blue() < 60;
            ASSERT_EQ(gruen, y >= 2 * 30 && unterAufgabe1oder3) << x << "," << y;
        }
    EXPECT_EQ(fenster->Auswahl[1]->Bild(), ZeichneLeiste(1, 2));
}

TEST_F(DoppeltFenster, ClicksAreFoundInTheBoardsOwnPixels) {
    // A click is reported in the board's pixels whatever the screen draws.
    EXPECT_EQ(fenster->ErmittleFeld(299, 177), 1);
    EXPECT_EQ(fenster->ErmittleFeld(298, 177), 0);
    auswahl->Bild2Click();
    for (int c = 1; c <= 37; ++c) {
        const QPoint p(Feldpos[2][c].x + 21, Feldpos[2][c].y + 16);
        EXPECT_EQ(fenster->ErmittleFeld(p.x(), p.y()), c);
    }
}

TEST_F(DoppeltFenster, CursorAndHintRingsSitOnTheSamePegsAsAtSingleSize) {
    // The outline of a peg, found in the double-size strip, lies where the
    // single-size strip puts it, to the board pixel.
    const char* streifen[] = {nullptr, "Rot1.bmp", "Rot2.bmp", "Gelb3.bmp", "Gruen.bmp"};
    const std::function<void()> waehle[] = {nullptr, [&] { auswahl->Bild1Click(); }, [&] { auswahl->Bild2Click(); },
                                            [&] { auswahl->Bild3Click(); }, [&] { auswahl->Bild4Click(); }};
    for (int L = 1; L <= 4; ++L) {
        waehle[L]();
        ASSERT_EQ(fenster->Spiel().Spielform, L);
        const QImage einfach = LadeAnzeigebild(streifen[L]);
        for (int c = 1; c <= Lochzahl[L - 1]; ++c) {
            const QRect doppelt = fenster->Cursorumriss(static_cast<std::uint8_t>(c));
            const QRect erwartet = Steinumriss(einfach, L, c);
            EXPECT_LE((doppelt.topLeft() - erwartet.topLeft()).manhattanLength(), 1) << "layout " << L << " cell " << c;
            EXPECT_LE((doppelt.bottomRight() - erwartet.bottomRight()).manhattanLength(), 1)
                << "layout " << L << " cell " << c;
        }
    }
}

// The hint's ring at double size stands on the hole of the double-size
// background, as at single size.
TEST_F(DoppeltFenster, TheHintRingStandsOnItsHole) {
    {
        test::Modalfaenger faenger;  // OK in the layout dialog of the first showing
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !faenger.Gesehen().empty(); }, 5000));
    }
    for (int L : {1, 3}) {
        SCOPED_TRACE("layout " + std::to_string(L));
        Spielstand& s = fenster->Spiel();
        s.Spielform = static_cast<std::uint8_t>(L);
        s.Aufgabenmodus = 1;
        s.Aufgabe = 1;
        fenster->ZeigeLeiste(L);
        fenster->NeuesSpielClick();
        ASSERT_NO_FATAL_FAILURE(test::PruefeTippringAufLoch(*fenster, L, 2.0));
    }
}

}  // namespace
}  // namespace pernola
