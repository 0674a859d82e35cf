// The game without the mouse: the cursor on the board, the frame on the mode
// bar, redo and the shortcuts, driven by key events as the keyboard sends
// them, and what assistive technology hears.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <deque>
#include <map>

#include "ansage.h"
#include "aufgaben.h"
#include "cursor.h"
#include "fenstertest.h"
#include "layouts.h"
#include "programm.h"
#include "spieltest_hilfe.h"
#include "zugang.h"

namespace pernola {
namespace {

using test::Klicke;
using test::Modalfaenger;
using test::Sprungwahl;
using test::Zellpunkt;

// A whole game on the 33-hole cross after the centre has been emptied, down
// to one peg on cell 32.
const std::vector<Sprungwahl> Kreuzloesung{
    {5, 17},  {8, 10},  {1, 9},   {3, 1},   {10, 8},  {7, 9},   {11, 3},  {13, 11}, {16, 4},  {1, 9},   {14, 16},
    {16, 4},  {18, 6},  {3, 11},  {20, 18}, {18, 6},  {28, 16}, {21, 23}, {23, 9},  {4, 16},  {16, 18}, {25, 11},
    {6, 18},  {27, 25}, {24, 26}, {33, 25}, {18, 30}, {31, 33}, {33, 25}, {26, 24}, {24, 32}};

// The arrow keys that lead from cell a to cell b of layout L, the shortest
// way over the holes of the grid.
std::vector<Qt::Key> Weg(int L, int a, int b) {
    const std::pair<Qt::Key, Rasterplatz> schritte[] = {
        {Qt::Key_Up, {-1, 0}}, {Qt::Key_Down, {1, 0}}, {Qt::Key_Left, {0, -1}}, {Qt::Key_Right, {0, 1}}};
    std::map<int, std::pair<int, Qt::Key>> herkunft{{a, {0, Qt::Key_unknown}}};
    std::deque<int> offen{a};
    while (!offen.empty() && herkunft.count(b) == 0) {
        const int c = offen.front();
        offen.pop_front();
        const Rasterplatz p = PlatzVon(L, c);
        for (const auto& [taste, d] : schritte) {
            const int n = ZelleBei(L, p.zeile + d.zeile, p.spalte + d.spalte);
            if (n != 0 && herkunft.emplace(n, std::pair{c, taste}).second) offen.push_back(n);
        }
    }
    std::vector<Qt::Key> tasten;
    for (int c = b; c != a; c = herkunft.at(c).first) tasten.insert(tasten.begin(), herkunft.at(c).second);
    return tasten;
}

// The services, recorded.
struct Dienste final : Fensterdienste {
    QStringList gerufen;
    QStringList effekte;
    void Effekt(const QString& datei) override { effekte << datei; }
    void FreiesSpielAuswerten() override { gerufen << "Auswerten"; }
    void ZeigeBestenliste() override { gerufen << "Bestenliste"; }
    void MusikStart() override {}
    void MusikStop() override {}
    void ZeigeInfo() override { gerufen << "Info"; }
    void ZeigeHilfe() override { gerufen << "Hilfe"; }
};

// A window shown, active and with the keyboard, as after the start.
std::unique_ptr<TMainform> AktivesFenster(Dienste* dienste) {
    auto fenster = std::make_unique<TMainform>(test::Testumgebung());
    fenster->Verbinde(nullptr, dienste);
    fenster->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    fenster->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    QCoreApplication::processEvents();  // the first activation's new game
    return fenster;
}

class Tastatur : public ::testing::Test {
protected:
    void SetUp() override {
        fenster = AktivesFenster(&dienste);
        ASSERT_EQ(QApplication::focusWidget(), fenster->Spielfeld);
    }

    Spielstand& Spiel() { return fenster->Spiel(); }

    void Layout(int L) {
        Spiel().Spielform = static_cast<std::uint8_t>(L);
        fenster->ZeigeLeiste(L);
        fenster->NeuesSpielClick();
    }

