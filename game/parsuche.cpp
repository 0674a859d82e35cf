#include "parsuche.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "loeser.h"

namespace pernola {

namespace {

// Three holes in a row or column: a jump from one end over the middle to
// the other end.
struct Linie {
    int a, b, c;
};

// The Merson regions of a layout that a bound is packed from: single holes
// that no jump can pass over, and pairs and squares of four.
struct Parlayout {
    Bitbrett loecher = 0;
    Bitbrett einzeln = 0;
    std::vector<Bitbrett> paare;
    std::vector<Bitbrett> quadrate;
};

bool IstLochBit(Bitbrett loecher, int nr) { return nr >= 0 && nr < 64 && (loecher >> nr & 1) != 0; }

std::vector<Linie> Linien(Bitbrett loecher) {
    std::vector<Linie> linien;
    for (int nr = 0; nr < 64; ++nr)
        for (const int d : {1, 8})
            if (IstLochBit(loecher, nr) && IstLochBit(loecher, nr + d) && IstLochBit(loecher, nr + 2 * d))
                linien.push_back({nr, nr + d, nr + 2 * d});
    return linien;
}

// No jump from outside the region over one of its holes lands outside it.
bool IstMerson(Bitbrett region, const std::vector<Linie>& linien) {
    for (const Linie& l : linien)
        if ((region >> l.b & 1) != 0 && (region >> l.a & 1) == 0 && (region >> l.c & 1) == 0) return false;
    return true;
}

Parlayout BaueParlayout(int L) {
    Parlayout p;
    p.loecher = Bitlayouts[L - 1].maske;
    const std::vector<Linie> linien = Linien(p.loecher);
    for (int nr = 0; nr < 64; ++nr) {
        if (!IstLochBit(p.loecher, nr)) continue;
        if (IstMerson(Bit(nr), linien)) p.einzeln |= Bit(nr);
        for (const int d : {1, 8})
            if (IstLochBit(p.loecher, nr + d) && IstMerson(Bit(nr) | Bit(nr + d), linien))
                p.paare.push_back(Bit(nr) | Bit(nr + d));
        const Bitbrett quadrat = Bit(nr) | Bit(nr + 1) | Bit(nr + 8) | Bit(nr + 9);
        if (nr + 9 < 64 && (quadrat & p.loecher) == quadrat && IstMerson(quadrat, linien)) p.quadrate.push_back(quadrat);
    }
    return p;
}

const Parlayout& Parlayouts(int L) {
    static const std::array<Parlayout, AnzahlLayouts> alle{BaueParlayout(1), BaueParlayout(2), BaueParlayout(3),
                                                            BaueParlayout(4)};
    return alle[static_cast<std::size_t>(L - 1)];
}

// The positions after one move: each jump of a peg, and each further jump
// of the same peg from where it landed, handed to `neu` (some more than once).
template <typename Neu>
void Kette(Bitbrett loecher, Bitbrett steine, int von, Neu& neu) {
    for (const int d : Richtungen) {
        const int ueber = von + d, ziel = von + 2 * d;
        if (!IstLochBit(loecher, ziel) || (steine >> ueber & 1) == 0 || (steine >> ziel & 1) != 0) continue;
        const Bitbrett danach = steine ^ Bit(von) ^ Bit(ueber) ^ Bit(ziel);
        neu(danach);
        Kette(loecher, danach, ziel, neu);
    }
}

template <typename Neu>
void Folgezuege(Bitbrett loecher, Bitbrett steine, Neu&& neu) {
    for (Bitbrett rest = steine; rest != 0; rest &= rest - 1) Kette(loecher, steine, std::countr_zero(rest), neu);
}

// Pegs without a peg beside them.
int Einzelgaenger(Bitbrett steine) {
    const Bitbrett nachbarn = (steine << 1) | (steine >> 1) | (steine << 8) | (steine >> 8);
    return std::popcount(steine & ~nachbarn);
}

// How promising a position is, lower being better: few moves still needed,
// few pegs, and few pegs left alone, which tend to stay behind.
int Aussicht(Bitbrett steine, int schranke) { return 4 * schranke + std::popcount(steine) + 3 * Einzelgaenger(steine); }

// The jumps of one move from `vorher` to `nachher`, found again.
bool Kettenweg(int L, Bitbrett steine, int von, Bitbrett nachher, std::vector<Zug>& weg) {
    const Bitbrett loecher = Bitlayouts[L - 1].maske;
    for (const int d : Richtungen) {
        const int ueber = von + d, ziel = von + 2 * d;
        if (!IstLochBit(loecher, ziel) || (steine >> ueber & 1) == 0 || (steine >> ziel & 1) != 0) continue;
        const Bitbrett danach = steine ^ Bit(von) ^ Bit(ueber) ^ Bit(ziel);
        weg.push_back(ZugZwischen(L, steine, danach));
        if (danach == nachher || Kettenweg(L, danach, ziel, nachher, weg)) return true;
        weg.pop_back();
    }
    return false;
}

std::vector<Zug> Spruenge(int L, const std::vector<Bitbrett>& stellungen) {
    std::vector<Zug> spruenge;
    for (std::size_t i = 1; i < stellungen.size(); ++i)
        for (Bitbrett rest = stellungen[i - 1]; rest != 0; rest &= rest - 1)
            if (Kettenweg(L, stellungen[i - 1], std::countr_zero(rest), stellungen[i], spruenge)) break;
    return spruenge;
}

class Parsuche {
public:
    Parsuche(int L, const Pargrenzen& grenzen) : L_(L), loecher_(Bitlayouts[L - 1].maske) {
        std::size_t eintraege = 1024;
        while (eintraege * 2 * sizeof(std::uint64_t) <= grenzen.speicher) eintraege *= 2;
        tabelle_.assign(eintraege, 0);
        // One list of children per depth; a solution has at most 48 moves.
        kinder_.resize(MaxZellen);
        maske_ = eintraege - 1;
        budget_ = grenzen.knoten;
        Phase(1.0);
    }

