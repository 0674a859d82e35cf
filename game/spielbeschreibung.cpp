/*
 * Turns a Spielstand into a Spielbeschreibung and back. Beschreibe lists the jumps made and then
 * those redo can replay; SpielAus checks ranges, cell values and jump shapes, takes the played
 * jumps back from the stored board to reach the start position, checks that against the start
 * mode, plays the redo jumps forward to see they still fit, and only then builds the Spielstand
 * with its history where Zurueck and Wiederhole expect it.
 */
#include "spielbeschreibung.h"

#include "aufgaben.h"
#include "verlauf.h"

namespace pernola {

namespace {

// Whether z is a jump of layout L: from a cell over its neighbour to the
// cell behind, as the jump tables list it.
bool IstSprung(int L, const Zug& z) {
    const int n = Lochzahl[L - 1];
    if (z.Von < 1 || z.Von > n) return false;
    for (int k = 1; k <= 4; ++k)
        if (Sprungziel(L, z.Von, k) == z.Nach && z.Nach != 0 && Sprungmitte(L, z.Von, k) == z.Ueber) return true;
    return false;
}

}  // namespace

Spielbeschreibung Beschreibe(const Spielstand& s) {
    Spielbeschreibung b;
    b.spielform = s.Spielform;
    b.zufallsstart = s.Zufallsstart;
    b.aufgabenmodus = s.Aufgabenmodus;
    b.aufgabe = s.Aufgabe;
    b.gestartet = s.Gestartet;
    // A selected peg is stored as 1; the selection travels in gewaehlt.
    for (int c = 1; c <= Loecher(s); ++c) b.brett[c] = s.Brett[c] == Leer ? 0 : 1;
    b.gewaehlt = s.Gewaehlt;
    b.zuege = Spielverlauf(s);
    // Redo replays Zuege[Reststeine] first, then the entries below it.
    for (int i = 0; i < s.Wiederholbar; ++i) b.zuege.push_back(s.Zuege[s.Reststeine - i]);
    b.zurueckgenommen = s.Wiederholbar;
    b.sekunden = s.Sekunden;
    return b;
}

std::optional<Spielstand> SpielAus(const Spielbeschreibung& b) {
    if (b.spielform < 1 || b.spielform > AnzahlLayouts || b.aufgabe < 1 || b.aufgabe > AufgabenJeLayout ||
        b.zufallsstart > 1 || b.aufgabenmodus > 1 || b.gestartet > 1)
        return std::nullopt;
    const int L = b.spielform;
    const int n = Lochzahl[L - 1];
    const int alle = static_cast<int>(b.zuege.size());
    if (b.zurueckgenommen < 0 || b.zurueckgenommen > alle) return std::nullopt;
    const int gemacht = alle - b.zurueckgenommen;

    std::array<std::uint8_t, 50> brett{};
    int steine = 0;
    for (int c = 1; c <= n; ++c) {
        // Cells must be 0 or 1; steine counts the pegs on the board.
        if (b.brett[c] > 1) return std::nullopt;
        brett[c] = b.brett[c];
        steine += brett[c];
    }
    if (b.gewaehlt > n || (b.gewaehlt != 0 && brett[b.gewaehlt] != 1)) return std::nullopt;
    // Every jump is checked against the jump tables before its cells index the arrays below.
    for (const Zug& z : b.zuege)
        if (!IstSprung(L, z)) return std::nullopt;

    // Back to the start, taking back the jumps on the board from the last.
    std::array<std::uint8_t, 50> start = brett;
    for (int i = gemacht - 1; i >= 0; --i) {
        const Zug& z = b.zuege[static_cast<std::size_t>(i)];
        // Taking a jump back needs a peg on its landing cell and the other two cells empty.
        if (start[z.Nach] != 1 || start[z.Von] != 0 || start[z.Ueber] != 0) return std::nullopt;
        start[z.Von] = start[z.Ueber] = 1;
        start[z.Nach] = 0;
    }
    int startsteine = 0;
    for (int c = 1; c <= n; ++c) startsteine += start[c];
    // A task must start from its set and count as started, a started free game from one empty
    // hole, and an unstarted one from a full board with no jumps and no selection.
    if (b.aufgabenmodus == 1) {
        const auto satz = Aufgabensatz(L, b.aufgabe);
        for (int c = 1; c <= n; ++c)
            if (start[c] != satz[c]) return std::nullopt;
        if (b.gestartet != 1) return std::nullopt;
    } else if (b.gestartet == 1) {
        if (startsteine != n - 1) return std::nullopt;
    } else if (startsteine != n || alle != 0 || b.gewaehlt != 0) {
        return std::nullopt;
    }
    // Forward again through the jumps taken back.
    std::array<std::uint8_t, 50> vor = brett;
    // The copy vor only checks that each redo jump can be made in turn; the board kept is brett.
    for (int i = gemacht; i < alle; ++i) {
        const Zug& z = b.zuege[static_cast<std::size_t>(i)];
        if (vor[z.Von] != 1 || vor[z.Ueber] != 1 || vor[z.Nach] != 0) return std::nullopt;
        vor[z.Von] = vor[z.Ueber] = 0;
        vor[z.Nach] = 1;
    }

    Spielstand s;
    s.Spielform = b.spielform;
    s.Zufallsstart = b.zufallsstart;
    s.Aufgabenmodus = b.aufgabenmodus;
    s.Aufgabe = b.aufgabe;
    SetzeBrettZurueck(s);
    for (int c = 1; c <= n; ++c) s.Brett[c] = brett[c];
    if (b.gewaehlt != 0) s.Brett[b.gewaehlt] = Gewaehlter;
    s.Gewaehlt = b.gewaehlt;
    s.Gestartet = b.gestartet;
    s.Reststeine = static_cast<std::uint8_t>(steine);
    // Jump i of the game was made while startsteine - i pegs stood.
    for (int i = 0; i < alle; ++i) s.Zuege[startsteine - i] = b.zuege[static_cast<std::size_t>(i)];
    s.Wiederholbar = static_cast<std::uint8_t>(b.zurueckgenommen);
    s.Sekunden = b.sekunden;
    s.UhrGestartet = 0;
    return s;
}

}  // namespace pernola
