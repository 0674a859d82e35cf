/*
 * Checks the mode bar's mapping from a column x to a button, a task number and a frame's left
 * edge, and how a chosen region sets the start flags in a Spielstand. LeistenregionBei does the
 * hit test and WaehleModus applies its result. KnopfAnfang, RahmenLinksUm and GewaehlterKnopf tie
 * the keyboard order of the buttons to the same regions.
 */
#include "modusleiste.h"

#include <gtest/gtest.h>

namespace pernola {
namespace {

TEST(Modusleiste, RegionBoundaries) {
    struct Fall {
        int x;
        Leistenknopf knopf;
        int aufgabe;
        int rahmen;
    };
    using K = Leistenknopf;
    // Buttons are 24 columns wide and each frame begins 4 columns right of its button: task 10
    // starts at 54 + 24 * 9 = 270, so its frame is at 274. Columns 48 to 53 and 294 to 298 are
    // gaps.
    const Fall faelle[] = {
        {-1, K::Keiner, 0, 0},       {0, K::FreierStart, 0, 4},   {23, K::FreierStart, 0, 4},
        {24, K::Zufallsstart, 0, 28}, {47, K::Zufallsstart, 0, 28}, {48, K::Keiner, 0, 0},
        {50, K::Keiner, 0, 0},       {53, K::Keiner, 0, 0},       {54, K::Aufgabe, 1, 58},
        {77, K::Aufgabe, 1, 58},     {78, K::Aufgabe, 2, 82},     {101, K::Aufgabe, 2, 82},
        {102, K::Aufgabe, 3, 106},   {293, K::Aufgabe, 10, 274},  {294, K::Keiner, 0, 0},
        {296, K::Keiner, 0, 0},      {298, K::Keiner, 0, 0},      {299, K::Zurueck, 0, 0},
        {323, K::Zurueck, 0, 0},     {324, K::Keiner, 0, 0},
    };
    for (const Fall& f : faelle) {
        const Leistenregion r = LeistenregionBei(f.x);
        EXPECT_EQ(r.knopf, f.knopf) << "x = " << f.x;
        EXPECT_EQ(r.aufgabe, f.aufgabe) << "x = " << f.x;
        // The frame edge is checked only for framed buttons; the undo frame is checked through
        // RahmenLinksUm below.
        if (f.knopf != K::Keiner && f.knopf != K::Zurueck) {
            EXPECT_EQ(r.rahmenLinks, f.rahmen) << "x = " << f.x;
        }
    }
}

TEST(Modusleiste, ButtonsSetTheStartMode) {
    Spielstand s;
    WaehleModus(s, LeistenregionBei(30));
    EXPECT_EQ(s.Zufallsstart, 1);
    EXPECT_EQ(s.Aufgabenmodus, 0);

    // Column 54 + 144 = 198 is the first column of task 7.
    WaehleModus(s, LeistenregionBei(54 + 24 * 6));
    EXPECT_EQ(s.Aufgabenmodus, 1);
    EXPECT_EQ(s.Aufgabe, 7);
    EXPECT_EQ(s.Zufallsstart, 1) << "a task leaves the random flag alone";

    // Neither undo nor a gap column changes the mode or the task.
    WaehleModus(s, LeistenregionBei(299));
    WaehleModus(s, LeistenregionBei(50));
    EXPECT_EQ(s.Aufgabenmodus, 1);
    EXPECT_EQ(s.Aufgabe, 7);

    // A free start clears both flags but keeps the remembered task.
    WaehleModus(s, LeistenregionBei(0));
    EXPECT_EQ(s.Zufallsstart, 0);
    EXPECT_EQ(s.Aufgabenmodus, 0);
    EXPECT_EQ(s.Aufgabe, 7);
}

// The keyboard steps through the thirteen buttons; each one's first column
// is that button, and its frame is the one a click there puts up.
TEST(Modusleiste, ButtonsInKeyboardOrder) {
    using K = Leistenknopf;
    for (int i = 0; i < Leistenknoepfe; ++i) {
        const Leistenregion r = LeistenregionBei(KnopfAnfang(i));
        // Index 0 is free start, 1 is random start, 2 to 11 are tasks 1 to 10, and 12 is undo.
        const K erwartet = i == 0 ? K::FreierStart : i == 1 ? K::Zufallsstart : i < 12 ? K::Aufgabe : K::Zurueck;
        EXPECT_EQ(r.knopf, erwartet) << i;
        const Leistenregion davor = LeistenregionBei(KnopfAnfang(i) - 1);
        EXPECT_FALSE(davor.knopf == r.knopf && davor.aufgabe == r.aufgabe) << "button " << i << " begins earlier";
        if (erwartet == K::Aufgabe) {
            EXPECT_EQ(r.aufgabe, i - 1);
        }
        if (erwartet != K::Zurueck) {
            EXPECT_EQ(RahmenLinksUm(i), r.rahmenLinks);
        }
    }
    // The frame around undo covers its 25 columns, 299 to 323 (panel 304 to 328).
    EXPECT_EQ(RahmenLinksUm(ZurueckKnopf), 304);

    Spielstand s;
    struct Fall {
        int zufall, aufgabenmodus, aufgabe, knopf;
    };
    // Task mode decides first: {1, 1, 10} gives index 11. Without task mode only the random flag
    // counts.
    for (const Fall f : {Fall{0, 0, 5, 0}, Fall{1, 0, 5, 1}, Fall{0, 1, 1, 2}, Fall{1, 1, 10, 11}}) {
        s.Zufallsstart = static_cast<std::uint8_t>(f.zufall);
        s.Aufgabenmodus = static_cast<std::uint8_t>(f.aufgabenmodus);
        s.Aufgabe = static_cast<std::uint8_t>(f.aufgabe);
        EXPECT_EQ(GewaehlterKnopf(s), f.knopf);
    }
}

}  // namespace
}  // namespace pernola
