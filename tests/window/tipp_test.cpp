#include <gtest/gtest.h>

#include <QAction>
#include <QAccessible>
#include <QApplication>
#include <QLineF>

#include <string>

#include "aufgaben.h"
#include "bitbrett.h"
#include "brettansicht.h"
#include "cursorbild.h"
#include "fenstertest.h"
#include "layouts.h"

namespace pernola {
namespace {

using test::Klicke;
using test::Modalfaenger;
using test::Zellpunkt;

class Tippfenster : public test::Hauptfenstertest {
protected:
    void Aufgabe(int L, int t) {
        Spiel().Spielform = static_cast<std::uint8_t>(L);
        Spiel().Aufgabenmodus = 1;
        Spiel().Aufgabe = static_cast<std::uint8_t>(t);
        fenster->ZeigeLeiste(L);
        fenster->NeuesSpielClick();
    }

    // Presses H and waits until the answer has been shown.
    void Tipp() {
        QTest::keyClick(fenster.get(), Qt::Key_H);
        for (int i = 0; i < 1000 && fenster->TippLaeuft(); ++i) QTest::qWait(5);
        ASSERT_FALSE(fenster->TippLaeuft());
        QTest::qWait(20);
    }

    // The colour the board shows at the centre of the hint's ring.
    QRgb Ringmitte() {
        const QImage bild = fenster->Spielfeld->grab().toImage();
        return bild.pixel(fenster->Tippring().center().toPoint());
    }
};

TEST_F(Tippfenster, HintSelectsThePegMarksTheTargetAndTheSecondPressJumps) {
    Aufgabe(1, 1);
    ASSERT_FALSE(fenster->Uhr.Enabled());
    ASSERT_EQ(fenster->Tipp1->text(), "&Tipp");

    Tipp();
    const int von = Spiel().Gewaehlt, ziel = fenster->Tippziel();
    ASSERT_NE(von, 0);
    ASSERT_NE(ziel, 0);
    EXPECT_EQ(Spiel().Brett[von], Gewaehlter);
    EXPECT_EQ(Spiel().Brett[ziel], Leer);
    EXPECT_TRUE(fenster->Uhr.Enabled()) << "a first selection starts the clock, as a click does";
    // The mark lies over the composed board; the board pictures stay as they are.
    EXPECT_EQ(Ringmitte(), qRgb(0, 230, 255));
    EXPECT_NE(fenster->Ansicht().Kopie.pixel(fenster->Tippring().center().toPoint()), qRgb(0, 230, 255));

    Tipp();
    EXPECT_EQ(Spiel().Reststeine, Aufgabensteine(1, 1) - 1);
    EXPECT_EQ(Spiel().Brett[von], Leer);
    EXPECT_EQ(Spiel().Brett[ziel], Stein);
    EXPECT_EQ(fenster->Tippziel(), 0);
    EXPECT_EQ(fenster->AnzSteine->text(), QString::number(Aufgabensteine(1, 1) - 1));

    // Pressing on to the end solves the task with its usual message.
    Modalfaenger faenger;
    for (int i = 0; i < 40 && faenger.Gesehen().empty(); ++i) Tipp();
    ASSERT_EQ(faenger.Gesehen().size(), 1u);
    EXPECT_TRUE(faenger.Gesehen()[0].text.startsWith("Das war die richtige Lösung."));
    EXPECT_EQ(Spiel().Reststeine, 1);
}

TEST_F(Tippfenster, MarkIsDrawnOnEveryLayout) {
    for (int L = 1; L <= 4; ++L) {
        Aufgabe(L, 1);
        Tipp();
        const int ziel = fenster->Tippziel();
        ASSERT_NE(ziel, 0) << "layout " << L;
        EXPECT_EQ(Ringmitte(), qRgb(0, 230, 255)) << "layout " << L;
    }
}

// The pegs stand above their holes, most of all the balls of layout 1: the
// ring that points at an empty hole stands on the hole as the background
// picture shows it, the ring that proposes a peg on the peg, as the cursor's
// ring does.
TEST_F(Tippfenster, TheRingStandsOnTheHoleItPointsAtAndOnThePegItProposes) {
    for (int L = 1; L <= 4; ++L) {
        SCOPED_TRACE("layout " + std::to_string(L));
        Aufgabe(L, 1);
        Tipp();
        const int ziel = fenster->Tippziel();
        ASSERT_NE(ziel, 0);
        ASSERT_EQ(Spiel().Brett[ziel], Leer);
        const QPointF ring = test::RingImBild(fenster->Spielfeld->grab().toImage());
        const QPointF loch = test::LochImBild(fenster->Ansicht().Hintergrund(L), L, ziel);
        ASSERT_GE(loch.x(), 0) << "no hole found in the picture at cell " << ziel;
        EXPECT_LE(QLineF(ring, loch).length(), L == 2 ? 5.0 : 1.5)
            << "ring at " << ring.x() << "," << ring.y() << ", hole " << ziel << " at " << loch.x() << "," << loch.y();
    }
    Spiel().Spielform = 1;
    Spiel().Aufgabenmodus = 0;
    fenster->ZeigeLeiste(1);
    fenster->NeuesSpielClick();
    Tipp();
    ASSERT_EQ(fenster->Tippziel(), 17);
    const QPointF ring = test::RingImBild(fenster->Spielfeld->grab().toImage());
    EXPECT_LE(QLineF(ring, QRectF(fenster->Cursorumriss(17)).center()).length(), 1.0);
}

// A screen reader hears the hint, its peg and its target, and finds the ring
// in the board's tree, where it is, while the hint stands.
TEST_F(Tippfenster, TheHintIsSpokenAndItsRingIsInTheTree) {
    QAccessibleInterface* brett = QAccessible::queryAccessibleInterface(fenster->Spielfeld);
    ASSERT_NE(brett, nullptr);
    QAccessibleInterface* ring = brett->child(33);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->role(), QAccessible::Graphic);
    EXPECT_TRUE(ring->state().invisible);

