#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSettings>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "aufgaben.h"
#include "bitbrett.h"
#include "fenstertest.h"
#include "layouts.h"
#include "spieltest_hilfe.h"

namespace pernola {
namespace {

using test::Klicke;
using test::Modalfaenger;
using test::Zellpunkt;

// The threads of this process, and those of them that run only when the
// processor has nothing else to do (Linux: SCHED_IDLE).
int Faeden(bool nurRuhige = false) {
    int anzahl = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator("/proc/self/task")) {
        if (!nurRuhige) {
            ++anzahl;
            continue;
        }
        std::ifstream datei(eintrag.path() / "stat");
        std::string zeile;
        std::getline(datei, zeile);
        // The fields after the command name in parentheses; the policy is field 41.
        std::istringstream rest(zeile.substr(zeile.rfind(')') + 2));
        std::string feld;
        for (int i = 3; i <= 41 && rest >> feld; ++i) {
        }
        anzahl += feld == "5";
    }
    return anzahl;
}

class Tippfenster : public test::Hauptfenstertest {
protected:
    // Every test starts from the settings of a first run.
    void SetUp() override {
        QSettings().clear();
        Hauptfenstertest::SetUp();
    }
    void TearDown() override { QSettings().clear(); }

    void Aufgabe(int L, int t) {
        Spiel().Spielform = static_cast<std::uint8_t>(L);
        Spiel().Aufgabenmodus = 1;
        Spiel().Aufgabe = static_cast<std::uint8_t>(t);
        fenster->ZeigeLeiste(L);
        fenster->NeuesSpielClick();
    }

    // Presses H and waits until the answer has been shown.
    void Tipp() {
        // A message box may have taken the focus away.
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        QTest::keyClick(fenster.get(), Qt::Key_H);
        for (int i = 0; i < 1000 && fenster->TippLaeuft(); ++i) QTest::qWait(5);
        ASSERT_FALSE(fenster->TippLaeuft());
        QTest::qWait(20);
    }

    // Puts the pegs `steine` of layout L on the board of a started free game.
    void Stelle(int L, Bitbrett steine) {
        Spiel().Spielform = static_cast<std::uint8_t>(L);
        Spiel().Aufgabenmodus = 0;
        fenster->ZeigeLeiste(L);
        fenster->NeuesSpielClick();
        const Bitlayout& b = Bitlayouts[L - 1];
        Spiel().Gestartet = 1;
        for (int c = 1; c <= Lochzahl[L - 1]; ++c) Spiel().Brett[c] = (steine >> b.bitVon[c] & 1) ? Stein : Leer;
        Spiel().Reststeine = static_cast<std::uint8_t>(std::popcount(steine));
        fenster->ZeigeSteine(Spiel().Reststeine);
    }

    // The pegs after the jump from cell `von` to cell `nach`.
    static Bitbrett Nach(int L, Bitbrett steine, int von, int nach) {
        const int a = Bitlayouts[L - 1].bitVon[von], z = Bitlayouts[L - 1].bitVon[nach];
        return steine ^ Bit(a) ^ Bit((a + z) / 2) ^ Bit(z);
    }

