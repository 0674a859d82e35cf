// The record of play kept across runs: per layout the free games and random
// starts played and finished, the single-peg finishes and the best result;
// per task whether and when it was first solved, its best time and its
// fewest moves. What a game adds, and the record's file in JSON (Qt's JSON
// classes), with a format name and a version. No widgets here.
#pragma once

#include <QByteArray>
#include <QDateTime>

#include <array>
#include <cstdint>

#include "aufgaben.h"
#include "layouts.h"
#include "spiel.h"

namespace pernola {

// Games of one start mode on one layout.
struct Partien {
    int gespielt = 0;  // with at least one jump
    int beendet = 0;   // played until no jump was left

    bool operator==(const Partien&) const = default;
};

struct Aufgabenstand {
    QDateTime zuerstGeloest;  // not valid while the task is unsolved
    int besteZeit = 0;        // seconds
    int wenigsteZuege = 0;    // runs of jumps by one peg count as one move

    bool Geloest() const { return zuerstGeloest.isValid(); }
    bool operator==(const Aufgabenstand&) const = default;
};

struct Layoutstatistik {
    Partien freieSpiele;
    Partien zufallsstarts;
    int einSteinEnden = 0;  // free games of either start that ended with one peg
    int besteSteine = 0;    // the best free game: fewest pegs, 0 for none yet
    int besteZeit = 0;      // and its seconds
    std::array<Aufgabenstand, AufgabenJeLayout> aufgaben{};

    bool operator==(const Layoutstatistik&) const = default;
};

struct Spielbuch {
    std::array<Layoutstatistik, AnzahlLayouts> layouts{};

    Layoutstatistik& Layout(int L) { return layouts[static_cast<std::size_t>(L - 1)]; }
    const Layoutstatistik& Layout(int L) const { return layouts[static_cast<std::size_t>(L - 1)]; }
    // The solved tasks of layout L: bit t - 1 for task t.
    std::uint16_t Geloest(int L) const;
    int GeloesteAufgaben() const;

    bool operator==(const Spielbuch&) const = default;
};

// What one game has added to the record already, so that it counts once
// however often undo reopens it; kept with the game, in its saved file too.
struct Beitrag {
    bool gespielt = false;
    bool beendet = false;
    bool einStein = false;

    bool operator==(const Beitrag&) const = default;
};

// After a jump, an undo or a redo of game `s`: a free game counts as played
// from its first jump on. True when the record changed.
bool NachDemZug(Spielbuch& buch, const Spielstand& s, Beitrag& beitrag);

// A jump has ended game `s` (no jump is left) after `s.Sekunden` seconds: a
// free game counts as finished and perhaps as the best of its layout, a task
// with one peg left as solved, with its time and moves. True when the record
// changed.
bool AmSpielende(Spielbuch& buch, const Spielstand& s, Beitrag& beitrag, const QDateTime& jetzt);

// What a file held.
enum class Buchinhalt {
    Gelesen,      // a record of this version
    Beschaedigt,  // not JSON, cut short, values out of range
    Fremd,        // JSON, but no record of this program
    Neuer,        // a record of a later version of the format
};

// The record as the content of its file.
QByteArray AlsJson(const Spielbuch& buch);
// Reads a record; anything but Gelesen leaves `buch` as it was.
Buchinhalt LiesJson(const QByteArray& inhalt, Spielbuch& buch);

}  // namespace pernola