    Parergebnis Los(Bitbrett start);

private:
    struct Kind {
        Bitbrett schluessel;
        Bitbrett steine;
        int schranke;
        int wert;
    };

    static constexpr std::uint64_t Schluesselbits = (std::uint64_t{1} << 56) - 1;

    // Counts a visited position; true once the current step has used its share.
    bool Abgelaufen() {
        if (abgelaufen_) return true;
        abgelaufen_ = ++knoten_ >= ende_;
        return abgelaufen_;
    }
    // The current step of the search may run until this share of the budget.
    void Phase(double bisAnteil) {
        ende_ = static_cast<std::uint64_t>(std::llround(static_cast<double>(budget_) * bisAnteil));
        abgelaufen_ = knoten_ >= ende_;
    }

    std::size_t Platz(Bitbrett schluessel) const {
        return static_cast<std::size_t>((schluessel * 0x9E3779B97F4A7C15ull) >> 20) & maske_;
    }
    int Gemerkt(Bitbrett schluessel) const {
        for (std::size_t i = 0; i < 4; ++i) {
            const std::uint64_t e = tabelle_[(Platz(schluessel) + i) & maske_];
            if ((e & Schluesselbits) == schluessel) return static_cast<int>(e >> 56);
        }
        return 0;
    }
    void Merke(Bitbrett schluessel, int schranke) {
        std::size_t ziel = (Platz(schluessel)) & maske_;
        int kleinste = 64;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::size_t stelle = (Platz(schluessel) + i) & maske_;
            const std::uint64_t e = tabelle_[stelle];
            if ((e & Schluesselbits) == schluessel || e == 0) {
                ziel = stelle;
                break;
            }
            // The cheapest entry to find again gives way.
            if (static_cast<int>(e >> 56) < kleinste) {
                kleinste = static_cast<int>(e >> 56);
                ziel = stelle;
            }
        }
        const std::uint64_t alt = tabelle_[ziel];
        if ((alt & Schluesselbits) == schluessel) schranke = std::max(schranke, static_cast<int>(alt >> 56));
        tabelle_[ziel] = schluessel | static_cast<std::uint64_t>(schranke) << 56;
    }

    // The children of a position, each symmetric class once, most promising first.
    void Kinder(Bitbrett steine, std::vector<Kind>& kinder) const {
        kinder.clear();
        Folgezuege(loecher_, steine, [&](Bitbrett danach) {
            kinder.push_back({Kanonisch(danach), danach, 0, 0});
        });
        std::sort(kinder.begin(), kinder.end(), [](const Kind& a, const Kind& b) { return a.schluessel < b.schluessel; });
        kinder.erase(std::unique(kinder.begin(), kinder.end(),
                                 [](const Kind& a, const Kind& b) { return a.schluessel == b.schluessel; }),
                     kinder.end());
        for (Kind& k : kinder) {
            k.schranke = Mindestzuege(L_, k.steine);
            k.wert = Aussicht(k.steine, k.schranke);
        }
        std::stable_sort(kinder.begin(), kinder.end(), [](const Kind& a, const Kind& b) { return a.wert < b.wert; });
    }

