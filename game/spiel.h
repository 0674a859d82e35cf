// The game in progress and its rules: new game in the three start modes, the
// first removal, selection, jumps with their move history, the end scan, the
// task end rule, undo and redo, and the seconds of the clock. No toolkit
// here: the window passes its timer in and turns what the rules report into
// labels, sounds, messages and a repaint.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>

namespace pernola {

// One recorded jump.
struct Zug {
    std::uint8_t Von = 0;    // cell the peg jumped from
    std::uint8_t Ueber = 0;  // cell jumped over
    std::uint8_t Nach = 0;   // cell the peg landed on

    bool operator==(const Zug&) const = default;
};

inline constexpr std::uint8_t Waechter = 100;  // Brett[0]: neither empty (0) nor peg (1)
inline constexpr std::uint8_t Leer = 0;
inline constexpr std::uint8_t Stein = 1;
inline constexpr std::uint8_t Gewaehlter = 2;

struct Spielstand {
    // Index 0 is the sentinel; 1..N: 0 empty, 1 peg, 2 selected peg.
    std::array<std::uint8_t, 50> Brett{};
    std::uint8_t Gewaehlt = 0;    // selected cell, 0 for none
    std::uint8_t Reststeine = 0;  // pegs on the board; index of the next recorded jump
    std::array<Zug, 50> Zuege{};  // Zuege[r]: the jump made while Reststeine was r
    std::uint8_t Gestartet = 0;   // 1 once the first hole of the game is empty
    std::uint8_t Spielform = 1;   // layout 1..4
    std::uint8_t Zufallsstart = 0;
    std::uint8_t Aufgabenmodus = 0;
    std::uint8_t Aufgabe = 1;  // task 1..10

    // The clock: 1 once it has been started in the current game (a new game
    // sets 0; the first removal or the first selection starts it), and the
    // seconds it has counted, which the window only shows. A game brought
    // back from its file (spielbeschreibung.h) keeps its seconds with 0
    // here: any click that changes the board or the selection, an undo or a
    // redo starts the clock again.
    std::uint8_t UhrGestartet = 0;
    std::uint32_t Sekunden = 0;

    // Jumps taken back that redo can replay: they lie in Zuege from index
    // Reststeine downwards, the next one to replay at Reststeine.
    std::uint8_t Wiederholbar = 0;
};

// The one-second timer as the rules switch it on and off; every tick adds a
// second to Spielstand::Sekunden.
class Uhrsteuerung {
public:
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool an) = 0;

protected:
    ~Uhrsteuerung() = default;
};

// Draws the random first hole; seeded once per run.
class Zufallsgenerator {
public:
    explicit Zufallsgenerator(std::uint32_t saat) : gen_(saat) {}
    // A number from 1 to n, each with the same chance.
    int Ziehe(int n) { return std::uniform_int_distribution<int>(1, n)(gen_); }

private:
    std::mt19937 gen_;
};

// What a left click on the board did.
enum class Klickart {
    Nichts,             // no cell, an empty hole, or no legal jump: redraw only
    ErsteEntnahme,      // first hole of a free-start game emptied
    Auswahl,            // a peg was selected
    AuswahlVerschoben,  // the selection moved to another peg
    AuswahlAufgehoben,  // the selected peg was clicked again
    Sprung,             // a jump was carried out
};

// How a game ended, if the click ended it.
enum class Spielende {
    Keins,
    AufgabeGeloest,       // task with one peg left
    AufgabeNichtGeloest,  // task with two or more pegs left
    FreiesSpiel,          // free game over: the high-score evaluation follows
};

struct Klickfolge {
    Klickart art = Klickart::Nichts;
    Spielende ende = Spielende::Keins;
};

// Called with the layout just before a jump changes the board (the move sound).
using Sprungmeldung = std::function<void(std::uint8_t spielform)>;

// Hole count of the current layout.
int Loecher(const Spielstand& s);

// Puts a peg in every cell 1..49 with the sentinel in Brett[0], and empties
// the move history, redo and the seconds. Reststeine, Gewaehlt, Gestartet, the
// mode and the clock stay as they are. A new game starts from here, and the
// layout dialog shows a full board with it.
void SetzeBrettZurueck(Spielstand& s);

// Sets up a new game in the current layout and start mode. The clock is
// stopped and not yet started; the window shows "0" seconds and Reststeine.
void NeuesSpiel(Spielstand& s, Uhrsteuerung& uhr, Zufallsgenerator& zufall);

// Puts task s.Aufgabe of layout s.Spielform on the board and sets Reststeine.
void LadeAufgabe(Spielstand& s);

// A left click on cell c (0 for none) of the board.
Klickfolge FeldKlick(Spielstand& s, Uhrsteuerung& uhr, std::uint8_t c,
                     const Sprungmeldung& vorDemSprung = {});

// Whether any legal jump is left on the board.
bool SprungMoeglich(const Spielstand& s);

// Pegs the game had when its first jump was made; undo never goes below it.
int Rueckgabegrenze(const Spielstand& s);

// Takes back the last jump if there is one (true then; redo can replay it)
// and starts the clock in any case.
bool Zurueck(Spielstand& s, Uhrsteuerung& uhr);

// Replays the jump taken back last, if there is one, as if its peg had been
// clicked and then its target: a pending selection is dropped, the move sound
// is announced, and a jump that leaves no legal jump ends the game as a
// clicked one does. A new jump, a new game or a layout change leave nothing
// to replay.
Klickfolge Wiederhole(Spielstand& s, Uhrsteuerung& uhr, const Sprungmeldung& vorDemSprung = {});

}  // namespace pernola
