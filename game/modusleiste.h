// The mode bar below the board: a 324-pixel strip of buttons (free start,
// random start, ten tasks, undo) and the yellow frame that marks the chosen
// mode. This maps a click's x coordinate in the strip to its button.
#pragma once

#include <cstdint>

#include "spiel.h"

namespace pernola {

inline constexpr int LeistenBreite = 324;
inline constexpr int LeistenHoehe = 24;
inline constexpr int Knopfbreite = 24;
inline constexpr int ErsteAufgabeX = 54;
inline constexpr int ZurueckX = 299;
inline constexpr int RahmenLinksFrei = 4;  // frame Left when free start is chosen

enum class Leistenknopf { Keiner, FreierStart, Zufallsstart, Aufgabe, Zurueck };

struct Leistenregion {
    Leistenknopf knopf = Leistenknopf::Keiner;
    std::uint8_t aufgabe = 0;  // 1..10 for a task button
    int rahmenLinks = 0;       // frame Left in panel pixels for a start-mode button
};

// The button under strip column x (0..323); anything else is no button.
constexpr Leistenregion LeistenregionBei(int x) {
    if (x < 0 || x >= LeistenBreite) return {};
    if (x < Knopfbreite) return {Leistenknopf::FreierStart, 0, RahmenLinksFrei};
    if (x < 2 * Knopfbreite) return {Leistenknopf::Zufallsstart, 0, RahmenLinksFrei + Knopfbreite};
    if (x < ErsteAufgabeX) return {};
    if (x < ErsteAufgabeX + 10 * Knopfbreite) {
        const int k = (x - ErsteAufgabeX) / Knopfbreite + 1;
        return {Leistenknopf::Aufgabe, static_cast<std::uint8_t>(k), 58 + Knopfbreite * (k - 1)};
    }
    if (x < ZurueckX) return {};
    return {Leistenknopf::Zurueck, 0, 0};
}

// The strip's buttons in order, as the keyboard steps through them: free
// start (0), random start (1), tasks 1..10 (2..11), undo (12).
inline constexpr int Leistenknoepfe = 13;
inline constexpr int ZurueckKnopf = 12;

// Strip column where button i begins.
constexpr int KnopfAnfang(int i) {
    if (i <= 1) return i * Knopfbreite;
    if (i < ZurueckKnopf) return ErsteAufgabeX + Knopfbreite * (i - 2);
    return ZurueckX;
}

// Frame Left, in panel pixels, that frames button i: that of its mode, and
// around the undo button's 25 columns for undo.
constexpr int RahmenLinksUm(int i) {
    return i == ZurueckKnopf ? ZurueckX + 5 : LeistenregionBei(KnopfAnfang(i)).rahmenLinks;
}

// The button of the start mode in force.
constexpr int GewaehlterKnopf(const Spielstand& s) {
    if (s.Aufgabenmodus == 1) return 1 + s.Aufgabe;
    return s.Zufallsstart == 1 ? 1 : 0;
}

// Sets the start mode of a start-mode or task button; other buttons leave the
// state alone.
constexpr void WaehleModus(Spielstand& s, const Leistenregion& r) {
    switch (r.knopf) {
        case Leistenknopf::FreierStart:
            s.Zufallsstart = 0;
            s.Aufgabenmodus = 0;
            break;
        case Leistenknopf::Zufallsstart:
            s.Zufallsstart = 1;
            s.Aufgabenmodus = 0;
            break;
        case Leistenknopf::Aufgabe:
            s.Aufgabenmodus = 1;
            s.Aufgabe = r.aufgabe;
            break;
        default:
            break;
    }
}

}  // namespace pernola
