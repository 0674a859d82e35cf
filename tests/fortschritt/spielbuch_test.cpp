// The record of play: what games add to it, and its file and the saved
// game's file read back, cut short, damaged or of a later version.
#include "spielbuch.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "aufgaben.h"
#include "spielstandsdatei.h"
#include "spieltest_hilfe.h"
#include "verlauf.h"

namespace pernola {
namespace {

using test::KlickeSprung;
using test::Sprungwahl;
using test::TestUhr;

// Montag is a fixed instant, so the day a task was first solved can be compared exactly; Dienstag,
// one day later, tells a second solution's day apart from the first.
const QDateTime Montag = QDateTime::fromString(QStringLiteral("2026-03-02T09:30:00Z"), Qt::ISODate);
const QDateTime Dienstag = Montag.addDays(1);

// A game and its contribution, driven the way the program drives them.
struct Partie {
    // The game played; Spiele reads it after each jump and hands it to NachDemZug and AmSpielende.
    Spielstand s;
    TestUhr uhr;
    // A fixed seed, so a random start lays out the same board in every run.
    Zufallsgenerator zufall{5};
    // Carried from one call to the next, so the record hears about one game as one contribution
    // however many times it is told.
    Beitrag beitrag;

    // L is the layout, zufallsstart chooses a random start, and aufgabe is the task number; the
    // tests pass 0 for a free game.
    Partie(int L, int zufallsstart, int aufgabe) {
        test::StarteSpiel(s, uhr, zufall, L, zufallsstart, aufgabe);
    }
    // Plays the jumps and tells the record after each, as the program does;
    // the last one's end, if it ends the game.
    void Spiele(Spielbuch& buch, const std::vector<Sprungwahl>& spruenge, const QDateTime& wann = Montag) {
        for (const Sprungwahl& z : spruenge) {
            const Klickfolge f = KlickeSprung(s, uhr, z);
            // An ASSERT here returns only from Spiele, so every caller wraps the call in
            // ASSERT_NO_FATAL_FAILURE to stop the test as well.
            ASSERT_EQ(f.art, Klickart::Sprung);
            NachDemZug(buch, s, beitrag);
            // Only a jump that ends the game records its end, and `wann` becomes the date stored
            // with it.
            if (f.ende != Spielende::Keins) AmSpielende(buch, s, beitrag, wann);
        }
    }
};

// Layout 1, task 1 in eight jumps and five moves.
const std::vector<Sprungwahl> Loesung5{{10, 2}, {24, 10}, {15, 17}, {17, 5}, {19, 17}, {2, 10}, {10, 24}, {24, 32}};

TEST(Spielbuch, TasksRecordTheirFirstSolutionBestTimeAndFewestMoves) {
    Spielbuch buch;
    Partie erste(1, 0, 1);
    // The seconds are set before play, so the recorded best time is the known 80.
    erste.s.Sekunden = 80;
    ASSERT_NO_FATAL_FAILURE(erste.Spiele(buch, Loesung5));
    // A reference into the record, so the checks after the second game see that game's updates.
    const Aufgabenstand& a = buch.Layout(1).aufgaben[0];
    ASSERT_TRUE(a.Geloest());
    EXPECT_EQ(a.zuerstGeloest, Montag);
    EXPECT_EQ(a.besteZeit, 80);
    EXPECT_EQ(a.wenigsteZuege, 5);
    // One bit per task of the layout, bit 0 for task 1, so only task 1 solved gives 0b1.
    EXPECT_EQ(buch.Geloest(1), 0b1);
    EXPECT_EQ(buch.GeloesteAufgaben(), 1);

    // Another solution, faster: the best time and the fewest moves are kept
    // each on its own, and the first day.
    Partie zweite(1, 0, 1);
    std::vector<Sprungwahl> andere;
    // The search runs on a copy, so zweite.s stays at the start for Spiele to replay what it
    // finds.
    Spielstand probe = zweite.s;
    ASSERT_TRUE(test::Suche(probe, andere, true));
    zweite.s.Sekunden = 30;
    ASSERT_NO_FATAL_FAILURE(zweite.Spiele(buch, andere, Dienstag));
    EXPECT_EQ(a.zuerstGeloest, Montag);
    EXPECT_EQ(a.besteZeit, 30);
    // The search need not find a shorter solution, so the expected count is the smaller of the
    // two: 5 against, for example, 7 keeps 5.
    EXPECT_EQ(a.wenigsteZuege, std::min(5, Zugzahl(Spielverlauf(zweite.s))));

    // A task left with more pegs is not solved, and tasks count no games.
    Partie dritte(1, 0, 7);
    // Task 7 is index 6; these four jumps end the game with more pegs left than the task allows.
    ASSERT_NO_FATAL_FAILURE(dritte.Spiele(buch, {{10, 12}, {12, 26}, {18, 30}, {16, 28}}));
    EXPECT_FALSE(buch.Layout(1).aufgaben[6].Geloest());
    EXPECT_EQ(buch.Layout(1).freieSpiele, Partien{});
    EXPECT_EQ(buch.GeloesteAufgaben(), 1);
}

TEST(Spielbuch, FreeGamesCountOnceHoweverOftenUndoReopensThem) {
    Spielbuch buch;
    Partie p(1, 0, 0);
    // The first click only takes a peg off field 17, so NachDemZug reports no jump and nothing is
    // counted yet.
    FeldKlick(p.s, p.uhr, 17);
    EXPECT_FALSE(NachDemZug(buch, p.s, p.beitrag)) << "the first removal is no jump";
    EXPECT_EQ(buch.Layout(1).freieSpiele.gespielt, 0);
    ASSERT_NO_FATAL_FAILURE(p.Spiele(buch, {{5, 17}}));
    // The first count is games played and the second rises only once a game has ended, as the
    // later checks show.
    EXPECT_EQ(buch.Layout(1).freieSpiele, (Partien{1, 0}));

    // Ends as undo and further play could leave it: two pegs, then one, in
    // various times.
    ASSERT_NO_FATAL_FAILURE(p.Spiele(buch, {{12, 10}, {3, 11}}));
    // Writes the pegs and seconds straight into the game, as if undo and further play had led
    // there, and returns whether the record changed.
    const auto beendeMit = [&](int steine, int sekunden) {
        p.s.Reststeine = static_cast<std::uint8_t>(steine);
        p.s.Sekunden = static_cast<std::uint32_t>(sekunden);
        return AmSpielende(buch, p.s, p.beitrag, Montag);
    };
    EXPECT_TRUE(beendeMit(2, 100));
    EXPECT_EQ(buch.Layout(1).freieSpiele, (Partien{1, 1}));
    EXPECT_EQ(buch.Layout(1).besteSteine, 2);
    EXPECT_FALSE(beendeMit(2, 120)) << "as many pegs in more seconds change nothing";
    // Trace: 2 pegs in 100 changes it, 2 in 120 does not, 1 in 150 does for fewer pegs, 1 in 140
    // does for less time, and 1 in 140 again does not.
    EXPECT_TRUE(beendeMit(1, 150));
    EXPECT_TRUE(beendeMit(1, 140));
    EXPECT_FALSE(beendeMit(1, 140));
    const Layoutstatistik& l = buch.Layout(1);
    EXPECT_EQ(l.freieSpiele, (Partien{1, 1}));
    // Two ends with one peg in the same game still count once.
    EXPECT_EQ(l.einSteinEnden, 1);
    EXPECT_EQ(l.besteSteine, 1);
    EXPECT_EQ(l.besteZeit, 140);

    // A random start counts on its own line.
    Partie z(1, 1, 0);
    // Any legal jump will do; it only has to make the random start count as played.
    ASSERT_NO_FATAL_FAILURE(z.Spiele(buch, {test::LegaleSpruenge(z.s).front()}));
    EXPECT_EQ(buch.Layout(1).zufallsstarts, (Partien{1, 0}));
    EXPECT_EQ(buch.Layout(1).freieSpiele, (Partien{1, 1}));
}

// Fills layouts 1, 3 and 4 and leaves layout 2 at its defaults, so the file must carry full and
// empty layouts alike; aufgaben[9] is the tenth task of layout 4.
Spielbuch Beispielbuch() {
    Spielbuch buch;
    buch.Layout(1).freieSpiele = {12, 9};
    buch.Layout(1).zufallsstarts = {3, 3};
    buch.Layout(1).einSteinEnden = 2;
    buch.Layout(1).besteSteine = 1;
    buch.Layout(1).besteZeit = 211;
    buch.Layout(1).aufgaben[0] = {Montag, 30, 5};
    buch.Layout(4).aufgaben[9] = {Dienstag, 900, 21};
    buch.Layout(3).freieSpiele = {1, 0};
    return buch;
}

TEST(Spielbuch, TheFileHoldsTheRecordExactly) {
    const Spielbuch buch = Beispielbuch();
    Spielbuch gelesen;
    ASSERT_EQ(LiesJson(AlsJson(buch), gelesen), Buchinhalt::Gelesen);
    EXPECT_EQ(gelesen, buch);
    // An empty record must survive the round trip as well.
    ASSERT_EQ(LiesJson(AlsJson(Spielbuch{}), gelesen), Buchinhalt::Gelesen);
    EXPECT_EQ(gelesen, Spielbuch{});
}

// A file's root object changed by `aendere`.
QByteArray Geaendert(const QByteArray& inhalt, const std::function<void(QJsonObject&)>& aendere) {
    QJsonObject o = QJsonDocument::fromJson(inhalt).object();
    aendere(o);
    return QJsonDocument(o).toJson();
}

TEST(Spielbuch, DamagedForeignAndNewerFilesAreToldApartAndLeaveTheRecordAlone) {
    const QByteArray gut = AlsJson(Beispielbuch());
    // toArray and toObject return copies, so each changed level is written back to its parent,
    // down to the first layout.
    const auto spielfeld = [](QJsonObject& o, const char* feld, const QJsonValue& wert) {
        QJsonArray felder = o["spielfelder"].toArray();
        QJsonObject erstes = felder[0].toObject();
        erstes[feld] = wert;
        felder[0] = erstes;
        o["spielfelder"] = felder;
    };
    struct Fall {
        const char* was;
        QByteArray inhalt;
        Buchinhalt erwartet;
    };
    // Beschaedigt means the record's own file is broken, Fremd that the content is something else,
    // and Neuer that it comes from a later version.
    const Fall faelle[] = {
        {"empty", {}, Buchinhalt::Beschaedigt},
        {"cut short", gut.left(gut.size() / 2), Buchinhalt::Beschaedigt},
        {"binary", QByteArray(64, '\0'), Buchinhalt::Beschaedigt},
        {"another program's JSON", R"({"name": "x", "version": 1})", Buchinhalt::Fremd},
        {"a JSON array", "[1, 2]", Buchinhalt::Fremd},
        {"a later version", Geaendert(gut, [](QJsonObject& o) { o["version"] = 2; }), Buchinhalt::Neuer},
        {"no version", Geaendert(gut, [](QJsonObject& o) { o.remove("version"); }), Buchinhalt::Beschaedigt},
        {"three layouts", Geaendert(gut, [](QJsonObject& o) {
             // Dropping the last layout leaves three, which counts as damage and not as a shorter
             // record.
             QJsonArray f = o["spielfelder"].toArray();
             f.removeLast();
             o["spielfelder"] = f;
         }), Buchinhalt::Beschaedigt},
        {"a negative count",
         Geaendert(gut, [&](QJsonObject& o) { spielfeld(o, "einSteinEnden", -1); }), Buchinhalt::Beschaedigt},
        {"a count as text",
         Geaendert(gut, [&](QJsonObject& o) { spielfeld(o, "einSteinEnden", "2"); }), Buchinhalt::Beschaedigt},
        {"a task out of range", Geaendert(gut, [&](QJsonObject& o) {
             // Task number 11 is refused even though every other field of the entry is well
             // formed.
             spielfeld(o, "aufgaben", QJsonArray{QJsonObject{
                                          {"aufgabe", 11}, {"zuerstGeloest", "2026-03-02T09:30:00Z"},
                                          {"besteZeit", 1}, {"wenigsteZuege", 1}}});
         }), Buchinhalt::Beschaedigt},
        {"a date that is none", Geaendert(gut, [&](QJsonObject& o) {
             // A text that does not parse as a date damages the file, not only that entry.
             spielfeld(o, "aufgaben", QJsonArray{QJsonObject{
                                          {"aufgabe", 1}, {"zuerstGeloest", "gestern"},
                                          {"besteZeit", 1}, {"wenigsteZuege", 1}}});
         }), Buchinhalt::Beschaedigt},
    };
    for (const Fall& f : faelle) {
        Spielbuch buch = Beispielbuch();
        // A value that neither the sample record nor the defaults hold, so a reader that filled
        // the record in part or reset it would be caught by the comparison below.
        buch.Layout(2).einSteinEnden = 77;
        const Spielbuch vorher = buch;
        EXPECT_EQ(LiesJson(f.inhalt, buch), f.erwartet) << f.was;
        EXPECT_EQ(buch, vorher) << f.was;
    }
}

// The saved game's file: every game of the table comes back as it was
// written, and a damaged file gives nothing.
TEST(Spielstanddatei, GamesComeBackAndDamagedFilesAreRefused) {
    // A free game on layout 2: the first click removes the peg on field 19, then the first and the
    // last legal jump are played, and undo takes the second back.
    Partie frei(2, 0, 0);
    FeldKlick(frei.s, frei.uhr, 19);
    const Sprungwahl erster = test::LegaleSpruenge(frei.s).front();
    KlickeSprung(frei.s, frei.uhr, erster);
    const Sprungwahl zweiter = test::LegaleSpruenge(frei.s).back();
    KlickeSprung(frei.s, frei.uhr, zweiter);
    Zurueck(frei.s, frei.uhr);
    // Close to the top of the 32-bit range, so the seconds must survive the file without being cut
    // short.
    frei.s.Sekunden = 4000000000u;
    Partie aufgabe(1, 1, 1);
    KlickeSprung(aufgabe.s, aufgabe.uhr, {10, 2});
    // A click after the jump, so the state is described while a further click is pending.
    FeldKlick(aufgabe.s, aufgabe.uhr, 24);
    const GespeichertesSpiel spiele[] = {
        {Beschreibe(frei.s), {true, false, false}},
        {Beschreibe(aufgabe.s), {true, true, true}},
    };
    for (const GespeichertesSpiel& g : spiele) {
        const QByteArray inhalt = AlsJson(g);
        const std::optional<GespeichertesSpiel> wieder = LiesSpielstand(inhalt);
        ASSERT_TRUE(wieder.has_value()) << inhalt.toStdString();
        EXPECT_EQ(*wieder, g);

        // Three bytes fewer cut off the closing of the JSON.
        EXPECT_FALSE(LiesSpielstand(inhalt.left(inhalt.size() - 3)));
        EXPECT_FALSE(LiesSpielstand(Geaendert(inhalt, [](QJsonObject& o) { o["version"] = 2; }))) << "a later version";
        // The format field of a different kind of file is refused even though everything else is
        // unchanged.
        EXPECT_FALSE(LiesSpielstand(Geaendert(inhalt, [](QJsonObject& o) { o["format"] = "Pernola-Statistik"; })));
        // A board of two characters cannot match a layout.
        EXPECT_FALSE(LiesSpielstand(Geaendert(inhalt, [](QJsonObject& o) { o["brett"] = "oo"; })));
        EXPECT_FALSE(LiesSpielstand(Geaendert(inhalt, [](QJsonObject& o) { o["sekunden"] = -1; })));
        EXPECT_FALSE(LiesSpielstand(Geaendert(inhalt, [](QJsonObject& o) { o["zuege"] = QJsonArray{QJsonArray{1, 2}}; })));
        EXPECT_FALSE(LiesSpielstand(Geaendert(inhalt, [](QJsonObject& o) { o["gestartet"] = 1; }))) << "a number for a flag";
        EXPECT_FALSE(LiesSpielstand(Geaendert(inhalt, [](QJsonObject& o) {
            QString brett = o["brett"].toString();
            // Flipping the first field, from peg to empty or back, leaves a board that the stored
            // jumps cannot produce.
            brett[0] = brett[0] == QLatin1Char('o') ? QLatin1Char('.') : QLatin1Char('o');
            o["brett"] = brett;
        }))) << "a board its jumps do not lead to";
    }
}

}  // namespace
}  // namespace pernola