    // The colour the board shows at the centre of cell c.
    QRgb Brettpunkt(int c) {
        const QImage bild = fenster->Spielfeld->grab().toImage();
        return bild.pixel(fenster->Cursorumriss(static_cast<std::uint8_t>(c)).center());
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
    EXPECT_EQ(Brettpunkt(ziel), qRgb(0, 230, 255));
    EXPECT_NE(fenster->Ansicht().Kopie.pixel(fenster->Cursorumriss(static_cast<std::uint8_t>(ziel)).center()),
              qRgb(0, 230, 255));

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
        EXPECT_EQ(Brettpunkt(ziel), qRgb(0, 230, 255)) << "layout " << L;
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

// Asked too early, the hint names the best finish found so far with its
// jump, marked as not yet decided; when the search decides while that hint
// stands, the mark moves to the proven jump, and a "no" is told.
TEST_F(Tippfenster, UndecidedAnswerNamesAProvenCountAndMovesToTheProvenJumpLater) {
    struct Fall {
        Bitbrett steine;  // middle games of layout 4 that take some million positions
        Urteil urteil;
        int wenigste;
    };
    fenster->TippsVoraus->trigger();  // off: only the asked search runs
    ASSERT_FALSE(fenster->TippsVoraus->isChecked());
    for (const Fall& f : {Fall{0x48371577547809ull, Urteil::Loesbar, 1}, Fall{0x7b5b59424e0225ull, Urteil::Unloesbar, 2}}) {
        fenster->SetzeTippgrenzen({50'000, 60'000'000});
        Stelle(4, f.steine);
        Modalfaenger faenger;
        Tipp();
        ASSERT_EQ(faenger.Gesehen().size(), 1u);
        const QString text = faenger.Gesehen()[0].text;
        const QString anfang = "Noch nicht entschieden. Mit diesem Zug sind sicher noch ";
        const QString ende = " Steine erreichbar; ob es einer sein kann, prüfe ich weiter.";
        ASSERT_TRUE(text.startsWith(anfang) && text.endsWith(ende)) << text.toStdString();
        const int anzahl = text.mid(anfang.size(), text.size() - anfang.size() - ende.size()).toInt();
        EXPECT_GE(anzahl, 2);
        const int von = Spiel().Gewaehlt, ziel = fenster->Tippziel();
        ASSERT_NE(von, 0);
        ASSERT_NE(ziel, 0);
        ASSERT_TRUE(fenster->TippWartet()) << "decided too soon for this test";
        EXPECT_FALSE(fenster->TippSicher());
        EXPECT_EQ(Brettpunkt(ziel), qRgb(255, 176, 0)) << "marked as not yet decided";
        // The finish it names is real.
        Loeser pruefer(std::size_t{16} << 20);
        const Bitbrett danach = Nach(4, f.steine, von, ziel);
        const pernola::Tipp probe = pruefer.Frage(4, danach, 200'000'000);
        ASSERT_TRUE(probe.Vollstaendig());
        EXPECT_LE(probe.urteil == Urteil::Loesbar ? 1 : probe.wenigste, anzahl);

        for (int i = 0; i < 12000 && fenster->TippWartet(); ++i) QTest::qWait(5);
        ASSERT_FALSE(fenster->TippWartet());
        QTest::qWait(300);  // a message waits while another is open
        EXPECT_TRUE(fenster->TippSicher());
        ASSERT_NE(fenster->Tippziel(), 0);
        EXPECT_EQ(Brettpunkt(fenster->Tippziel()), qRgb(0, 230, 255));
        // The proven jump keeps the proven result.
        const pernola::Tipp nachher =
            pruefer.Frage(4, Nach(4, f.steine, Spiel().Gewaehlt, fenster->Tippziel()), 200'000'000);
        ASSERT_TRUE(nachher.Vollstaendig());
        EXPECT_EQ(nachher.urteil, f.urteil);
        if (f.urteil == Urteil::Loesbar) {
            EXPECT_EQ(faenger.Gesehen().size(), 1u) << "a proven jump needs no second message";
        } else {
            EXPECT_EQ(nachher.wenigste, f.wenigste);
            ASSERT_EQ(faenger.Gesehen().size(), 2u);
            EXPECT_EQ(faenger.Gesehen()[1].text,
                      QString("Von hier aus lässt sich kein einzelner Stein mehr erreichen.\n\n"
                              "Bestenfalls bleiben %1 Steine übrig. Der markierte Sprung führt dorthin.")
                          .arg(f.wenigste));
        }
    }
}

TEST_F(Tippfenster, AMoveCancelsARunningSearchAndItsBusyCursor) {
    // A middle game of the 49-hole board that no budget this large settles quickly.
    fenster->SetzeTippgrenzen({std::uint64_t{1} << 40, std::uint64_t{1} << 40});
    Stelle(4, 0x4705495b073b53ull);

    QTest::keyClick(fenster.get(), Qt::Key_H);
    ASSERT_TRUE(fenster->TippLaeuft());
    QTest::qWait(250);
    ASSERT_TRUE(fenster->TippLaeuft());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);

    // The player clicks a peg: the search stops and nothing of it shows.
    int peg = 1;
    while (Spiel().Brett[peg] != Stein) ++peg;
    Klicke(fenster->Spielfeld, Zellpunkt(4, peg));
    EXPECT_FALSE(fenster->TippLaeuft());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QTest::qWait(100);
    EXPECT_EQ(Spiel().Gewaehlt, peg);
    EXPECT_EQ(fenster->Tippziel(), 0);
}

// A player who never asks for a hint: no thread, no table, nothing written.
TEST_F(Tippfenster, APlayerWhoNeverAsksPaysNothing) {
    const int faeden = Faeden();
    Klicke(fenster->Spielfeld, Zellpunkt(1, 17));  // a free game from the centre
    for (int i = 0; i < 5; ++i) {
        const auto spruenge = test::LegaleSpruenge(Spiel());
        ASSERT_FALSE(spruenge.empty());
        Klicke(fenster->Spielfeld, Zellpunkt(1, spruenge[0].von));
        Klicke(fenster->Spielfeld, Zellpunkt(1, spruenge[0].nach));
    }
    fenster->ZurueckButtonClick();
    QTest::qWait(50);
    EXPECT_EQ(Spiel().Reststeine, 32 - 4);
    EXPECT_EQ(fenster->Tipps(), nullptr);
    EXPECT_EQ(Faeden(), faeden);
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
    EXPECT_TRUE(fenster->TippsVoraus->isChecked()) << "on, for when Tipp is used";
    EXPECT_EQ(fenster->TippsVoraus->text(), "Tipps &vorausberechnen");
}

// After a hint, the worker thinks about each new position at once, at the
// lowest priority; asked after it had the time, the hint is there without
// a new search.
TEST_F(Tippfenster, ThinkingAheadHasTheAnswerReadyWhenAsked) {
    Aufgabe(4, 7);
    Tipp();
    ASSERT_NE(fenster->Tipps(), nullptr);
#ifdef Q_OS_LINUX
    EXPECT_EQ(Faeden(true), 1) << "the thread that thinks ahead";
#endif
    const std::uint64_t vorher = fenster->Tipps()->Suchen();
    Tipp();  // the hinted jump; the next position arises
    for (int i = 0; i < 400 && fenster->Tipps()->Suchen() == vorher; ++i) QTest::qWait(5);
    ASSERT_GT(fenster->Tipps()->Suchen(), vorher) << "thinking ahead starts on the new position";
    for (int i = 0; i < 4000 && fenster->Tipps()->Denkt(); ++i) QTest::qWait(5);
    ASSERT_FALSE(fenster->Tipps()->Denkt());

    const std::uint64_t suchen = fenster->Tipps()->Suchen();
    QTest::keyClick(fenster.get(), Qt::Key_H);
    EXPECT_FALSE(fenster->TippLaeuft()) << "answered at once";
    EXPECT_NE(fenster->Tippziel(), 0);
    EXPECT_TRUE(fenster->TippSicher());
    EXPECT_EQ(fenster->Tipps()->Suchen(), suchen);
}

// A move while the worker thinks stops that search and starts one on the new
// position; minimising the window stops it until the window is back.
TEST_F(Tippfenster, AMoveOrMinimisingStopsTheThinking) {
    fenster->SetzeTippgrenzen({1'000, 60'000'000});
    Stelle(4, 0x4705495b073b53ull);  // undecided for seconds
    {
        Modalfaenger faenger;
        Tipp();
        ASSERT_EQ(faenger.Gesehen().size(), 1u);
    }
    Tippgeber& tipps = *fenster->Tipps();
    for (int i = 0; i < 400 && !tipps.Denkt(); ++i) QTest::qWait(5);
    ASSERT_TRUE(tipps.Denkt());

    const std::uint64_t vorher = tipps.Suchen();
    const auto spruenge = test::LegaleSpruenge(Spiel());
    ASSERT_FALSE(spruenge.empty());
    Klicke(fenster->Spielfeld, Zellpunkt(4, spruenge[0].von));
    Klicke(fenster->Spielfeld, Zellpunkt(4, spruenge[0].nach));
    ASSERT_EQ(Spiel().Brett[spruenge[0].nach], Stein);
    // The old search gives way: its thread starts on the new position.
    for (int i = 0; i < 400 && tipps.Suchen() == vorher; ++i) QTest::qWait(5);
    EXPECT_GT(tipps.Suchen(), vorher);
    EXPECT_TRUE(tipps.Denkt());

    fenster->showMinimized();
    for (int i = 0; i < 400 && tipps.Denkt(); ++i) QTest::qWait(5);
    EXPECT_FALSE(tipps.Denkt());
    const std::uint64_t minimiert = tipps.Suchen();
    QTest::qWait(200);
    EXPECT_FALSE(tipps.Denkt());
    EXPECT_EQ(tipps.Suchen(), minimiert);
    fenster->showNormal();
    for (int i = 0; i < 400 && !tipps.Denkt(); ++i) QTest::qWait(5);
    EXPECT_TRUE(tipps.Denkt()) << "back again, it goes on";
}

// Optionen / Tipps vorausberechnen off: no thinking ahead, and the choice is
// kept for the next run.
TEST_F(Tippfenster, WithTheOptionOffNothingThinksAhead) {
    fenster->TippsVoraus->trigger();
    ASSERT_FALSE(fenster->TippsVoraus->isChecked());
    EXPECT_EQ(QSettings().value("Tipp/Vorausberechnen"), QVariant(false));
    Aufgabe(2, 3);
    Tipp();
    Tipp();  // the hinted jump
    const std::uint64_t suchen = fenster->Tipps()->Suchen();
    QTest::qWait(300);
    EXPECT_FALSE(fenster->Tipps()->Denkt());
    EXPECT_EQ(fenster->Tipps()->Suchen(), suchen);
#ifdef Q_OS_LINUX
    EXPECT_EQ(Faeden(true), 0);
#endif
    // The asked hint still works.
    Tipp();
    EXPECT_NE(fenster->Tippziel(), 0);
    {
        const TMainform naechster(test::Testumgebung());
        EXPECT_FALSE(naechster.TippsVoraus->isChecked());
    }

    // On again: it thinks about the position at hand.
    Tipp();  // the jump
    const std::uint64_t aus = fenster->Tipps()->Suchen();
    fenster->TippsVoraus->trigger();
    EXPECT_EQ(QSettings().value("Tipp/Vorausberechnen"), QVariant(true));
    for (int i = 0; i < 400 && fenster->Tipps()->Suchen() == aus; ++i) QTest::qWait(5);
    EXPECT_GT(fenster->Tipps()->Suchen(), aus);
    QSettings().remove("Tipp/Vorausberechnen");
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
