// Helpers shared by the rule tests: a clock double and a game driver.
#pragma once

#include "layouts.h"
#include "spiel.h"

#include <vector>

namespace pernola::test {

struct TestUhr final : Uhrsteuerung {
    bool an = false;
    bool Enabled() const override { return an; }
    void SetEnabled(bool e) override { an = e; }
};

// Starts a new game of layout L with the start mode `zufallsstart` (as
// Spielstand::Zufallsstart) or, with aufgabe 1 to 10, that task.
inline void StarteSpiel(Spielstand& s, Uhrsteuerung& uhr, Zufallsgenerator& zufall, int L, int zufallsstart,
                        int aufgabe) {
    s.Spielform = static_cast<std::uint8_t>(L);
    s.Zufallsstart = static_cast<std::uint8_t>(zufallsstart);
    s.Aufgabenmodus = aufgabe != 0;
    if (aufgabe != 0) s.Aufgabe = static_cast<std::uint8_t>(aufgabe);
    NeuesSpiel(s, uhr, zufall);
}

inline int ZaehleSteine(const Spielstand& s) {
    int n = 0;
    for (int c = 1; c <= Loecher(s); ++c) n += s.Brett[c] == Stein || s.Brett[c] == Gewaehlter;
    return n;
}

struct Sprungwahl {
    std::uint8_t von = 0, nach = 0;
};

// All legal jumps of the position, in scan order.
inline std::vector<Sprungwahl> LegaleSpruenge(const Spielstand& s) {
    std::vector<Sprungwahl> liste;
    for (int i = 1; i <= Loecher(s); ++i)
        for (int k = 1; k <= 4; ++k) {
            const int t = Sprungziel(s.Spielform, i, k), m = Sprungmitte(s.Spielform, i, k);
            if (t != 0 && s.Brett[i] == Stein && s.Brett[t] == Leer && s.Brett[m] == Stein)
                liste.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(t)});
        }
    return liste;
}

// Plays one jump the way a player does: click the peg, then the target.
inline Klickfolge KlickeSprung(Spielstand& s, Uhrsteuerung& uhr, Sprungwahl z, const Sprungmeldung& ton = {}) {
    FeldKlick(s, uhr, z.von, ton);
    return FeldKlick(s, uhr, z.nach, ton);
}

// Depth-first search for jumps that end the game on the board with one peg
// left (geloest) or with two or more (not geloest). Leaves `s` unchanged.
inline bool Suche(Spielstand& s, std::vector<Sprungwahl>& weg, bool geloest) {
    const auto spruenge = LegaleSpruenge(s);
    if (spruenge.empty()) return (s.Reststeine < 2) == geloest;
    for (const Sprungwahl& z : spruenge) {
        const Spielstand davor = s;
        struct : Uhrsteuerung {
            bool Enabled() const override { return false; }
            void SetEnabled(bool) override {}
        } uhr;
        KlickeSprung(s, uhr, z);
        weg.push_back(z);
        const bool gefunden = Suche(s, weg, geloest);
        s = davor;
        if (gefunden) return true;
        weg.pop_back();
    }
    return false;
}

}  // namespace pernola::test
