// The game at a view the player has chosen (150 or 200 %, see
// ansicht_main.cpp): Qt draws every window that much larger, the board comes
// from the double-size pictures, and a click anywhere on the screen's
// pixels is found in the board's own.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPainter>

#include <QtMath>

#include <cmath>
#include <string>

#include "ansicht.h"
#include "fenstertest.h"
#include "layouts.h"
#include "spielform.h"
#include "trefferfeld.h"

namespace pernola {
namespace {

class Ansichtsfenster : public ::testing::Test {
protected:
    void SetUp() override {
        fenster = std::make_unique<TMainform>(test::Testumgebung());
        auswahl = std::make_unique<TAuswahl>(*fenster);
        fenster->Verbinde(auswahl.get(), nullptr);
        test::Modalfaenger faenger;  // OK in the layout dialog of the first showing
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        QTRY_COMPARE(faenger.Gesehen().size(), 1u);
    }
    void WaehleLayout(int L) {
        const std::function<void()> bild[] = {nullptr, [&] { auswahl->Bild1Click(); }, [&] { auswahl->Bild2Click(); },
                                              [&] { auswahl->Bild3Click(); }, [&] { auswahl->Bild4Click(); }};
        bild[L]();
        fenster->NeuesSpielClick();
        ASSERT_EQ(fenster->Spiel().Spielform, L);
    }
    // A press on the board as Qt delivers it for a point of the screen: in
    // the window's pixels with the fraction where a screen pixel is part of
    // one, in the board's rounded.
    void Druecke(QPointF brettpunkt) {
        const QPointF imFenster = fenster->Spielfeld->mapTo(fenster.get(), QPointF(0, 0)) + brettpunkt;
        const QPointF global = fenster->Spielfeld->mapToGlobal(brettpunkt);
        QMouseEvent druck(QEvent::MouseButtonPress, brettpunkt.toPoint(), imFenster, global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fenster->Spielfeld, &druck);
    }