    // Presses a key where the keyboard is now. After a modal window the
    // offscreen platform hands the keyboard back to nobody; the player's
    // desktop would give it to the main window, so the test does that.
    void Taste(int taste, Qt::KeyboardModifiers zusatz = Qt::NoModifier) {
        if (QApplication::activeModalWidget() == nullptr && QApplication::activePopupWidget() == nullptr &&
            !fenster->isActiveWindow()) {
            fenster->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        }
        QWidget* ziel = QApplication::focusWidget();
        QTest::keyClick(ziel != nullptr ? ziel : fenster.get(), static_cast<Qt::Key>(taste), zusatz);
    }
    void Tasten(const std::vector<Qt::Key>& tasten) {
        for (Qt::Key t : tasten) Taste(t);
    }

    // Leads the cursor to cell c and presses Space there.
    void Waehle(int c) {
        if (!fenster->CursorSichtbar()) Taste(Qt::Key_Up);  // shows the cursor
        Tasten(Weg(Spiel().Spielform, fenster->Cursorfeld(), c));
        ASSERT_EQ(fenster->Cursorfeld(), c);
        Taste(Qt::Key_Space);
    }
    void Springe(Sprungwahl z) {
        Waehle(z.von);
        Waehle(z.nach);
    }

    // The board as the screen shows it, and as the view composed it.
    QImage Schirm() { return fenster->Spielfeld->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage Komposition() {
        fenster->Ansicht().Komponiere(Spiel().Spielform, Spiel().Brett);
        return fenster->Ansicht().Kopie.convertToFormat(QImage::Format_RGB32);
    }

    Dienste dienste;
    std::unique_ptr<TMainform> fenster;
};

TEST_F(Tastatur, EveryHoleIsReachedWithTheArrowsAndSpaceActsAsAClick) {
    Taste(Qt::Key_Up);
    EXPECT_EQ(fenster->Cursorfeld(), 17) << "the first arrow only shows the cursor";
    EXPECT_TRUE(fenster->CursorSichtbar());
    for (int L = 1; L <= 4; ++L) {
        const int n = Lochzahl[L - 1];
        for (int c = 1; c <= n; ++c) {
            Layout(L);
            ASSERT_EQ(fenster->Cursorfeld(), ZelleBei(L, 3, 3)) << "a new game puts the cursor on the centre";
            ASSERT_NO_FATAL_FAILURE(Waehle(c)) << "layout " << L << " cell " << c;
            ASSERT_EQ(Spiel().Brett[c], Leer) << "layout " << L << " cell " << c;
            ASSERT_EQ(Spiel().Reststeine, n - 1);
            ASSERT_EQ(fenster->AnzSteine->text(), QString::number(n - 1));
            ASSERT_TRUE(fenster->Uhr.Enabled());
        }
        // At the edges the cursor stays.
        Layout(L);
        Tasten(std::vector<Qt::Key>(7, Qt::Key_Up));
        Tasten(std::vector<Qt::Key>(7, Qt::Key_Left));
        EXPECT_EQ(fenster->Cursorfeld(), ZelleBei(L, 0, (7 - LochzeilenJeLayout[L - 1][0]) / 2)) << "layout " << L;
    }
}

TEST_F(Tastatur, AFreeGameByKeysEndsLikeTheSameJumpsByClicks) {
    Dienste mausDienste;
    auto maus = AktivesFenster(&mausDienste);
    Klicke(maus->Spielfeld, Zellpunkt(1, 17));
    for (Sprungwahl z : Kreuzloesung) {
        Klicke(maus->Spielfeld, Zellpunkt(1, z.von));
        Klicke(maus->Spielfeld, Zellpunkt(1, z.nach));
    }
    ASSERT_EQ(maus->Spiel().Reststeine, 1);

    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    Taste(Qt::Key_Space);  // the centre, where the cursor starts
    for (Sprungwahl z : Kreuzloesung) ASSERT_NO_FATAL_FAILURE(Springe(z));

    EXPECT_EQ(Spiel().Brett, maus->Spiel().Brett);
    EXPECT_EQ(Spiel().Reststeine, 1);
    EXPECT_EQ(fenster->AnzSteine->text(), maus->AnzSteine->text());
    for (int r = 2; r <= 32; ++r) EXPECT_EQ(Spiel().Zuege[r].Von, maus->Spiel().Zuege[r].Von) << r;
    EXPECT_EQ(dienste.gerufen, QStringList{"Auswerten"});
    EXPECT_EQ(mausDienste.gerufen, QStringList{"Auswerten"});
    EXPECT_EQ(dienste.effekte, mausDienste.effekte);
    EXPECT_FALSE(fenster->Uhr.Enabled());
}

TEST_F(Tastatur, RedoAfterUndosRestoresTheBoardAndANewJumpClearsIt) {
    Taste(Qt::Key_Space);
    std::vector<Spielstand> stellungen{Spiel()};
    for (int i = 0; i < 5; ++i) {
        ASSERT_NO_FATAL_FAILURE(Springe(Kreuzloesung[static_cast<std::size_t>(i)]));
        stellungen.push_back(Spiel());
    }
    EXPECT_FALSE(fenster->Wiederholen->isEnabled());
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        for (int i = 0; i < k; ++i) {
            if (i % 2 == 0)
                Taste(Qt::Key_Z, Qt::ControlModifier);
            else
                Taste(Qt::Key_Backspace);
        }
        EXPECT_EQ(Spiel().Brett, stellungen[static_cast<std::size_t>(5 - k)].Brett);
        EXPECT_EQ(fenster->AnzSteine->text(), QString::number(27 + k));
        EXPECT_TRUE(fenster->Wiederholen->isEnabled());

        dienste.effekte.clear();
        for (int i = k; i > 0; --i) {
            if (i % 2 == 0)
                Taste(Qt::Key_Y, Qt::ControlModifier);
            else
                Taste(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            const Spielstand& erwartet = stellungen[static_cast<std::size_t>(6 - i)];
            EXPECT_EQ(Spiel().Brett, erwartet.Brett);
            EXPECT_EQ(fenster->AnzSteine->text(), QString::number(erwartet.Reststeine));
        }
        EXPECT_EQ(dienste.effekte, QStringList(k, "ton1.wav")) << "one move sound per replayed jump";
        EXPECT_FALSE(fenster->Wiederholen->isEnabled());
    }

    // After an undo, another jump leaves nothing to replay.
    Taste(Qt::Key_Z, Qt::ControlModifier);
    const auto spruenge = test::LegaleSpruenge(Spiel());
    const auto anderer = std::find_if(spruenge.begin(), spruenge.end(), [](Sprungwahl z) {
        return z.von != Kreuzloesung[4].von || z.nach != Kreuzloesung[4].nach;
    });
    ASSERT_NE(anderer, spruenge.end());
    Springe(*anderer);
    EXPECT_FALSE(fenster->Wiederholen->isEnabled());
    const Spielstand nachDemSprung = Spiel();
    Taste(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Spiel().Brett, nachDemSprung.Brett);

    // So does a new game.
    Taste(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(fenster->Wiederholen->isEnabled());
    Taste(Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(fenster->Wiederholen->isEnabled());
}

TEST_F(Tastatur, RedoThatEndsATaskShowsItsMessage) {
    Taste(Qt::Key_Tab);
    Tasten({Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
    ASSERT_EQ(Spiel().Aufgabenmodus, 1);
    ASSERT_EQ(Spiel().Aufgabe, 1);
    Taste(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), fenster->Spielfeld);

    Spielstand probe = Spiel();
    std::vector<Sprungwahl> weg;
    ASSERT_TRUE(test::Suche(probe, weg, true));
    Modalfaenger faenger;
    for (Sprungwahl z : weg) ASSERT_NO_FATAL_FAILURE(Springe(z));
    ASSERT_EQ(faenger.Gesehen().size(), 1u);
    const auto amEnde = Spiel().Brett;

    Taste(Qt::Key_Backspace);
    dienste.effekte.clear();
    Taste(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(faenger.Gesehen().size(), 2u);
    EXPECT_EQ(faenger.Gesehen()[1].text, faenger.Gesehen()[0].text);
    EXPECT_EQ(faenger.Gesehen()[1].text,
              QString::fromUtf8("Das war die richtige Lösung.\n\nWie wäre es jetzt mit einer anderen Aufgabe ?"));
    EXPECT_EQ(faenger.Gesehen()[1].ecke, fenster->frameGeometry().topLeft() + QPoint(170, 200));
    EXPECT_EQ(dienste.effekte, (QStringList{"ton1.wav", "ton6.wav"}));
    EXPECT_EQ(Spiel().Brett, amEnde);
    EXPECT_FALSE(fenster->Uhr.Enabled());
}

TEST_F(Tastatur, EachShortcutDoesWhatItsMenuItemDoes) {
    TMainform& f = *fenster;
    using Pruefung = std::function<void(const Spielstand& vorher)>;
    const Pruefung neu = [&](const Spielstand&) { EXPECT_EQ(Spiel().Reststeine, 33); };
    const Pruefung zurueck = [&](const Spielstand& v) { EXPECT_EQ(Spiel().Reststeine, v.Reststeine + 1); };
    const Pruefung wieder = [&](const Spielstand& v) { EXPECT_EQ(Spiel().Reststeine, v.Reststeine - 1); };
    const auto gerufen = [&](const char* dienst) {
        return Pruefung([this, dienst](const Spielstand&) { EXPECT_EQ(dienste.gerufen, QStringList{dienst}); });
    };
    struct Fall {
        QAction* aktion;
        QKeyCombination taste;
        Pruefung pruefe;
    };
    const Fall faelle[] = {
        {f.NeuesSpiel, Qt::CTRL | Qt::Key_N, neu},
        {f.NeuesSpiel, QKeyCombination(Qt::Key_F2), neu},
        {f.Zuruecknehmen, Qt::CTRL | Qt::Key_Z, zurueck},
        {f.Zuruecknehmen, QKeyCombination(Qt::Key_Backspace), zurueck},
        {f.Wiederholen, Qt::CTRL | Qt::Key_Y, wieder},
        {f.Wiederholen, Qt::CTRL | Qt::SHIFT | Qt::Key_Z, wieder},
        {f.Bestenliste, Qt::CTRL | Qt::Key_B, gerufen("Bestenliste")},
        {f.Hilfe1, QKeyCombination(Qt::Key_F1), gerufen("Hilfe")},
        {f.Beenden, Qt::CTRL | Qt::Key_Q, [&](const Spielstand&) { EXPECT_FALSE(fenster->isVisible()); }},
    };
    for (const Fall& fall : faelle) {
        const QKeySequence taste(fall.taste);
        SCOPED_TRACE(taste.toString().toStdString());
        ASSERT_TRUE(fall.aktion->shortcuts().contains(taste));
        // Something to take back and to replay.
        fenster->NeuesSpielClick();
        Taste(Qt::Key_Space);
        Springe({5, 17});
        Springe({12, 10});
        Taste(Qt::Key_Z, Qt::ControlModifier);
        dienste.gerufen.clear();
        const Spielstand vorher = Spiel();

        QSignalSpy ausgeloest(fall.aktion, &QAction::triggered);
        Taste(fall.taste.key(), fall.taste.keyboardModifiers());
        EXPECT_EQ(ausgeloest.count(), 1);
        fall.pruefe(vorher);
    }
    // The menus show the first key of each item.
    EXPECT_EQ(f.NeuesSpiel->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(f.Zuruecknehmen->text(), QString::fromUtf8("&Zurücknehmen"));
    EXPECT_EQ(f.Wiederholen->text(), "&Wiederholen");
}

TEST_F(Tastatur, TheCursorIsDrawnOnlyWhileTheKeyboardIsInUse) {
    for (int L = 1; L <= 4; ++L) {
        SCOPED_TRACE(L);
        Layout(L);
        Klicke(fenster->Spielfeld, {2, 2});  // a miss: the mouse is in use
        EXPECT_EQ(Schirm(), Komposition()) << "the mouse player sees the composed board";

        Taste(Qt::Key_Down);
        ASSERT_TRUE(fenster->CursorSichtbar());
        const QImage mitCursor = Schirm();
        const QImage ohne = Komposition();
        // The ring: white and dark pixels around the centre hole, nothing
        // changed far from it.
        const QRect um = fenster->Cursorumriss(fenster->Cursorfeld()).adjusted(-8, -8, 8, 8);
        int weiss = 0, dunkel = 0, anders = 0;
        for (int y = 0; y < ohne.height(); ++y)
            for (int x = 0; x < ohne.width(); ++x) {
                if (mitCursor.pixel(x, y) == ohne.pixel(x, y)) continue;
                ++anders;
                EXPECT_TRUE(um.contains(x, y)) << x << "," << y;
                weiss += mitCursor.pixel(x, y) == qRgb(255, 255, 255);
                dunkel += qGray(mitCursor.pixel(x, y)) < 40;
            }
        EXPECT_GT(weiss, 60);
        // On the black screen of layout 4 the screen itself is the dark edge.
        if (L != 4) {
            EXPECT_GT(dunkel, 60) << "a dark edge lifts the ring off the light boards";
        }

        // A right click hides it without touching the game; a left click
        // plays on without it.
        Klicke(fenster->Spielfeld, Zellpunkt(L, fenster->Cursorfeld()), Qt::RightButton);
        EXPECT_FALSE(fenster->CursorSichtbar());
        EXPECT_EQ(Spiel().Gestartet, 0);
        Taste(Qt::Key_Up);
        ASSERT_TRUE(fenster->CursorSichtbar());
        Klicke(fenster->Spielfeld, Zellpunkt(L, 1));
        EXPECT_EQ(Spiel().Brett[1], Leer);
        EXPECT_FALSE(fenster->CursorSichtbar());
        EXPECT_EQ(Schirm(), Komposition());
        EXPECT_EQ(fenster->Cursorfeld(), 1) << "the keyboard goes on from the hole clicked";
    }
}

TEST_F(Tastatur, TheModeBarTakesTabArrowsAndEnter) {
    Taste(Qt::Key_Up);
    Taste(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), fenster->PAuswahl);
    EXPECT_FALSE(fenster->CursorSichtbar()) << "the cursor leaves with the keyboard";

    // The frame walks, the mode stays until Enter.
    Taste(Qt::Key_Left);
    EXPECT_EQ(fenster->ShapeAuswahl->x(), 4);
    Tasten({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
    EXPECT_EQ(fenster->ShapeAuswahl->x(), 106);
    EXPECT_EQ(Spiel().Aufgabenmodus, 0);
    Taste(Qt::Key_Return);
    EXPECT_EQ(Spiel().Aufgabenmodus, 1);
    EXPECT_EQ(Spiel().Aufgabe, 3);
    EXPECT_EQ(fenster->AnzSteine->text(), QString::number(Aufgabensteine(1, 3)));
    EXPECT_EQ(fenster->ShapeAuswahl->x(), 106);

    // Leaving the bar puts the frame back on the mode in force.
    Tasten({Qt::Key_Left, Qt::Key_Left});
    EXPECT_EQ(fenster->ShapeAuswahl->x(), 58);
    Taste(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), fenster->Spielfeld);
    EXPECT_TRUE(fenster->CursorSichtbar());
    EXPECT_EQ(fenster->ShapeAuswahl->x(), 106);

    // Enter on the undo button takes back a jump each time.
    Springe(test::LegaleSpruenge(Spiel()).front());
    Springe(test::LegaleSpruenge(Spiel()).front());
    ASSERT_EQ(Spiel().Reststeine, Aufgabensteine(1, 3) - 2);
    Taste(Qt::Key_Tab);
    Tasten(std::vector<Qt::Key>(12, Qt::Key_Right));
    EXPECT_EQ(fenster->ShapeAuswahl->x(), 304);
    Taste(Qt::Key_Return);
    Taste(Qt::Key_Space);
    EXPECT_EQ(Spiel().Reststeine, Aufgabensteine(1, 3));
    EXPECT_EQ(fenster->ShapeAuswahl->x(), 304);
    EXPECT_EQ(Spiel().Aufgabe, 3);

    // A click on the bar goes where the player sees the buttons: the frame
    // returns to the mode, and the click on task 5 starts task 5.
    Tasten({Qt::Key_Left, Qt::Key_Left});
    test::KlickeBei(fenster->PAuswahl, {5 + 54 + 4 * 24 + 10, 12});
    EXPECT_EQ(Spiel().Aufgabe, 5);
    EXPECT_EQ(fenster->ShapeAuswahl->x(), 154);
    EXPECT_EQ(fenster->Leistenknopf(), -1);
}

TEST_F(Tastatur, KeysOnTheBoardLeaveMenusAndMessagesTheirOwn) {
    // Alt and a letter open the menu while the board has the keyboard.
    QMenu* spiel = fenster->findChild<QMenu*>("Spiel");
    ASSERT_NE(spiel, nullptr);
    Taste(Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), spiel);
    QTest::keyClick(spiel, Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), fenster->Spielfeld);
    EXPECT_EQ(Spiel().Gestartet, 0);

    // The last jump of a task by Enter: its message takes the next Enter,
    // and the board does nothing with it.
    Spiel().Aufgabenmodus = 1;
    Spiel().Aufgabe = 7;
    fenster->NeuesSpielClick();
    Spielstand probe = Spiel();
    std::vector<Sprungwahl> weg;
    ASSERT_TRUE(test::Suche(probe, weg, false));
    for (std::size_t i = 0; i + 1 < weg.size(); ++i) Springe(weg[i]);
    Waehle(weg.back().von);
    Tasten(Weg(1, fenster->Cursorfeld(), weg.back().nach));
    Modalfaenger faenger([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    Taste(Qt::Key_Return);
    ASSERT_EQ(faenger.Gesehen().size(), 1u);
    EXPECT_EQ(faenger.Gesehen()[0].titel, "Information");
    const Spielstand danach = Spiel();
    QCoreApplication::processEvents();
    EXPECT_EQ(Spiel().Brett, danach.Brett);
    EXPECT_EQ(Spiel().Gewaehlt, 0);
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    EXPECT_EQ(QApplication::focusWidget(), fenster->Spielfeld) << "the board keeps the keyboard";
}

// What a screen reader reads: names, and the part that has the keyboard.
// (The offscreen platform has no accessibility bridge, so the events that
// tell a reader to read again cannot be watched here.)
TEST_F(Tastatur, ScreenReadersHearTheBoardTheHoleUnderTheCursorAndTheButtons) {
    QAccessibleInterface* brett = QAccessible::queryAccessibleInterface(fenster->Spielfeld);
    ASSERT_NE(brett, nullptr);
    EXPECT_EQ(brett->text(QAccessible::Name), QString::fromUtf8("Spielfeld Kreuz mit 33 Löchern, 33 Steine"));
    ASSERT_EQ(brett->childCount(), 34) << "the holes, then the hint's ring";
    EXPECT_TRUE(brett->child(33)->state().invisible) << "no hint, no ring";
    EXPECT_EQ(brett->child(16)->text(QAccessible::Name), "Loch 17: Stein");
    EXPECT_EQ(brett->child(16)->text(QAccessible::Description), "Reihe 4, Spalte 4");
    EXPECT_EQ(brett->indexOfChild(brett->child(16)), 16);

    EXPECT_EQ(brett->focusChild(), nullptr) << "no cursor, no hole with the keyboard";
    Taste(Qt::Key_Up);
    EXPECT_EQ(brett->focusChild(), brett->child(16));
    EXPECT_TRUE(brett->child(16)->state().focused);
    Taste(Qt::Key_Space);
    EXPECT_EQ(brett->child(16)->text(QAccessible::Name), "Loch 17: leer");
    EXPECT_EQ(brett->text(QAccessible::Name), QString::fromUtf8("Spielfeld Kreuz mit 33 Löchern, 32 Steine"));
    Tasten({Qt::Key_Up, Qt::Key_Space});
    EXPECT_EQ(brett->focusChild(), brett->child(9));
    EXPECT_EQ(brett->child(9)->text(QAccessible::Name), QString::fromUtf8("Loch 10: ausgewählt"));
    EXPECT_FALSE(brett->child(16)->state().focused);

    QAccessibleInterface* leiste = QAccessible::queryAccessibleInterface(fenster->PAuswahl);
    ASSERT_NE(leiste, nullptr);
    ASSERT_EQ(leiste->childCount(), 13);
    const char* namen[] = {"Freier Start", "Zufallsstart", "Aufgabe 1", "Aufgabe 10", "Zurücknehmen"};
    const int index[] = {0, 1, 2, 11, 12};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(leiste->child(index[i])->text(QAccessible::Name), QString::fromUtf8(namen[i]));
        EXPECT_EQ(leiste->child(index[i])->role(), QAccessible::Button);
    }
    EXPECT_EQ(leiste->child(2)->text(QAccessible::Description), "Neues Spiel, 9 Steine auf dem Brett");
    EXPECT_TRUE(leiste->child(0)->state().checked);
    EXPECT_EQ(leiste->child(12)->rect().width(), 25);
    Tasten({Qt::Key_Tab, Qt::Key_Right});
    EXPECT_EQ(leiste->focusChild(), leiste->child(1));
    EXPECT_TRUE(leiste->child(1)->state().focused);
    EXPECT_EQ(brett->focusChild(), nullptr);
    EXPECT_EQ(fenster->AnzSteine->accessibleDescription(), "Verbleibende Steine");
}

// What a screen reader speaks after Space, undo and redo: what was taken
// off, selected or moved where, and the pegs left, each as a notification
// of its own.
TEST_F(Tastatur, ScreenReadersHearWhatSpaceUndoAndRedoDid) {
    using T = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
    const auto ohne = Qt::NoModifier;
    const auto strg = Qt::ControlModifier;
    const struct {
        T tasten;
        const char* gesagt;
    } schritte[] = {
        {{{Qt::Key_Space, ohne}}, "Stein von Loch 17 genommen. Noch 32 Steine."},
        {{{Qt::Key_Up, ohne}, {Qt::Key_Up, ohne}, {Qt::Key_Space, ohne}}, "Stein auf Loch 5 ausgewählt."},
        {{{Qt::Key_Space, ohne}}, "Auswahl auf Loch 5 aufgehoben."},
        {{{Qt::Key_Right, ohne}, {Qt::Key_Space, ohne}}, "Stein auf Loch 6 ausgewählt."},
        {{{Qt::Key_Left, ohne}, {Qt::Key_Space, ohne}}, "Stein auf Loch 5 ausgewählt."},
        {{{Qt::Key_Down, ohne}, {Qt::Key_Down, ohne}, {Qt::Key_Space, ohne}},
         "Sprung von Loch 5 nach Loch 17, der Stein auf Loch 10 ist vom Brett. Noch 31 Steine."},
        {{{Qt::Key_Up, ohne}, {Qt::Key_Space, ohne}}, "Loch 10 ist leer."},
        {{{Qt::Key_Right, ohne}, {Qt::Key_Space, ohne}, {Qt::Key_Left, ohne}, {Qt::Key_Space, ohne}},
         "Von Loch 11 führt kein Sprung nach Loch 10."},
        {{{Qt::Key_Z, strg}},
         "Zurückgenommen: Sprung von Loch 5 nach Loch 17, der Stein auf Loch 10 ist wieder da. Noch 32 Steine."},
        {{{Qt::Key_Z, strg}}, "Es gibt keinen Sprung zum Zurücknehmen."},
        {{{Qt::Key_Y, strg}},
         "Wiederholt: Sprung von Loch 5 nach Loch 17, der Stein auf Loch 10 ist vom Brett. Noch 31 Steine."},
    };
    test::Zugangsereignisse zugang;
    for (const auto& schritt : schritte) {
        zugang.Vergiss();
        for (const auto& [taste, zusatz] : schritt.tasten) Taste(taste, zusatz);
        const QStringList gesagt = zugang.Gesagt();
        // Selecting 11 on the way says so as well; the last one is the step's.
        ASSERT_FALSE(gesagt.isEmpty()) << "nothing said for " << schritt.gesagt;
        EXPECT_EQ(gesagt.last(), QString::fromUtf8(schritt.gesagt));
        EXPECT_EQ(Ansage(fenster.get()), QString::fromUtf8(schritt.gesagt));
    }
}

// The last jump says that the game is over, before its message.
TEST(Ansagen, TheJumpThatEndsAGameSaysSo) {
    Spielstand s;
    s.Spielform = 1;
    s.Reststeine = 1;
    s.Zuege[2] = {24, 29, 32};
    EXPECT_EQ(Klickansage(s, 32, {Klickart::Sprung, Spielende::AufgabeGeloest}),
              QString::fromUtf8("Sprung von Loch 24 nach Loch 32, der Stein auf Loch 29 ist vom Brett. Noch 1 Stein. "
                                "Kein Sprung mehr möglich."));
    EXPECT_EQ(Klickansage(s, 0, {}), QString()) << "a click beside the holes says nothing";
}

// Tab to the mode bar lands the reader on its button, Tab back to the board
// on the hole under the cursor: each is reported after the widget, which Qt
// reports while the keyboard moves.
TEST_F(Tastatur, TabReportsTheButtonOrTheHoleThatHasTheKeyboard) {
    Taste(Qt::Key_Up);  // the cursor shows, on the centre
    test::Zugangsereignisse zugang;
    Taste(Qt::Key_Tab);
    EXPECT_EQ(zugang.LetzterFokus(), nullptr) << "the button reported before Qt reports the bar";
    QCoreApplication::processEvents();
    const auto* fokus = zugang.LetzterFokus();
    ASSERT_NE(fokus, nullptr);
    EXPECT_EQ(fokus->objekt, fenster->PAuswahl);
    EXPECT_EQ(fokus->teil, 0) << "the tool bar itself, not its button";
    EXPECT_EQ(fokus->name, "Freier Start");

    zugang.Vergiss();
    Taste(Qt::Key_Backtab);
    EXPECT_EQ(zugang.LetzterFokus(), nullptr);
    QCoreApplication::processEvents();
    fokus = zugang.LetzterFokus();
    ASSERT_NE(fokus, nullptr);
    EXPECT_EQ(fokus->objekt, fenster->Spielfeld);
    EXPECT_EQ(fokus->teil, 16);
    EXPECT_EQ(fokus->name, "Loch 17: Stein");
}

// The whole program by keys: the layout dialog, a game to its end and the
// name for the high-score list, with the seconds the game state counted.
TEST(TastaturProgramm, AGameToTheHighScoreListWithoutTheMouse) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(ordner.path());
    {
        auto u = test::Testumgebung();
        u.arbeitsverzeichnis = ordner.path();
        Programm programm(u);
        TMainform& f = programm.Mainform;
        {
            Modalfaenger dialog([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
            programm.Zeige();
            QTRY_COMPARE(dialog.Gesehen().size(), 1u);
        }
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        // The keyboard comes back to the board once the dialog's close has been handled.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == f.Spielfeld; }));

        auto taste = [](Qt::Key t) { QTest::keyClick(QApplication::focusWidget(), t); };
        taste(Qt::Key_Space);
        for (int i = 0; i < 7; ++i) emit f.Uhr.OnTimer();
        QString name;
        Modalfaenger eintrag([&](QWidget* w) {
            // The dialog's keyboard goes to this field as soon as it is active.
            QWidget* feld = w->focusWidget();
            ASSERT_NE(feld, nullptr);
            name = QAccessible::queryAccessibleInterface(feld)->text(QAccessible::Name);
            QTest::keyClicks(feld, "Ida");
            QTest::keyClick(feld, Qt::Key_Return);
            EXPECT_FALSE(w->isVisible());
        });
        for (Sprungwahl z : Kreuzloesung)
            for (int c : {z.von, z.nach}) {
                for (Qt::Key t : Weg(1, f.Cursorfeld(), c)) taste(t);
                taste(Qt::Key_Space);
            }
        ASSERT_EQ(eintrag.Gesehen().size(), 1u);
        EXPECT_EQ(eintrag.Gesehen()[0].objektname, "BestenListeForm");
        EXPECT_EQ(name, QString::fromUtf8("Name für die Bestenliste"));
        const BestenDaten& daten = programm.BestenListeForm.Daten();
        EXPECT_EQ(daten.Name(1), "Ida");
        EXPECT_EQ(daten.Steine(1), 1);
        EXPECT_EQ(daten.Zeit(1), 7);
        EXPECT_EQ(f.Sekunden->text(), "7");
    }
    QDir::setCurrent(vorher);
}

}  // namespace
}  // namespace pernola
