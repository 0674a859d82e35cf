/*
 * Tests the layout dialog TAuswahl that the main window opens. Clicking a thumbnail or pressing an
 * arrow key applies that layout to the game behind the dialog at once and moves the frame
 * Brettform over the chosen picture. Choosing a new picture turns a random start back into a free
 * start. Closing the dialog with OK starts a new game in the mode then in force. The fixture
 * builds the window and the dialog, connects them and waits until the first showing has opened the
 * dialog. The later tests check what a screen reader sees: the pictures' names, which one is
 * checked, and that only one object has the keyboard.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>

#include "fenstertest.h"
#include "layouts.h"
#include "spielform.h"

namespace pernola {
namespace {

using test::KlickeBei;
using test::Modalfaenger;

class Layoutdialog : public ::testing::Test {
protected:
    void SetUp() override {
        fenster = std::make_unique<TMainform>(test::Testumgebung());
        auswahl = std::make_unique<TAuswahl>(*fenster);
        // The window gets the dialog but no services.
        fenster->Verbinde(auswahl.get(), nullptr);
        // The first showing opens the dialog once; OK keeps layout 1.
        Modalfaenger faenger;
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        // The dialog opens some time after the window is exposed, so this polls rather than
        // checking once.
        QTRY_COMPARE(faenger.Gesehen().size(), 1u);
        EXPECT_EQ(faenger.Gesehen()[0].objektname, "Auswahl");
    }
    void TearDown() override {
        // The dialog was built with a reference to the window, so it is destroyed first.
        auswahl.reset();
        fenster.reset();
    }

    // Clicks a thumbnail's centre, as the user sees the dialog.
    void KlickeBild(int L) {
        // The click goes to BildPanel, not to the thumbnail widget, at the centre the thumbnail
        // occupies.
        const QPoint mitte = auswahl->Bild[L]->geometry().center();
        KlickeBei(auswahl->BildPanel, mitte);
    }

    std::unique_ptr<TMainform> fenster;
    std::unique_ptr<TAuswahl> auswahl;
};

TEST_F(Layoutdialog, AThumbnailAppliesItsLayoutBehindTheDialog) {
    auswahl->show();
    // Setting Zufallsstart shows whether a click leaves the start mode alone or resets it.
    fenster->Spiel().Zufallsstart = 1;
    KlickeBild(1);
    EXPECT_EQ(fenster->Spiel().Zufallsstart, 1) << "the framed thumbnail does nothing";

    // Layout 3 means 45 pegs and a reset clock, and the mode bar frame returns to its first button
    // at x = 4.
    KlickeBild(3);
    EXPECT_EQ(fenster->Spiel().Spielform, 3);
    EXPECT_EQ(fenster->Spiel().Zufallsstart, 0);
    // The frame sits on a two-by-two grid: 1 at (4,4), 2 at (158,4), 3 at (4,121), 4 at (158,121).
    EXPECT_EQ(auswahl->Brettform->pos(), QPoint(4, 121));
    EXPECT_EQ(fenster->AnzSteine->text(), "45");
    EXPECT_EQ(fenster->Sekunden->text(), "0");
    EXPECT_EQ(fenster->PAuswahl->childAt(5 + 100, 12), fenster->Auswahl[3]);
    EXPECT_EQ(fenster->ShapeAuswahl->x(), 4);
    for (int c = 1; c <= 49; ++c) EXPECT_EQ(fenster->Spiel().Brett[c], 1);

    KlickeBild(4);
    EXPECT_EQ(auswahl->Brettform->pos(), QPoint(158, 121));
    KlickeBild(2);
    EXPECT_EQ(auswahl->Brettform->pos(), QPoint(158, 4));
    EXPECT_EQ(fenster->Spiel().Spielform, 2);
    auswahl->hide();
}

TEST_F(Layoutdialog, ClosingStartsANewGameInTheModeInForce) {
    fenster->Spiel().Zufallsstart = 1;
    fenster->NeuesSpielClick();
    fenster->Uhr.SetEnabled(true);
    QPoint ecke;
    bool uhrLief = true;
    {
        // This runs while the dialog is modal, so the position and clock state are read as the
        // player would see them, before Return closes it.
        Modalfaenger faenger([&](QWidget* w) {
            ecke = w->frameGeometry().topLeft();
            uhrLief = fenster->Uhr.Enabled();
            QTest::keyClick(w, Qt::Key_Return);
        });
        fenster->SelectSpielformClick();
        ASSERT_EQ(faenger.Gesehen().size(), 1u);
        EXPECT_EQ(faenger.Gesehen()[0].titel, QString::fromUtf8("Spielfeldlayout wählen"));
    }
    // The dialog opens 145 to the right of and 100 below the window's frame corner.
    EXPECT_EQ(ecke, fenster->frameGeometry().topLeft() + QPoint(145, 100));
    // The clock is stopped while the dialog is open.
    EXPECT_FALSE(uhrLief);
    // OK on the unchanged layout keeps Zufallsstart, so the new game is a random start with one
    // peg removed, leaving 32.
    EXPECT_EQ(fenster->Spiel().Gestartet, 1) << "a random start again";
    EXPECT_EQ(fenster->AnzSteine->text(), "32");

    // Choosing another layout and going back returns to free start.
    Modalfaenger wechsel([&](QWidget* w) {
        KlickeBild(2);
        // Going away and back to layout 1 clears Zufallsstart, so accepting gives a free start
        // with all 33 pegs.
        KlickeBild(1);
        static_cast<QDialog*>(w)->accept();
    });
    fenster->SelectSpielformClick();
    EXPECT_EQ(fenster->Spiel().Spielform, 1);
    EXPECT_EQ(fenster->Spiel().Zufallsstart, 0);
    EXPECT_EQ(fenster->Spiel().Gestartet, 0);
    EXPECT_EQ(fenster->AnzSteine->text(), "33");
}

// The arrows move the frame from picture to picture, two by two, and the
// board behind follows as on a click; Enter is OK.
TEST_F(Layoutdialog, ArrowKeysChooseThePictureAndEnterCloses) {
    struct Schritt {
        Qt::Key taste;
        int layout;
        QPoint rahmen;
    };
    // Each step gives the key and the layout and frame position expected after it. An arrow
    // against the edge of the grid stays put, as the first two steps and the repeated Right and
    // Down show.
    const Schritt schritte[] = {
        {Qt::Key_Left, 1, {4, 4}},     {Qt::Key_Up, 1, {4, 4}},      {Qt::Key_Right, 2, {158, 4}},
        {Qt::Key_Right, 2, {158, 4}},  {Qt::Key_Down, 4, {158, 121}}, {Qt::Key_Down, 4, {158, 121}},
        {Qt::Key_Left, 3, {4, 121}},   {Qt::Key_Up, 1, {4, 4}},       {Qt::Key_Down, 3, {4, 121}},
    };
    // The accessibility interface of the panel has one child per picture, in layout order.
    QAccessibleInterface* bilder = QAccessible::queryAccessibleInterface(auswahl->BildPanel);
    ASSERT_NE(bilder, nullptr);
    ASSERT_EQ(bilder->childCount(), 4);
    EXPECT_EQ(bilder->child(0)->text(QAccessible::Name), QString::fromUtf8("Spielfeldlayout 1: Kreuz mit 33 Löchern"));
    EXPECT_EQ(bilder->child(3)->text(QAccessible::Name),
              QString::fromUtf8("Spielfeldlayout 4: Quadrat mit 49 Löchern"));

    fenster->Spiel().Zufallsstart = 1;
    std::vector<int> gesehen;
    Modalfaenger faenger([&](QWidget* w) {
        // The keyboard is the pictures', as the dialog opens; Enter, which
        // they leave alone, still presses OK.
        EXPECT_EQ(w->focusWidget(), auswahl->BildPanel);
        for (const Schritt& s : schritte) {
            QTest::keyClick(w->focusWidget(), s.taste);
            EXPECT_EQ(fenster->Spiel().Spielform, s.layout) << "after key " << s.taste;
            EXPECT_EQ(auswahl->Brettform->pos(), s.rahmen);
            // Lochzahl is indexed from 0, so layout L reads entry L - 1.
            EXPECT_EQ(fenster->AnzSteine->text(), QString::number(Lochzahl[s.layout - 1]));
            EXPECT_TRUE(bilder->child(s.layout - 1)->state().checked);
            // The start mode is recorded after every step, to check the first and last values
            // after the dialog closes.
            gesehen.push_back(fenster->Spiel().Zufallsstart);
        }
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    });
    fenster->SelectSpielformClick();
    ASSERT_EQ(faenger.Gesehen().size(), 1u);
    EXPECT_EQ(gesehen.front(), 1) << "an arrow against the edge changes nothing";
    EXPECT_EQ(gesehen.back(), 0) << "a new picture returns to free start";
    EXPECT_EQ(fenster->Spiel().Spielform, 3);
    EXPECT_EQ(fenster->Spiel().Gestartet, 0);
    EXPECT_EQ(fenster->AnzSteine->text(), "45");
}

// One object of the dialog has the keyboard for a screen reader: the
// picture the frame marks as the dialog opens, OK after Tab, the new picture
// after an arrow; each reported as it takes it.
TEST_F(Layoutdialog, OneObjectHasTheFocusThePictureOrOK) {
    // Zugangsereignisse records the focus events sent to assistive technology while the test runs.
    test::Zugangsereignisse zugang;
    const auto pruefe = [&](QWidget* w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        // Pending focus reports are delivered before they are checked.
        QCoreApplication::processEvents();
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(w);
        QAccessibleInterface* bilder = QAccessible::queryAccessibleInterface(auswahl->BildPanel);
        QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(auswahl->OKButton);
        // Exactly one object under the dialog may report focus.
        EXPECT_EQ(test::FokussierteObjekte(dialog), 1);
        EXPECT_TRUE(bilder->child(0)->state().focused);
        const auto* fokus = zugang.LetzterFokus();
        ASSERT_NE(fokus, nullptr);
        EXPECT_EQ(fokus->objekt, auswahl->BildPanel);
        // Part 0 is the first picture, the one framed as the dialog opens.
        EXPECT_EQ(fokus->teil, 0);

        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(w->focusWidget(), auswahl->OKButton);
        EXPECT_EQ(test::FokussierteObjekte(dialog), 1);
        EXPECT_TRUE(ok->state().focused);

        // The arrow is sent to OK. It moves both the keyboard and the choice to picture 2, which
        // is checked as child 1.
        QTest::keyClick(auswahl->OKButton, Qt::Key_Right);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->focusWidget(), auswahl->BildPanel) << "an arrow gives the pictures the keyboard";
        EXPECT_EQ(test::FokussierteObjekte(dialog), 1);
        EXPECT_TRUE(bilder->child(1)->state().focused);
        fokus = zugang.LetzterFokus();
        ASSERT_NE(fokus, nullptr);
        EXPECT_EQ(fokus->teil, 1);
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    };
    Modalfaenger faenger([&](QWidget* w) {
        pruefe(w);
        if (w->isVisible()) static_cast<QDialog*>(w)->reject();  // a failed check ends the dialog as well
    });
    fenster->SelectSpielformClick();
    ASSERT_EQ(faenger.Gesehen().size(), 1u);
    // Return after the Right arrow closed the dialog on layout 2.
    EXPECT_EQ(fenster->Spiel().Spielform, 2);
}

}  // namespace
}  // namespace pernola