    // Can `steine` be reduced to one peg in at most `rest` moves? On success
    // weg_ holds the positions from depth `tiefe` on.
    bool Suche(Bitbrett steine, int rest, int tiefe);

    // The best solution a search keeping `breite` positions per move finds;
    // true when it finds one shorter than `besteZuege`.
    bool Strahl(Bitbrett start, std::size_t breite);

    int L_;
    Bitbrett loecher_;
    std::uint64_t budget_ = 0;
    std::uint64_t ende_ = 0;
    bool abgelaufen_ = false;
    std::uint64_t knoten_ = 0;
    std::vector<std::uint64_t> tabelle_;
    std::size_t maske_ = 0;
    std::vector<std::vector<Kind>> kinder_;
    std::vector<Bitbrett> weg_;
    int besteZuege_ = 0;
    std::vector<Bitbrett> besterWeg_;
};

bool Parsuche::Suche(Bitbrett steine, int rest, int tiefe) {
    if (std::popcount(steine) == 1) {
        weg_.resize(static_cast<std::size_t>(tiefe) + 1);
        weg_[static_cast<std::size_t>(tiefe)] = steine;
        return true;
    }
    if (rest <= 0 || Abgelaufen()) return false;
    const Bitbrett schluessel = Kanonisch(steine);
    if (Gemerkt(schluessel) > rest) return false;
    std::vector<Kind>& kinder = kinder_[static_cast<std::size_t>(tiefe)];
    Kinder(steine, kinder);
    // The list of this depth is refilled below it: the loop keeps its own count.
    for (std::size_t i = 0; i < kinder.size(); ++i) {
        const Kind k = kinder[i];
        if (k.schranke > rest - 1 || Gemerkt(k.schluessel) > rest - 1) continue;
        if (Suche(k.steine, rest - 1, tiefe + 1)) {
            weg_[static_cast<std::size_t>(tiefe)] = steine;
            return true;
        }
        if (abgelaufen_) return false;
    }
    Merke(schluessel, rest + 1);
    return false;
}

bool Parsuche::Strahl(Bitbrett start, std::size_t breite) {
    struct Knoten {
        Bitbrett schluessel;
        Bitbrett steine;
        std::uint32_t eltern;
        int wert;
    };
    // Each position once, and only the `breite` most promising.
    const auto auslesen = [breite](std::vector<Knoten>& knoten) {
        std::sort(knoten.begin(), knoten.end(), [](const Knoten& a, const Knoten& b) { return a.schluessel < b.schluessel; });
        knoten.erase(std::unique(knoten.begin(), knoten.end(),
                                 [](const Knoten& a, const Knoten& b) { return a.schluessel == b.schluessel; }),
                     knoten.end());
        if (knoten.size() <= breite) return;
        std::nth_element(knoten.begin(), knoten.begin() + static_cast<std::ptrdiff_t>(breite), knoten.end(),
                         [](const Knoten& a, const Knoten& b) { return a.wert < b.wert; });
        knoten.resize(breite);
    };
    std::vector<std::vector<Knoten>> ebenen{{{Kanonisch(start), start, 0, 0}}};
    for (int zug = 1; besteZuege_ == 0 || zug < besteZuege_; ++zug) {
        if (Abgelaufen()) return false;
        std::vector<Knoten> naechste;
        const std::vector<Knoten>& ebene = ebenen.back();
        for (std::uint32_t i = 0; i < ebene.size(); ++i) {
            if (Abgelaufen()) return false;
            Folgezuege(loecher_, ebene[i].steine, [&](Bitbrett danach) {
                const int schranke = Mindestzuege(L_, danach);
                if (schranke < KeinEnde) naechste.push_back({Kanonisch(danach), danach, i, Aussicht(danach, schranke)});
            });
            // Memory stays a few times the beam's width.
            if (naechste.size() > 8 * breite) auslesen(naechste);
        }
        auslesen(naechste);
        if (naechste.empty()) return false;
        const auto ziel = std::find_if(naechste.begin(), naechste.end(),
                                       [](const Knoten& k) { return std::popcount(k.steine) == 1; });
        if (ziel != naechste.end()) {
            besteZuege_ = zug;
            besterWeg_.assign(static_cast<std::size_t>(zug) + 1, 0);
            besterWeg_[static_cast<std::size_t>(zug)] = ziel->steine;
            std::uint32_t eltern = ziel->eltern;
            for (int z = zug - 1; z >= 0; --z) {
                const Knoten& k = ebenen[static_cast<std::size_t>(z)][eltern];
                besterWeg_[static_cast<std::size_t>(z)] = k.steine;
                eltern = k.eltern;
            }
            return true;
        }
        ebenen.push_back(std::move(naechste));
    }
    return false;
}

Parergebnis Parsuche::Los(Bitbrett start) {
    Parergebnis e;
    const int n = std::popcount(start);
    e.untereSchranke = Mindestzuege(L_, start);
    if (n == 1 || e.untereSchranke >= KeinEnde) {
        e.art = n == 1 ? Parart::Bewiesen : Parart::Unloesbar;
        e.untereSchranke = 0;
        return e;
    }
    // A short solution from the beam, wider and wider, in the first three
    // tenths of the budget.
    Phase(0.3);
    for (std::size_t breite = 256; !abgelaufen_ && breite <= (std::size_t{1} << 16); breite *= 4) Strahl(start, breite);
    // Without one: any solution, or the proof that there is none, by a
    // search without a bound (no solution needs more than n - 1 moves).
    if (besteZuege_ == 0) {
        Phase(0.5);
        if (Suche(start, n - 1, 0)) {
            besteZuege_ = static_cast<int>(weg_.size()) - 1;
            besterWeg_ = weg_;
        } else if (!abgelaufen_) {
            e.art = Parart::Unloesbar;
            e.untereSchranke = 0;
            e.knoten = knoten_;
            return e;
        }
    }
    // Down from the best solution while shorter ones are quick to find: a
    // search that fails at one move less proves the best one.
    Phase(0.6);
    bool bewiesen = false;
    while (besteZuege_ > e.untereSchranke && !abgelaufen_) {
        if (Suche(start, besteZuege_ - 1, 0)) {
            besteZuege_ = static_cast<int>(weg_.size()) - 1;
            besterWeg_ = weg_;
        } else if (!abgelaufen_) {
            bewiesen = true;
        }
        if (bewiesen) break;
    }
    // Then up from the bound, one move at a time, with the rest of the budget.
    Phase(1.0);
    if (bewiesen) e.untereSchranke = besteZuege_;
    for (int grenze = e.untereSchranke; besteZuege_ == 0 || grenze < besteZuege_; ++grenze) {
        if (Suche(start, grenze, 0)) {
            besteZuege_ = grenze;
            besterWeg_ = weg_;
            break;
        }
        if (abgelaufen_) break;
        e.untereSchranke = grenze + 1;
    }
    e.knoten = knoten_;
    if (besteZuege_ == 0) return e;
    e.zuege = besteZuege_;
    e.untereSchranke = std::min(e.untereSchranke, besteZuege_);
    e.art = e.untereSchranke == besteZuege_ ? Parart::Bewiesen : Parart::Gefunden;
    e.loesung = Spruenge(L_, besterWeg_);
    return e;
}

}  // namespace

