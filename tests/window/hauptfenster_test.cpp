/*
 * Drives the main game window through simulated mouse clicks, timer ticks and menu actions, and
 * checks the visible labels, the game state from Spiel() and the modal boxes a Modalfaenger
 * records. The fixture switches layouts and turns cell numbers into board points, so a test can
 * name cells instead of pixels. Some tests build their own TMainform from a changed test
 * environment to vary the screen or the number of wave devices. Two helper QObjects watch from
 * outside: one counts the paint events of a widget, the other takes over the http URL handler and
 * records each address it is asked to open.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDesktopServices>
#include <QUrl>
#include <QLabel>
#include <QScreen>

#include "aufgaben.h"
#include "fenstertest.h"
#include "layouts.h"
#include "spieltest_hilfe.h"

namespace pernola {
namespace {

using test::Klicke;
using test::KlickeBei;
using test::Modalfaenger;
using test::Zellpunkt;

// Counts the paints of a widget.
class Malzaehler : public QObject {
public:
    // Counting starts only once the filter is installed, so paints that happen before construction
    // are not in anzahl.
    explicit Malzaehler(QWidget* w) { w->installEventFilter(this); }
    int anzahl = 0;

protected:
    // Returning false passes every event on to the widget, paints included, so watching does not
    // change what gets drawn.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++anzahl;
        return false;
    }
};

class Hauptfenster : public test::Hauptfenstertest {
protected:
    // Writes Spielform first and then starts a new game, so each later click works on a fresh
    // board of layout L with the matching mode bar shown.
    void Layout(int L) {
        Spiel().Spielform = static_cast<std::uint8_t>(L);
        fenster->ZeigeLeiste(L);
        fenster->NeuesSpielClick();
    }
    // The layout is read from Spiel() at call time, so the point that Zellpunkt gives follows any
    // earlier Layout call.
    void KlickeZelle(int c, Qt::MouseButton b = Qt::LeftButton) {
        Klicke(fenster->Spielfeld, Zellpunkt(Spiel().Spielform, c), b);
    }
    // A click on the mode bar at strip column x.
    void KlickeLeiste(int x, Qt::MouseButton b = Qt::LeftButton) { KlickeBei(fenster->PAuswahl, {5 + x, 12}, b); }
};

// A fresh window shows 33 pegs on layout 1, with the clock off and Gestartet still 0, because no
// move has been made yet.
TEST_F(Hauptfenster, StartsWithAFreeGameOnLayout1) {
    EXPECT_EQ(fenster->centralWidget()->size(), QSize(622, 504));
    EXPECT_EQ(fenster->windowTitle(), "Pernola");
    EXPECT_FALSE(fenster->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(fenster->AnzSteine->text(), "33");
    EXPECT_EQ(fenster->Sekunden->text(), "0");
    EXPECT_FALSE(fenster->Uhr.Enabled());
    EXPECT_EQ(Spiel().Spielform, 1);
    EXPECT_EQ(Spiel().Gestartet, 0);
    EXPECT_EQ(fenster->Spielfeld->geometry(), QRect(5, 5, 600, 450));
    EXPECT_EQ(fenster->ShapeAuswahl->geometry(), QRect(4, 4, 25, 26));
    // With the offset of 5 from KlickeLeiste, bar column 100 becomes the probe point (105, 12),
    // which lies over strip 1.
    EXPECT_EQ(fenster->PAuswahl->childAt(5 + 100, 12), fenster->Auswahl[1]);

    // Each menu action is paired with its caption; the ampersand marks the mnemonic letter.
    const std::pair<QAction*, const char*> menue[] = {
        {fenster->NeuesSpiel, "&Neues Spiel"}, {fenster->Bestenliste, "Besten&liste"},
        {fenster->Beenden, "&Beenden"},        {fenster->SelectSpielform, "Spiel&feldlayout wählen"},
        {fenster->TonAn, "&Ton an"},           {fenster->SoundAn, "&Musik an"},
        {fenster->Info, "&Info"},              {fenster->Hilfe1, "&Hilfe"},
    };
    // fromUtf8 is needed because one caption contains an umlaut.
    for (const auto& [aktion, text] : menue) EXPECT_EQ(aktion->text(), QString::fromUtf8(text));
    EXPECT_TRUE(fenster->TonAn->isEnabled());
    EXPECT_FALSE(fenster->TonAn->isChecked());
    EXPECT_FALSE(fenster->SoundAn->isChecked());
}

// With waveGeraete set to 0 the window reports no sound card and greys out both sound items,
// whatever their checked state.
TEST(HauptfensterStart, WithoutWaveDeviceTheSoundItemsAreGreyed) {
    auto u = test::Testumgebung();
    u.waveGeraete = 0;
    TMainform f(u);
    EXPECT_FALSE(f.SoundKarte());
    EXPECT_FALSE(f.TonAn->isEnabled());
    EXPECT_FALSE(f.SoundAn->isEnabled());
}

// Each case sets the screen width, height and colour depth, and meldung says whether the
// requirement box must appear: 800x600 at 16 bits and 640x600 at 32 pass, while 599 pixels high or
// 8 bits deep fail.
TEST(HauptfensterStart, RequirementCheck) {
    struct Fall {
        int breite, hoehe, tiefe;
        bool meldung;
    };
    const Fall faelle[] = {
        {800, 600, 16, false}, {640, 600, 32, false}, {1024, 599, 32, true}, {1024, 768, 8, true},
    };
    for (const Fall& f : faelle) {
        auto u = test::Testumgebung();
        u.bildschirm = {f.breite, f.hoehe, f.tiefe};
        // The catcher and the stderr capture must exist before the window is built, because the
        // check runs inside the TMainform constructor.
        Modalfaenger faenger;
        test::Standardfehler fehlerausgabe;
        TMainform fenster(u);
        const QString ausgabe = fehlerausgabe.Text();
        // ASSERT stops this case on a wrong count, because the steps below read front() of the
        // seen list.
        ASSERT_EQ(faenger.Gesehen().size(), f.meldung ? 1u : 0u) << f.hoehe << " " << f.tiefe;
        EXPECT_EQ(fenster.BeendenAngefordert(), f.meldung);
        if (!f.meldung) {
            EXPECT_FALSE(ausgabe.contains("Systemanforderungen"));
            continue;
        }
        const auto& bild = faenger.Gesehen().front();
        EXPECT_EQ(bild.titel, "Fehler");
        EXPECT_TRUE(bild.text.startsWith("Eine der folgenden Systemanforderungen ist nicht erfüllt.\n\n"));
        // The box corner is half the screen size, so the 1024x599 case puts it at (512, 299) after
        // integer division.
        EXPECT_EQ(bild.ecke, QPoint(f.breite / 2, f.hoehe / 2));
        // Where the box cannot be read, the terminal still can.
        EXPECT_TRUE(ausgabe.contains(bild.text + "\n")) << ausgabe.toStdString();
    }
}

// Each cell of each layout is clicked on its own new game, so exactly one removal is checked at a
// time: cell c becomes empty and Lochzahl minus one pegs remain.
TEST_F(Hauptfenster, EveryCellIsReachedByAClickOnItsPicture) {
    for (int L = 1; L <= 4; ++L) {
        for (int c = 1; c <= Lochzahl[L - 1]; ++c) {
            // Layout is called inside the inner loop, so every cell starts from a full board.
            Layout(L);
            KlickeZelle(c);
            ASSERT_EQ(Spiel().Brett[c], 0) << "layout " << L << " cell " << c;
            ASSERT_EQ(Spiel().Reststeine, Lochzahl[L - 1] - 1);
        }
    }
}

// These probes place the first cell's box edges at x 298 and y 176: (298, 177) and (299, 176) lie
// on an edge and miss, and (299, 177) is the first point inside.
TEST_F(Hauptfenster, BoundaryPointsOfTheFirstCell) {
    Klicke(fenster->Spielfeld, {298, 177});
    Klicke(fenster->Spielfeld, {299, 176});
    EXPECT_EQ(Spiel().Gestartet, 0) << "points on a box's edge are outside";
    Klicke(fenster->Spielfeld, {299, 177});
    EXPECT_EQ(Spiel().Brett[1], 0);
    EXPECT_EQ(fenster->AnzSteine->text(), "32");
    // The first hit starts the game, so the clock runs from here on.
    EXPECT_TRUE(fenster->Uhr.Enabled());
}

// Records the addresses the desktop is asked to open.
class Adressfaenger : public QObject {
    Q_OBJECT
public:
    // As the handler for http, QDesktopServices::openUrl calls Oeffne instead of opening a
    // browser; the destructor removes the handler again.
    Adressfaenger() { QDesktopServices::setUrlHandler("http", this, "Oeffne"); }
    ~Adressfaenger() override { QDesktopServices::unsetUrlHandler("http"); }
    // Every opened address as text, in the order the calls came.
    QStringList geoeffnet;

public slots:
    void Oeffne(const QUrl& adresse) { geoeffnet << adresse.toString(); }
};

// On layout 1 the point (200, 100) is a link: the cursor turns into a pointing hand, a click opens
// one address, and no move is made.
TEST_F(Hauptfenster, TheWebAddressOnTheFirstBoardIsALink) {
    Adressfaenger adressen;
    QTest::mouseMove(fenster->Spielfeld, {200, 100});
    EXPECT_EQ(fenster->Spielfeld->cursor().shape(), Qt::PointingHandCursor);
    Klicke(fenster->Spielfeld, {200, 100});
    EXPECT_EQ(adressen.geoeffnet, QStringList{"http://www.pernola.example/"});
    EXPECT_EQ(Spiel().Gestartet, 0) << "the click is a miss on the board";
    QTest::mouseMove(fenster->Spielfeld, {300, 100});
    EXPECT_EQ(fenster->Spielfeld->cursor().shape(), Qt::ArrowCursor);

    // On the other boards the same place is ordinary board.
    Layout(4);
    // After Layout(4) the same point is board: the cursor stays an arrow, nothing is opened, and
    // the click removes the peg of cell 11.
    QTest::mouseMove(fenster->Spielfeld, {200, 100});
    EXPECT_EQ(fenster->Spielfeld->cursor().shape(), Qt::ArrowCursor);
    Klicke(fenster->Spielfeld, {200, 100});
    EXPECT_EQ(adressen.geoeffnet.size(), 1);
    EXPECT_EQ(Spiel().Brett[11], 0);
}

// Right and middle clicks on a full cell are ignored without a repaint, while a left click
// repaints even where it hits no hole.
TEST_F(Hauptfenster, OnlyTheLeftButtonActsAndEveryLeftPressRepaints) {
    Malzaehler maler(fenster->Spielfeld);
    KlickeZelle(17, Qt::RightButton);
    KlickeZelle(17, Qt::MiddleButton);
    EXPECT_EQ(maler.anzahl, 0);
    EXPECT_EQ(Spiel().Gestartet, 0);

    Klicke(fenster->Spielfeld, {5, 5});  // between the holes
    EXPECT_EQ(maler.anzahl, 1);
    EXPECT_EQ(Spiel().Gestartet, 0);
}

// Each hand-emitted OnTimer counts as one tick; 61 ticks read "61" rather than minutes and
// seconds, and a new game resets the count and stops the clock.
TEST_F(Hauptfenster, ClockCountsPlainSecondsAndStopsForANewGame) {
    KlickeZelle(17);
    EXPECT_TRUE(fenster->Uhr.Enabled());
    for (int i = 0; i < 61; ++i) emit fenster->Uhr.OnTimer();
    EXPECT_EQ(fenster->Sekunden->text(), "61");
    fenster->NeuesSpielClick();
    EXPECT_EQ(fenster->Sekunden->text(), "0");
    EXPECT_FALSE(fenster->Uhr.Enabled());
}

// Runs task 1 twice, once solved and once not: test::Suche fills weg from a copy of the state with
// jumps that reach the wanted outcome, and those jumps are then clicked on the real board.
TEST_F(Hauptfenster, TaskEndsWithItsMessageOverTheFinalPosition) {
    struct Fall {
        bool geloest;
        const char* text;
        QPoint versatz;
    };
    // The message corner differs by case: 170 or 180 pixels right of the frame corner, and 200
    // pixels below it.
    const Fall faelle[] = {
        {true, "Das war die richtige Lösung.\n\nWie wäre es jetzt mit einer anderen Aufgabe ?", {170, 200}},
        {false, "Das war der letzter Zug !\n\nDie Aufgabe wurde dieses mal nicht gelöst.", {180, 200}},
    };
    for (const Fall& f : faelle) {
        // Clicking task 1 again each round restarts the task, so the second case also starts from
        // 9 pegs.
        KlickeLeiste(54);  // task 1
        ASSERT_EQ(Spiel().Aufgabenmodus, 1);
        ASSERT_EQ(fenster->AnzSteine->text(), "9");
        // The search works on a copy, so it moves no pegs on the window's board.
        Spielstand probe = Spiel();
        std::vector<test::Sprungwahl> weg;
        ASSERT_TRUE(test::Suche(probe, weg, f.geloest));

        QString steineBeiMeldung;
        // The catcher records the peg label at the moment the box is shown and then accepts the
        // box, which shows that the count is updated before the message.
        Modalfaenger faenger([&](QWidget* w) {
            steineBeiMeldung = fenster->AnzSteine->text();
            static_cast<QDialog*>(w)->accept();
        });
        for (const auto& z : weg) {
            KlickeZelle(z.von);
            KlickeZelle(z.nach);
        }
        ASSERT_EQ(faenger.Gesehen().size(), 1u);
        const auto& bild = faenger.Gesehen().front();
        EXPECT_EQ(bild.titel, "Information");
        EXPECT_EQ(bild.text, QString::fromUtf8(f.text));
        EXPECT_EQ(bild.ecke, fenster->frameGeometry().topLeft() + f.versatz);
        EXPECT_EQ(steineBeiMeldung, QString::number(Spiel().Reststeine));
        EXPECT_FALSE(fenster->Uhr.Enabled());
    }
}

// Walks the bar regions: free start from column 0, random start at 30, and tasks from 54 in steps
// of 24. The frame sits at x 4, 28, and 34 + 24k for task k, which gives 82, 106 and 274 for tasks
// 2, 3 and 10.
TEST_F(Hauptfenster, ModeBarRegionsAndFrame) {
    KlickeZelle(17);
    // Columns 50 and 296 fall into gaps between regions.
    KlickeLeiste(50);
    KlickeLeiste(296);
    KlickeLeiste(54, Qt::RightButton);
    EXPECT_EQ(Spiel().Gestartet, 1) << "gaps and right clicks start no new game";
    EXPECT_EQ(fenster->ShapeAuswahl->x(), 4);

    KlickeLeiste(30);
    EXPECT_EQ(Spiel().Zufallsstart, 1);
    EXPECT_EQ(fenster->ShapeAuswahl->x(), 28);

    KlickeLeiste(102);  // task 3
    EXPECT_EQ(Spiel().Aufgabe, 3);
    EXPECT_EQ(fenster->ShapeAuswahl->x(), 106);
    KlickeZelle(17);  // select a peg to change the position
    KlickeLeiste(101);  // the frame's left column, over task 2's last column
    EXPECT_EQ(Spiel().Aufgabe, 3);
    EXPECT_EQ(Spiel().Gewaehlt, 0) << "the frame restarted the task";
    // One column further left is task 2 itself, no longer covered by the frame.
    KlickeLeiste(100);
    EXPECT_EQ(Spiel().Aufgabe, 2);
    EXPECT_EQ(fenster->ShapeAuswahl->x(), 82);

    KlickeLeiste(293);
    EXPECT_EQ(Spiel().Aufgabe, 10);
    EXPECT_EQ(fenster->ShapeAuswahl->x(), 274);
    // Column 0 returns to free start, which clears both task mode and random start.
    KlickeLeiste(0);
    EXPECT_EQ(Spiel().Aufgabenmodus, 0);
    EXPECT_EQ(Spiel().Zufallsstart, 0);
    EXPECT_EQ(fenster->ShapeAuswahl->x(), 4);
}

// The first click empties cell 17 (32 pegs), then 5 followed by 17 jumps into it (31 pegs). Bar
// column 310 takes the jump back to the 32-peg state, and a second press leaves the count at 32.
TEST_F(Hauptfenster, UndoThroughTheBar) {
    KlickeZelle(17);
    KlickeZelle(5);
    KlickeZelle(17);
    ASSERT_EQ(fenster->AnzSteine->text(), "31");
    // The clock is switched off by hand to show that the undo turns it on again.
    fenster->Uhr.SetEnabled(false);
    KlickeLeiste(310);
    EXPECT_EQ(fenster->AnzSteine->text(), "32");
    EXPECT_EQ(Spiel().Brett[5], 1);
    EXPECT_EQ(Spiel().Brett[17], 0);
    EXPECT_TRUE(fenster->Uhr.Enabled());
    KlickeLeiste(310);
    EXPECT_EQ(fenster->AnzSteine->text(), "32");
}

// Each strip is 324x24: free start at x 2, random start at 26, task k at 54 + 24(k-1) + 2, with
// holes 3 pixels apart. For task 2, a hole in column 4 and row 1 gives the probe (92, 5), red for
// a peg and white for empty.
TEST_F(Hauptfenster, StripsShowTheLayoutsAndTasks) {
    for (int L = 1; L <= 4; ++L) {
        const QImage streifen = fenster->Auswahl[L]->Bild();
        ASSERT_EQ(streifen.size(), QSize(324, 24));
        for (int k = 1; k <= 10; ++k) {
            const auto satz = Aufgabensatz(L, k);
            for (int c = 1; c <= Lochzahl[L - 1]; ++c) {
                const auto p = PlatzVon(L, c);
                const QPoint punkt(54 + 24 * (k - 1) + 2 + 3 * p.spalte, 2 + 3 * p.zeile);
                // Masking with 0xFFFFFF drops the alpha byte, so only the colour is compared.
                const QRgb farbe = streifen.pixel(punkt) & 0xFFFFFF;
                EXPECT_EQ(farbe, satz[c] == 1 ? 0xFF0000u : 0xFFFFFFu) << L << "/" << k << "/" << c;
            }
        }
        // Free start full; random start with the centre empty.
        const auto mitte = PlatzVon(L, Lochzahl[L - 1] / 2 + 1);
        // The centre is cell Lochzahl/2 + 1, for example cell 17 of the 33 holes on layout 1.
        EXPECT_EQ(streifen.pixel(2 + 3 * mitte.spalte, 2 + 3 * mitte.zeile) & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(streifen.pixel(26 + 3 * mitte.spalte, 2 + 3 * mitte.zeile) & 0xFFFFFF, 0xFFFFFFu);
    }
}

}  // namespace
}  // namespace pernola

#include "hauptfenster_test.moc"