    test::Zugangsereignisse zugang;
    Tipp();
    EXPECT_EQ(zugang.Gesagt(), QStringList{QString::fromUtf8("Tipp: zuerst den Stein auf Loch 17 nehmen, H nimmt ihn.")});
    EXPECT_FALSE(ring->state().invisible);
    EXPECT_EQ(ring->text(QAccessible::Name), "Tippmarke: zuerst den Stein auf Loch 17 nehmen");

    Aufgabe(1, 1);
    EXPECT_TRUE(ring->state().invisible) << "a new game drops the hint";
    zugang.Vergiss();
    Tipp();
    const int von = Spiel().Gewaehlt, nach = fenster->Tippziel();
    int ueber = 0;
    for (int k = 1; k <= 4; ++k)
        if (Sprungziel(1, von, k) == nach) ueber = Sprungmitte(1, von, k);
    ASSERT_NE(ueber, 0);
    EXPECT_EQ(zugang.Gesagt(), QStringList{QString::fromUtf8("Tipp: Sprung von Loch %1 über Loch %2 nach Loch %3. Der "
                                                             "Stein auf Loch %1 ist ausgewählt, H springt.")
                                               .arg(von)
                                               .arg(ueber)
                                               .arg(nach)});
    EXPECT_EQ(ring->text(QAccessible::Name), QString("Tippmarke: Sprungziel Loch %1").arg(nach));
    EXPECT_FALSE(ring->state().invisible);
    const QRect umriss = fenster->Tippring().toAlignedRect();
    EXPECT_EQ(ring->rect(), QRect(fenster->Spielfeld->mapToGlobal(umriss.topLeft()), umriss.size()));

    zugang.Vergiss();
    Tipp();  // the jump
    EXPECT_EQ(zugang.Gesagt().size(), 1);
    EXPECT_TRUE(zugang.Gesagt().value(0).startsWith(QString("Sprung von Loch %1 nach Loch %2,").arg(von).arg(nach)));
    EXPECT_TRUE(ring->state().invisible);