int Mindestzuege(int spielform, Bitbrett steine) {
    const int n = std::popcount(steine);
    if (n <= 1) return 0;
    if (Endfelder(spielform, steine) == 0) return KeinEnde;
    const Parlayout& p = Parlayouts(spielform);
    // The full regions packed greedily, pairs before squares and after them.
    const auto packe = [steine](Bitbrett belegt, const std::vector<Bitbrett>& erst, const std::vector<Bitbrett>& dann) {
        int volle = 0;
        for (const auto* liste : {&erst, &dann})
            for (const Bitbrett r : *liste)
                if ((steine & r) == r && (r & belegt) == 0) {
                    belegt |= r;
                    ++volle;
                }
        return volle;
    };
    const Bitbrett einzeln = steine & p.einzeln;
    const int e = std::popcount(einzeln);
    int beste = std::max(0, e - 1) + std::max(packe(einzeln, p.paare, p.quadrate), packe(einzeln, p.quadrate, p.paare));
    // A single full hole earns nothing (it may hold the last peg): its room may serve a pair.
    if (e == 1) beste = std::max({beste, packe(0, p.paare, p.quadrate), packe(0, p.quadrate, p.paare)});
    return std::max(1, beste);
}

Parergebnis SuchePar(int spielform, Bitbrett start, const Pargrenzen& grenzen) {
    return Parsuche(spielform, grenzen).Los(start);
}

}  // namespace pernola
