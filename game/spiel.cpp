/*
 * Carries out the rules on a Spielstand whose cells 1..n hold Leer, Stein or Gewaehlter. A click
 * goes through FeldKlick, which empties the first hole, moves the selection, or hands a jump to
 * Springe and then to NachDemSprung for the end scan. Zuege and Reststeine share one index: a jump
 * is written to Zuege[Reststeine] before Reststeine drops, undo raises Reststeine and reads that
 * entry, and redo replays from there. The clock is switched on lazily through StarteUhr.
 */
#include "spiel.h"

#include "aufgaben.h"
#include "layouts.h"

namespace pernola {

int Loecher(const Spielstand& s) { return Lochzahl[s.Spielform - 1]; }

void SetzeBrettZurueck(Spielstand& s) {
    for (int i = 1; i <= MaxZellen; ++i) {
        s.Brett[i] = Stein;
        s.Zuege[i] = Zug{};
    }
    s.Brett[0] = Waechter;
    s.Wiederholbar = 0;
    s.Sekunden = 0;
}

void NeuesSpiel(Spielstand& s, Uhrsteuerung& uhr, Zufallsgenerator& zufall) {
    uhr.SetEnabled(false);
    s.UhrGestartet = 0;
    SetzeBrettZurueck(s);

    const int n = Loecher(s);
    // Task mode takes its pegs and Reststeine from the task, a random start empties one hole drawn
    // from 1..n, and a free start keeps the board full with Gestartet 0, so the first click in
    // FeldKlick removes a peg.
    if (s.Aufgabenmodus == 1) {
        s.Gestartet = 1;
        LadeAufgabe(s);
    } else if (s.Zufallsstart == 1) {
        s.Brett[zufall.Ziehe(n)] = Leer;
        s.Gestartet = 1;
        s.Reststeine = static_cast<std::uint8_t>(n - 1);
    } else {
        s.Gestartet = 0;
        s.Reststeine = static_cast<std::uint8_t>(n);
    }
    s.Gewaehlt = 0;
}

void LadeAufgabe(Spielstand& s) {
    const auto satz = Aufgabensatz(s.Spielform, s.Aufgabe);
    const int n = Loecher(s);
    // satz[0] holds the task's peg count and satz[1..n] the cells; cells past n keep the peg
    // SetzeBrettZurueck put there.
    for (int c = 1; c <= n; ++c) s.Brett[c] = satz[c];
    s.Reststeine = satz[0];
}

bool SprungMoeglich(const Spielstand& s) {
    const int L = s.Spielform;
    const int n = Loecher(s);
    for (int i = 1; i <= n; ++i) {
        // A selected peg (Gewaehlter) is neither scanned nor counted as a middle; after a jump
        // none is left, since Springe clears the selection.
        if (s.Brett[i] != Stein) continue;
        for (int k = 1; k <= 4; ++k)
            if (s.Brett[Sprungziel(L, i, k)] == Leer && s.Brett[Sprungmitte(L, i, k)] == Stein) return true;
    }
    return false;
}

namespace {

// Starts the clock of a game whose clock has not run yet.
void StarteUhr(Spielstand& s, Uhrsteuerung& uhr) {
    if (s.UhrGestartet != 0) return;
    uhr.SetEnabled(true);
    s.UhrGestartet = 1;
}

// Tries the jump from the selected cell g to the empty cell c.
bool Springe(Spielstand& s, std::uint8_t g, std::uint8_t c, const Sprungmeldung& vorDemSprung) {
    const int L = s.Spielform;
    for (int k = 1; k <= 4; ++k) {
        const std::uint8_t m = Sprungmitte(L, g, k);
        if (Sprungziel(L, g, k) != c || s.Brett[m] != Stein) continue;
        if (vorDemSprung) vorDemSprung(s.Spielform);
        // Recorded under the peg count before the jump: with 32 pegs it goes to Zuege[32] and
        // Reststeine becomes 31, where Zurueck finds it again by raising Reststeine to 32.
        Zug& zug = s.Zuege[s.Reststeine];
        s.Brett[g] = Leer;
        zug.Von = g;
        s.Brett[m] = Leer;
        zug.Ueber = m;
        s.Brett[c] = Stein;
        zug.Nach = c;
        s.Gewaehlt = 0;
        --s.Reststeine;
        return true;
    }
    return false;
}

// After a jump: the end scan, and at the end of the game the clock stops and
// the kind of game decides how it ends.
Klickfolge NachDemSprung(Spielstand& s, Uhrsteuerung& uhr) {
    if (SprungMoeglich(s)) return {Klickart::Sprung, Spielende::Keins};
    uhr.SetEnabled(false);
    if (s.Aufgabenmodus == 1)
        return {Klickart::Sprung, s.Reststeine < 2 ? Spielende::AufgabeGeloest : Spielende::AufgabeNichtGeloest};
    return {Klickart::Sprung, Spielende::FreiesSpiel};
}

}  // namespace

Klickfolge FeldKlick(Spielstand& s, Uhrsteuerung& uhr, std::uint8_t c, const Sprungmeldung& vorDemSprung) {
    if (c == 0) return {};

    if (s.Gestartet == 0) {
        // The first click of a free start empties the clicked cell and starts the clock directly.
        s.Brett[c] = Leer;
        s.Gestartet = 1;
        s.Reststeine = static_cast<std::uint8_t>(Loecher(s) - 1);
        s.UhrGestartet = 1;
        uhr.SetEnabled(true);
        return {Klickart::ErsteEntnahme, Spielende::Keins};
    }

    const std::uint8_t g = s.Gewaehlt;
    if (g == 0) {
        if (s.Brett[c] != Stein) return {};
        StarteUhr(s, uhr);
        s.Brett[c] = Gewaehlter;
        s.Gewaehlt = c;
        return {Klickart::Auswahl, Spielende::Keins};
    }

    // With a peg selected the clock runs already, unless the game has just
    // been brought back.
    switch (s.Brett[c]) {
        case Stein:
            StarteUhr(s, uhr);
            s.Brett[g] = Stein;
            s.Brett[c] = Gewaehlter;
            s.Gewaehlt = c;
            return {Klickart::AuswahlVerschoben, Spielende::Keins};
        case Gewaehlter:
            StarteUhr(s, uhr);
            s.Brett[g] = Stein;
            s.Gewaehlt = 0;
            return {Klickart::AuswahlAufgehoben, Spielende::Keins};
        default:
            break;
    }

    // Here c is no peg; if no jump from g lands there, the selection stays and only a redraw
    // follows.
    if (!Springe(s, g, c, vorDemSprung)) return {};
    StarteUhr(s, uhr);
    // A new jump overwrites the entry redo would read next, so nothing is left to replay.
    s.Wiederholbar = 0;
    return NachDemSprung(s, uhr);
}

int Rueckgabegrenze(const Spielstand& s) {
    // Undo stops at the pegs the game had before its first jump: the task's count, or n - 1 after
    // the first removal or the random start.
    if (s.Aufgabenmodus == 1) return Aufgabensteine(s.Spielform, s.Aufgabe);
    return Loecher(s) - 1;
}

bool Zurueck(Spielstand& s, Uhrsteuerung& uhr) {
    bool zurueckgenommen = false;
    if (s.Reststeine < Rueckgabegrenze(s)) {
        const std::uint8_t r = ++s.Reststeine;
        // The selected peg goes back to Stein first, so no cell stays marked Gewaehlter.
        if (s.Gewaehlt != 0) s.Brett[s.Gewaehlt] = Stein;
        s.Gewaehlt = 0;
        const Zug& zug = s.Zuege[r];
        s.Brett[zug.Von] = Stein;
        s.Brett[zug.Ueber] = Stein;
        s.Brett[zug.Nach] = Leer;
        ++s.Wiederholbar;
        zurueckgenommen = true;
    }
    // Runs even when nothing was taken back, so an undo also restarts a clock stopped at the end
    // of a game.
    if (!uhr.Enabled()) uhr.SetEnabled(true);
    return zurueckgenommen;
}

Klickfolge Wiederhole(Spielstand& s, Uhrsteuerung& uhr, const Sprungmeldung& vorDemSprung) {
    if (s.Wiederholbar == 0) return {};
    if (s.Gewaehlt != 0) s.Brett[s.Gewaehlt] = Stein;
    s.Gewaehlt = 0;
    // Undo restored the position this jump was made from, and only a jump
    // or a new board changes the pegs, and both leave nothing to replay.
    const Zug zug = s.Zuege[s.Reststeine];
    // If Von holds no peg or Springe finds no jump there, all remaining redo entries are dropped.
    if (s.Brett[zug.Von] != Stein || !Springe(s, zug.Von, zug.Nach, vorDemSprung)) {
        s.Wiederholbar = 0;
        return {};
    }
    // Springe has already lowered Reststeine, so the next redo reads the entry below this one.
    --s.Wiederholbar;
    StarteUhr(s, uhr);
    return NachDemSprung(s, uhr);
}

}  // namespace pernola
