#include <gtest/gtest.h>

#include <QAction>
#include <QAccessible>
#include <QApplication>
#include <QLineF>
#include <QSettings>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "aufgaben.h"
#include "bitbrett.h"
#include "brettansicht.h"
#include "cursorbild.h"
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
    // The fewest pegs may be counted after the first answer: then the
    // number follows in a second sentence.
    for (int i = 0; i < 6000 && fenster->TippWartet(); ++i) QTest::qWait(5);
    for (int i = 0; i < 400 && static_cast<qsizetype>(faenger.Gesehen().size()) < zugang.Gesagt().size(); ++i) QTest::qWait(5);
    ASSERT_FALSE(faenger.Gesehen().empty());
    ASSERT_EQ(static_cast<std::size_t>(zugang.Gesagt().size()), faenger.Gesehen().size());
    EXPECT_TRUE(zugang.Gesagt().back().startsWith(
        QString::fromUtf8("Tipp: keine Lösung mehr. Bestenfalls bleiben 2 Steine übrig. Sprung von Loch %1 über Loch ")
            .arg(Spiel().Gewaehlt)))
        << zugang.Gesagt().back().toStdString();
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
    ASSERT_FALSE(faenger.Gesehen().empty());
    const QString nein = "Von hier aus lässt sich kein einzelner Stein mehr erreichen.\n\n";
    const QString zahl = "Bestenfalls bleiben 2 Steine übrig. Der markierte Sprung führt dorthin.";
    // Either the count is done with the first answer, or the player hears
    // the "no" at once and the number once it is counted.
    if (faenger.Gesehen()[0].text != nein + zahl) {
        EXPECT_EQ(faenger.Gesehen()[0].text, nein + "Wie viele Steine bestenfalls übrig bleiben, prüfe ich weiter.");
        for (int i = 0; i < 6000 && fenster->TippWartet(); ++i) QTest::qWait(5);
        ASSERT_FALSE(fenster->TippWartet());
        for (int i = 0; i < 400 && faenger.Gesehen().size() < 2; ++i) QTest::qWait(5);
        ASSERT_EQ(faenger.Gesehen().size(), 2u);
        EXPECT_EQ(faenger.Gesehen()[1].text, zahl);
    }
    const auto& bild = faenger.Gesehen().back();
    EXPECT_EQ(bild.titel, "Information");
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
        EXPECT_EQ(Ringmitte(), qRgb(255, 176, 0)) << "marked as not yet decided";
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
        EXPECT_EQ(Ringmitte(), qRgb(0, 230, 255));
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