    // Where no single peg can be reached, it says so after its message.
    Aufgabe(4, 6);
    zugang.Vergiss();
    Modalfaenger faenger;
    Tipp();
    ASSERT_EQ(faenger.Gesehen().size(), 1u);
    ASSERT_EQ(zugang.Gesagt().size(), 1);
    EXPECT_TRUE(zugang.Gesagt()[0].startsWith(
        QString::fromUtf8("Tipp: keine Lösung mehr. Bestenfalls bleiben 2 Steine übrig. Sprung von Loch %1 über Loch ")
            .arg(Spiel().Gewaehlt)))
        << zugang.Gesagt()[0].toStdString();
}

// Every hole's centre, as the rings use it, against the background picture.
TEST(Lochmitten, LieOnTheHolesOfTheBackgroundPictures) {
    Brettansicht ansicht;
    for (int L = 1; L <= 4; ++L)
        for (int c = 1; c <= Lochzahl[L - 1]; ++c) {
            const QPointF loch = test::LochImBild(ansicht.Hintergrund(L), L, c);
            const QPointF mitte = Lochmittelpunkt(L, c);
            EXPECT_LE(QLineF(loch, mitte).length(), L == 2 ? 5.0 : 1.0)
                << "layout " << L << " cell " << c << ": table " << mitte.x() << "," << mitte.y() << ", picture "
                << loch.x() << "," << loch.y();
        }
}

TEST_F(Tippfenster, BeforeTheFirstRemovalTheHintProposesAHoleToEmpty) {
    Tipp();
    EXPECT_EQ(fenster->Tippziel(), 17) << "the centre of the 33-hole board";
    EXPECT_EQ(Spiel().Gestartet, 0);
    EXPECT_FALSE(fenster->Uhr.Enabled());

    Tipp();
    EXPECT_EQ(Spiel().Gestartet, 1);
    EXPECT_EQ(Spiel().Brett[17], Leer);
    EXPECT_EQ(fenster->AnzSteine->text(), "32");
    EXPECT_TRUE(fenster->Uhr.Enabled());
    EXPECT_EQ(fenster->Tippziel(), 0);
}

TEST_F(Tippfenster, WithoutASinglePegFinishAMessageGivesTheBestResult) {
    Aufgabe(4, 6);
    Modalfaenger faenger;
    Tipp();
    ASSERT_EQ(faenger.Gesehen().size(), 1u);
    const auto& bild = faenger.Gesehen()[0];
    EXPECT_EQ(bild.titel, "Information");
    EXPECT_EQ(bild.text, "Von hier aus lässt sich kein einzelner Stein mehr erreichen.\n\n"
                         "Bestenfalls bleiben 2 Steine übrig. Der markierte Sprung führt dorthin.");
    const QRect rahmen = fenster->Aussenrahmen();
    EXPECT_EQ(bild.ecke, QPoint(rahmen.left() + 170, rahmen.top() + 200));
    // The jump toward the best result stands, ready for the second press.
    EXPECT_NE(Spiel().Gewaehlt, 0);
    EXPECT_NE(fenster->Tippziel(), 0);
}

TEST_F(Tippfenster, UndecidedWithinTheBudgetSaysSoAndProposesNothing) {
    fenster->SetzeTippbudget(50);
    Klicke(fenster->Spielfeld, Zellpunkt(1, 17));
    Modalfaenger faenger;
    Tipp();
    ASSERT_EQ(faenger.Gesehen().size(), 1u);
    EXPECT_TRUE(faenger.Gesehen()[0].text.startsWith("Diese Stellung ist für einen schnellen Tipp zu schwierig."));
    EXPECT_EQ(Spiel().Gewaehlt, 0);
    EXPECT_EQ(fenster->Tippziel(), 0);
}

TEST_F(Tippfenster, AMoveCancelsARunningSearchAndItsBusyCursor) {
    // A middle game of the 45-hole board that no budget this large settles quickly.
    fenster->SetzeTippbudget(std::uint64_t{1} << 40);
    Spiel().Spielform = 3;
    fenster->ZeigeLeiste(3);
    fenster->NeuesSpielClick();
    const Bitbrett schwer = 0x327f6f4f45073eull;
    const Bitlayout& b = Bitlayouts[2];
    Spiel().Gestartet = 1;
    for (int c = 1; c <= 45; ++c) Spiel().Brett[c] = (schwer >> b.bitVon[c] & 1) ? Stein : Leer;
    Spiel().Reststeine = static_cast<std::uint8_t>(std::popcount(schwer));

    QTest::keyClick(fenster.get(), Qt::Key_H);
    ASSERT_TRUE(fenster->TippLaeuft());
    QTest::qWait(250);
    ASSERT_TRUE(fenster->TippLaeuft());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);

    // The player clicks a peg: the search stops and nothing of it shows.
    int peg = 1;
    while (Spiel().Brett[peg] != Stein) ++peg;
    Klicke(fenster->Spielfeld, Zellpunkt(3, peg));
    EXPECT_FALSE(fenster->TippLaeuft());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QTest::qWait(100);
    EXPECT_EQ(Spiel().Gewaehlt, peg);
    EXPECT_EQ(fenster->Tippziel(), 0);
}

TEST_F(Tippfenster, UndoNewGameAndLayoutChangeDropAStandingHint) {
    Aufgabe(2, 3);
    Tipp();
    ASSERT_NE(fenster->Tippziel(), 0);
    fenster->NeuesSpielClick();
    EXPECT_EQ(fenster->Tippziel(), 0);

    Tipp();
    Tipp();  // the first jump
    Tipp();  // the next hint
    ASSERT_NE(fenster->Tippziel(), 0);
    fenster->ZurueckButtonClick();
    EXPECT_EQ(fenster->Tippziel(), 0);
    EXPECT_EQ(Spiel().Reststeine, Aufgabensteine(2, 3));

    Tipp();
    ASSERT_NE(fenster->Tippziel(), 0);
    Modalfaenger faenger;  // closes the layout dialog
    fenster->SelectSpielformClick();
    EXPECT_EQ(fenster->Tippziel(), 0);
}

}  // namespace
}  // namespace pernola