    const qreal faktor = AnsichtDesLaufs() / 100.0;
    std::unique_ptr<TMainform> fenster;
    std::unique_ptr<TAuswahl> auswahl;
};

TEST_F(Ansichtsfenster, TheStoredViewIsTheRunsScaleWithTheDoubleSizePictures) {
    ASSERT_TRUE(AnsichtDesLaufs() == 150 || AnsichtDesLaufs() == 200) << "run with PERNOLA_TEST_ANSICHT=150 or 200";
    EXPECT_EQ(fenster->devicePixelRatioF(), faktor);
    EXPECT_EQ(fenster->Ansicht().Massstab(), 2);
    EXPECT_EQ(fenster->Spielfeld->size(), QSize(600, 450)) << "the window's own pixels stay those of 100 %";
    for (int L = 1; L <= 4; ++L) {
        EXPECT_EQ(fenster->Auswahl[L]->Bild().size(), QSize(648, 48));
        EXPECT_EQ(auswahl->Bild[L]->Bild().size(), QSize(300, 226));
    }
    for (std::size_t i = 0; i < Ansichten.size(); ++i)
        EXPECT_EQ(fenster->Ansichtsgroessen[i]->isChecked(), Ansichten[i] == AnsichtDesLaufs());
    // The check mark of the OK buttons, drawn in the screen's pixels.
    EXPECT_EQ(Haekchen().deviceIndependentSize(), QSizeF(16, 16));
    EXPECT_EQ(Haekchen().size(), QSize(qCeil(16 * faktor), qCeil(16 * faktor)));
}

// The start falls back to a smaller view when the stored one would not
// fit the screen: the largest that does, up to the stored one.
TEST_F(Ansichtsfenster, AScreenTooSmallForTheStoredViewGetsTheLargestThatFits) {
    const QSize innen(622, 522);
    const auto inPixelnDesLaufs = [&](int b, int h) { return QSize(qFloor(b / faktor), qFloor(h / faktor)); };
    EXPECT_EQ(PassendeAnsicht(innen, inPixelnDesLaufs(4000, 3000)), AnsichtDesLaufs());
    EXPECT_EQ(PassendeAnsicht(innen, inPixelnDesLaufs(1920, 1080)), AnsichtDesLaufs());
    EXPECT_EQ(PassendeAnsicht(innen, inPixelnDesLaufs(1366, 768)), 100);
    EXPECT_EQ(PassendeAnsicht(innen, inPixelnDesLaufs(1000, 800)), 150);
    EXPECT_EQ(PassendeAnsicht(innen, inPixelnDesLaufs(400, 300)), 100) << "nothing fits: as today";
}

// What reaches the screen is the double-size board reduced to the screen's
// pixels, not the board of 100 % enlarged.
TEST_F(Ansichtsfenster, TheBoardOnTheScreenIsDrawnFromTheDoubleSizePictures) {
    for (int L = 1; L <= 4; ++L) {
        SCOPED_TRACE(L);
        ASSERT_NO_FATAL_FAILURE(WaehleLayout(L));
        fenster->Spielfeld->repaint();
        const QImage gezeigt = fenster->Spielfeld->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QSize schirm(qRound(600 * faktor), qRound(450 * faktor));
        ASSERT_EQ(gezeigt.size(), schirm);
        Brettansicht einfach(1);
        einfach.Komponiere(L, fenster->Spiel().Brett);
        const auto abstand = [&](const QImage& bild) {
            const QImage b = bild.scaled(schirm, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
            double summe = 0;
            for (int y = 0; y < schirm.height(); ++y)
                for (int x = 0; x < schirm.width(); ++x) {
                    const QRgb a = gezeigt.pixel(x, y), e = b.pixel(x, y);
                    summe += std::abs(qRed(a) - qRed(e)) + std::abs(qGreen(a) - qGreen(e)) + std::abs(qBlue(a) - qBlue(e));
                }
            return summe / (3.0 * schirm.width() * schirm.height());
        };
        const double vonDoppelt = abstand(fenster->Ansicht().Kopie), vonEinfach = abstand(einfach.Kopie);
        EXPECT_LT(vonDoppelt, 1.5);
        EXPECT_LT(2 * vonDoppelt, vonEinfach) << "from 2x " << vonDoppelt << ", from 1x " << vonEinfach;
    }
}

// Every hole of every layout, clicked through the window as the platform
// hands over a click: the first click of a free game empties that hole.
TEST_F(Ansichtsfenster, EveryHoleOfEveryLayoutIsHit) {
    for (int L = 1; L <= 4; ++L) {
        ASSERT_NO_FATAL_FAILURE(WaehleLayout(L));
        for (int c = 1; c <= Lochzahl[L - 1]; ++c) {
            fenster->NeuesSpielClick();
            const QPoint punkt = fenster->Spielfeld->mapTo(fenster.get(), test::Zellpunkt(L, c));
            QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, Qt::NoModifier, punkt);
            const Spielstand& s = fenster->Spiel();
            ASSERT_EQ(s.Brett[c], 0) << "layout " << L << " cell " << c;
            ASSERT_EQ(s.Reststeine, Lochzahl[L - 1] - 1) << "layout " << L << " cell " << c;
        }
    }
}

// A screen pixel belongs to the board pixel it lies in: the edges of the
// hit areas stay where they are at 100 %, to the screen pixel.
TEST_F(Ansichtsfenster, AScreenPixelCountsForTheBoardPixelItLiesIn) {
    // Layout 1, cell 1's area starts right of x = 298 and below y = 176;
    // layout 4, cell 1's ends left of x = 122.
    struct Fall {
        int L, x, y;
        bool trifft;
    };
    const Fall faelle[] = {{1, 298, 177, false}, {1, 299, 177, true}, {1, 299, 176, false},
                           {4, 121, 75, true},   {4, 122, 75, false}, {4, 121, 76, false}};
    for (const Fall& f : faelle) {
        ASSERT_NO_FATAL_FAILURE(WaehleLayout(f.L));
        // Every screen pixel whose corner lies in board pixel (x, y).
        const int n = static_cast<int>(std::ceil(faktor));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const double sx = std::ceil(f.x * faktor) + i, sy = std::ceil(f.y * faktor) + j;
                if (std::floor(sx / faktor) != f.x || std::floor(sy / faktor) != f.y) continue;
                fenster->NeuesSpielClick();
                Druecke({sx / faktor, sy / faktor});
                EXPECT_EQ(fenster->Spiel().Brett[1] == 0, f.trifft)
                    << "layout " << f.L << ", screen pixel " << sx << "," << sy << " in board pixel " << f.x << ","
                    << f.y;
            }
    }
}

// The hint's ring, drawn in the screen's pixels, stands on its hole of the
// double-size background.
TEST_F(Ansichtsfenster, TheHintRingStandsOnItsHole) {
    for (int L : {1, 3}) {
        SCOPED_TRACE("layout " + std::to_string(L));
        ASSERT_NO_FATAL_FAILURE(WaehleLayout(L));
        Spielstand& s = fenster->Spiel();
        s.Aufgabenmodus = 1;
        s.Aufgabe = 1;
        fenster->NeuesSpielClick();
        ASSERT_NO_FATAL_FAILURE(test::PruefeTippringAufLoch(*fenster, L, faktor));
    }
}

}  // namespace
}  // namespace pernola
