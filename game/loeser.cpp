#include "loeser.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

#include "klassik.h"

// The search counts bits at every step. Where the processor may have an
// instruction for that, the search is built twice, with and without it,
// and the loader picks the copy that fits the machine.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__ELF__)
#define PERNOLA_BITZAEHLUNG __attribute__((target_clones("popcnt", "default"), flatten))
#else
#define PERNOLA_BITZAEHLUNG
#endif

namespace pernola {

namespace {

// Holes of a layout by diagonal class: (row + column) mod 3 and (row - column) mod 3.
struct Klassenmasken {
    std::array<Bitbrett, 3> summe{};
    std::array<Bitbrett, 3> differenz{};
};

constexpr Klassenmasken BaueKlassen(int L) {
    Klassenmasken k{};
    for (int z = 0; z < Rastergroesse; ++z)
        for (int s = 0; s < Rastergroesse; ++s)
            if (IstLoch(L, z, s)) {
                k.summe[(z + s) % 3] |= Bit(Bitnummer(z, s));
                k.differenz[(z - s + 9) % 3] |= Bit(Bitnummer(z, s));
            }
    return k;
}

inline constexpr std::array<Klassenmasken, AnzahlLayouts> Klassen{BaueKlassen(1), BaueKlassen(2),
                                                                  BaueKlassen(3), BaueKlassen(4)};

// Every jump flips the parity of the peg count on each of the three classes.
// After the n - 1 jumps down to one peg exactly one class must be odd: the
// class of the last peg. Returns that class, or -1 when none can be.
int Endklasse(const std::array<Bitbrett, 3>& klassen, Bitbrett steine, int n) {
    unsigned muster = 0;
    for (int i = 0; i < 3; ++i) muster |= static_cast<unsigned>(std::popcount(steine & klassen[i]) & 1) << i;
    if ((n - 1) % 2 != 0) muster ^= 7u;
    switch (muster) {
        case 1: return 0;
        case 2: return 1;
        case 4: return 2;
        default: return -1;
    }
}

// The grid distance |row - 3| + |column - 3| of a cell from the centre.
constexpr int Abstand(int z, int s) { return (z > 3 ? z - 3 : 3 - z) + (s > 3 ? s - 3 : 3 - s); }

// Bit planes of that distance.
constexpr std::array<Bitbrett, 3> BaueAbstandsebenen() {
    std::array<Bitbrett, 3> e{};
    for (int z = 0; z < Rastergroesse; ++z)
        for (int s = 0; s < Rastergroesse; ++s)
            for (int stufe = 0; stufe < 3; ++stufe)
                if ((Abstand(z, s) >> stufe & 1) != 0) e[stufe] |= Bit(Bitnummer(z, s));
    return e;
}

inline constexpr std::array<Bitbrett, 3> Abstandsebenen = BaueAbstandsebenen();

Bitbrett Nachfolger(Bitbrett steine, int bit, int d) {
    return steine ^ (Bit(bit) | Bit(bit + d) | Bit(bit + 2 * d));
}

}  // namespace

Bitbrett Endfelder(int spielform, Bitbrett steine) {
    const Klassenmasken& k = Klassen[spielform - 1];
    const int n = std::popcount(steine);
    if (n == 0) return 0;
    const int a = Endklasse(k.summe, steine, n);
    const int b = Endklasse(k.differenz, steine, n);
    if (a < 0 || b < 0) return 0;
    return k.summe[a] & k.differenz[b];
}

Bitbrett AlsBitbrett(int spielform, const std::array<std::uint8_t, 50>& brett) {
    const Bitlayout& b = Bitlayouts[spielform - 1];
    Bitbrett steine = 0;
    for (int c = 1; c <= Lochzahl[spielform - 1]; ++c)
        if (brett[c] == Stein || brett[c] == Gewaehlter) steine |= Bit(b.bitVon[c]);
    return steine;
}

Zug ZugZwischen(int spielform, Bitbrett vorher, Bitbrett nachher) {
    const Bitlayout& b = Bitlayouts[spielform - 1];
    const Bitbrett weg = vorher & ~nachher, dazu = nachher & ~vorher;
    if (std::popcount(weg) != 2 || std::popcount(dazu) != 1) return {};
    const int nach = std::countr_zero(dazu);
    const int x = std::countr_zero(weg), y = 63 - std::countl_zero(weg);
    // The peg came from the removed hole farther from the target.
    const int von = std::abs(x - nach) > std::abs(y - nach) ? x : y;
    const int ueber = von == x ? y : x;
    return {b.zelleVon[von], b.zelleVon[ueber], b.zelleVon[nach]};
}


bool KlassischesSpiel(const Spielstand& s) {
    if (s.Spielform != 1 || s.Aufgabenmodus != 0 || s.Gestartet == 0) return false;
    // The start of the game: every jump made so far taken back, the last first.
    std::array<std::uint8_t, 50> brett = s.Brett;
    for (int r = s.Reststeine + 1; r <= Rueckgabegrenze(s); ++r) {
        const Zug& z = s.Zuege[r];
        brett[z.Von] = Stein;
        brett[z.Ueber] = Stein;
        brett[z.Nach] = Leer;
    }
    return AlsBitbrett(1, brett) == (Bitlayouts[0].maske & ~Bit(Bitnummer(3, 3)));
}

Loeser::Loeser(std::size_t speicherBytes) : tabelle_(std::make_shared<Tabelle>(speicherBytes)) {}

Loeser::Loeser(std::shared_ptr<Tabelle> tabelle) : tabelle_(std::move(tabelle)) {}

void Loeser::Halt() {
    if (knoten_ > budget_) erschoepft_ = true;
    if (rahmen_->abbruch != nullptr && rahmen_->abbruch->load(std::memory_order_relaxed)) erschoepft_ = true;
    const std::uint64_t zwischen = rahmen_->zwischenstandNach;
    if (!zwischenstandGemeldet_ && zwischen != 0 && knoten_ >= zwischen) {
        zwischenstandGemeldet_ = true;
        if (rahmen_->zwischenstand) rahmen_->zwischenstand(Stand());
    }
    // The abort flag is looked at every 4,096 positions.
    std::uint64_t naechster = std::min(knoten_ + 4096, budget_ + 1);
    if (!zwischenstandGemeldet_ && zwischen != 0) naechster = std::min(naechster, zwischen);
    halt_ = std::max(naechster, knoten_ + 1);
}

bool Loeser::Abgebrochen() const {
    return rahmen_->abbruch != nullptr && rahmen_->abbruch->load(std::memory_order_relaxed);
}

void Loeser::NotiereEnde(int c, Bitbrett kind) {
    if (c >= oben_) return;
    oben_ = c;
    obenKind_ = kind;
    if (c >= 2 && rahmen_->besser) rahmen_->besser(ZugZwischen(spielform_, frage_, kind), c);
}

Tipp Loeser::Stand() const {
    Tipp t;
    t.knoten = knoten_;
    if (oben_ <= 1) {
        t.urteil = Urteil::Loesbar;
        t.wenigste = t.mindestens = t.erreichbar = 1;
    } else if (unten_ >= 2) {
        t.urteil = Urteil::Unloesbar;
        t.mindestens = unten_;
        if (unten_ == oben_) t.wenigste = oben_;
    }
    if (oben_ < KeineObergrenze && obenKind_ != 0) {
        t.erreichbar = oben_;
        t.zug = ZugZwischen(spielform_, frage_, obenKind_);
    }
    return t;
}

void Loeser::Erzeuge(Bitbrett steine, const Schlaf& schlaf, Kinder& kinder) const {
    const Bitbrett leer = loecher_ & ~steine;
    std::array<int, 64> guete;
    int anzahl = 0;
    for (int r = 0; r < 4; ++r) {
        const int d = Richtungen[r];
        for (Bitbrett springer = Springer(steine, leer, d) & ~schlaf[r]; springer != 0; springer &= springer - 1) {
            const int bit = std::countr_zero(springer);
            const Bitbrett kind = Nachfolger(steine, bit, d);
            const int g = Guete(kind);
            // Insertion by score, best first; equal scores keep generation order.
            int i = anzahl++;
            for (; i > 0 && guete[i - 1] > g; --i) {
                kinder.steine[i] = kinder.steine[i - 1];
                kinder.springer[i] = kinder.springer[i - 1];
                kinder.richtung[i] = kinder.richtung[i - 1];
                guete[i] = guete[i - 1];
            }
            kinder.steine[i] = kind;
            kinder.springer[i] = static_cast<std::uint8_t>(bit);
            kinder.richtung[i] = static_cast<std::uint8_t>(r);
            guete[i] = g;
        }
    }
    kinder.anzahl = anzahl;
}

int Loeser::Guete(Bitbrett x) const {
    // Lower is better: pegs without a neighbour count most, then the distance
    // of every peg from the centre, since outlying pegs only leave with help;
    // every jump the position offers counts in its favour.
    const Bitbrett nachbarn = ((x << 1) | (x >> 1) | (x << 8) | (x >> 8)) & loecher_;
    const Bitbrett leer = loecher_ & ~x;
    int g = 4 * std::popcount(x & ~nachbarn);
    for (int stufe = 0; stufe < 3; ++stufe) g += std::popcount(x & Abstandsebenen[stufe]) << stufe;
    for (const int d : Richtungen) g -= std::popcount(Springer(x, leer, d));
    return g;
}

PERNOLA_BITZAEHLUNG
Loeser::Ergebnis Loeser::Suche(Bitbrett steine, std::uint64_t schluessel, int n, int k, int tiefe, const Schlaf& schlaf,
                               int& erreicht) {
    if (n <= k) {
        erreicht = n;
        NotiereEnde(n, wurzelKind_);
        return Ergebnis::Ja;
    }
    if (Erschoepft()) return Ergebnis::Offen;
    if (!HatSprung(steine, loecher_)) {
        erreicht = n;
        NotiereEnde(n, wurzelKind_);
        return Ergebnis::Nein;
    }

    Schranken w;
    if (tabelle_->Finde(schluessel, w)) {
        if (w.oben <= k || w.unten > k) {
            erreicht = w.oben;
            NotiereEnde(w.oben, wurzelKind_);
            return w.oben <= k ? Ergebnis::Ja : Ergebnis::Nein;
        }
    }

    Kinder kinder;
    Erzeuge(steine, schlaf, kinder);
    Bitbrett gewinner = 0;
    switch (Verzweige(kinder, steine, n, k, tiefe, schlaf, gewinner, erreicht)) {
        case Ergebnis::Ja:
            tabelle_->Merke(schluessel, n, 1, erreicht);
            return Ergebnis::Ja;
        case Ergebnis::Offen:
            return Ergebnis::Offen;
        case Ergebnis::Nein:
            break;
    }
    tabelle_->Merke(schluessel, n, k + 1, erreicht);
    return Ergebnis::Nein;
}

Loeser::Ergebnis Loeser::Verzweige(Kinder& kinder, Bitbrett steine, int n, int k, int tiefe, const Schlaf& schlaf,
                                    Bitbrett& gewinner, int& erreicht) {
    // A child the ordering puts first may hide a huge dead search while a
    // later one wins quickly: near the root every child gets a share of
    // positions that grows fourfold until each is decided. What a share
    // proves stays in the table.
    const std::uint64_t aussen = grenze_;
    const bool teilen = tiefe < Teiltiefe;
    // The children's table entries are fetched from memory while the first
    // ones are searched.
    std::array<std::uint64_t, 64> schluessel;
    for (int i = 0; i < kinder.anzahl; ++i) {
        schluessel[i] = Tabelle::Schluessel(spielform_, kinder.steine[i]);
        tabelle_->VorausLaden(schluessel[i]);
    }
    // Jumps whose children are proven not to reach k. Where a later child's
    // jump leaves such a jump possible (they share no hole), making it there
    // leads to a position below that dead child: it sleeps in the later
    // child's search, and in the searches below it as long as no jump
    // touches its holes.
    Schlaf erledigt{};
    erreicht = KeineObergrenze;
    int anzahl = kinder.anzahl;
    for (std::uint64_t anteil = teilen ? 1024 : UINT64_MAX / 8; anzahl > 0; anteil *= 4) {
        int offen = 0;
        for (int i = 0; i < anzahl; ++i) {
            grenze_ = std::min(aussen, anteil > UINT64_MAX / 8 - knoten_ ? UINT64_MAX : knoten_ + anteil);
            const Bitbrett zug = steine ^ kinder.steine[i];  // the three holes of the jump
            Schlaf kindSchlaf{};
            if (schlafmengen_)
                for (int r = 0; r < 4; ++r) {
                    const int d = Richtungen[r];
                    kindSchlaf[r] = (schlaf[r] | erledigt[r]) & ~(zug | Hole(zug, d) | Hole(zug, 2 * d));
                }
            if (tiefe == 0) wurzelKind_ = kinder.steine[i];
            int kindErreicht = KeineObergrenze;
            const Ergebnis e = Suche(kinder.steine[i], schluessel[i], n - 1, k, tiefe + 1, kindSchlaf, kindErreicht);
            grenze_ = aussen;
            switch (e) {
                case Ergebnis::Ja:
                    gewinner = kinder.steine[i];
                    erreicht = kindErreicht;
                    return Ergebnis::Ja;
                case Ergebnis::Offen:
                    if (erschoepft_ || knoten_ > aussen) return Ergebnis::Offen;
                    schluessel[offen] = schluessel[i];
                    kinder.steine[offen] = kinder.steine[i];
                    kinder.springer[offen] = kinder.springer[i];
                    kinder.richtung[offen] = kinder.richtung[i];
                    ++offen;
                    break;
                case Ergebnis::Nein:
                    if (kindErreicht < erreicht) {
                        erreicht = kindErreicht;
                        gewinner = kinder.steine[i];
                    }
                    erledigt[kinder.richtung[i]] |= Bit(kinder.springer[i]);
                    break;
            }
        }
        anzahl = offen;
    }
    return Ergebnis::Nein;
}

Loeser::Ergebnis Loeser::Wurzel(Bitbrett steine, int n, int k, Bitbrett& nachfolger, int& erreicht) {
    Kinder kinder;
    Erzeuge(steine, Schlaf{}, kinder);
    grenze_ = UINT64_MAX;
    const Ergebnis e = Verzweige(kinder, steine, n, k, 0, Schlaf{}, nachfolger, erreicht);
    if (e == Ergebnis::Ja) tabelle_->Merke(Tabelle::Schluessel(spielform_, steine), n, 1, erreicht);
    if (e == Ergebnis::Nein) tabelle_->Merke(Tabelle::Schluessel(spielform_, steine), n, k + 1, erreicht);
    return e;
}

Loeser::Ergebnis Loeser::EinStein(Bitbrett steine, int n, Bitbrett& nachfolger, int& erreicht) {
    // A short full search settles most positions. Where it does not, a
    // narrow search that follows only the most promising positions often
    // finds a way down to one peg that the full search would take long to
    // reach. The two take turns, the narrow one wider each time, until the
    // full search gets the rest of the budget.
    struct Abschnitt {
        std::uint64_t bis;       // the full search goes on up to this many positions
        std::size_t strahlbreite;  // then the narrow search, this wide
    };
    static constexpr std::array<Abschnitt, 5> Plan{
        {{100'000, 256}, {1'000'000, 1024}, {3'000'000, 4096}, {10'000'000, 8192}, {25'000'000, 16384}}};
    const std::uint64_t gesamt = budget_;
    const int abschnitte = !wachsendeStrahlen_ ? 1 : weitereStrahlen_ ? 5 : 3;
    for (int a = 0; a < abschnitte; ++a) {
        budget_ = std::min(gesamt, Plan[a].bis);
        halt_ = 0;
        const Ergebnis e = Wurzel(steine, n, 1, nachfolger, erreicht);
        budget_ = gesamt;
        halt_ = 0;
        if (e != Ergebnis::Offen || knoten_ >= gesamt || Abgebrochen()) return e;
        erschoepft_ = false;
        if (Strahl(steine, n, Plan[a].strahlbreite, nachfolger)) return Ergebnis::Ja;
        if (knoten_ >= gesamt || Abgebrochen()) return Ergebnis::Offen;
        erschoepft_ = false;
    }
    return Wurzel(steine, n, 1, nachfolger, erreicht);
}

bool Loeser::Strahl(Bitbrett start, int n, std::size_t breite, Bitbrett& nachfolger) {
    // Of every kept position only the way back is stored: the index of the
    // position it came from and its jump.
    struct Spur {
        std::uint16_t vorgaenger;
        std::uint8_t springer;
        std::uint8_t richtung;
    };
    struct Kandidat {
        Bitbrett steine;
        std::uint64_t schluessel;
        Bitbrett wurzel;  // the child of the question it descends from
        int guete;
        Spur spur;
    };
    std::vector<std::vector<Spur>> spuren;
    std::vector<Bitbrett> stufe{start}, wurzeln{0};
    std::vector<Kandidat> kandidaten;
    for (int m = n; m > 1; --m) {
        kandidaten.clear();
        for (std::size_t i = 0; i < stufe.size(); ++i) {
            const Bitbrett leer = loecher_ & ~stufe[i];
            bool sackgasse = true;
            for (int r = 0; r < 4; ++r) {
                const int d = Richtungen[r];
                for (Bitbrett springer = Springer(stufe[i], leer, d); springer != 0; springer &= springer - 1) {
                    sackgasse = false;
                    if (Erschoepft()) return false;
                    const int bit = std::countr_zero(springer);
                    const Bitbrett kind = Nachfolger(stufe[i], bit, d);
                    const Bitbrett wurzel = m == n ? kind : wurzeln[i];
                    const std::uint64_t schluessel = Tabelle::Schluessel(spielform_, kind);
                    // What the full search has proven dead stays out.
                    if (Schranken w; tabelle_->Finde(schluessel, w) && w.unten > 1) {
                        NotiereEnde(w.oben, wurzel);
                        continue;
                    }
                    kandidaten.push_back({kind, schluessel, wurzel, Guete(kind),
                                          {static_cast<std::uint16_t>(i), static_cast<std::uint8_t>(bit),
                                           static_cast<std::uint8_t>(r)}});
                }
            }
            if (sackgasse) NotiereEnde(m, wurzeln[i]);
        }
        if (kandidaten.empty()) return false;
        // One of each position, up to its symmetry; the best ones go on.
        std::sort(kandidaten.begin(), kandidaten.end(),
                  [](const Kandidat& a, const Kandidat& b) { return a.schluessel < b.schluessel; });
        kandidaten.erase(std::unique(kandidaten.begin(), kandidaten.end(),
                                     [](const Kandidat& a, const Kandidat& b) { return a.schluessel == b.schluessel; }),
                         kandidaten.end());
        if (kandidaten.size() > breite) {
            std::nth_element(kandidaten.begin(), kandidaten.begin() + static_cast<std::ptrdiff_t>(breite),
                             kandidaten.end(), [](const Kandidat& a, const Kandidat& b) { return a.guete < b.guete; });
            kandidaten.resize(breite);
        }
        spuren.emplace_back();
        stufe.clear();
        wurzeln.clear();
        for (const Kandidat& k : kandidaten) {
            spuren.back().push_back(k.spur);
            stufe.push_back(k.steine);
            wurzeln.push_back(k.wurzel);
        }
    }
    // A single peg was reached: every position on the way there can reach
    // one. The way is followed back, then its positions are rebuilt forward.
    std::vector<Spur> weg(spuren.size());
    std::size_t i = 0;
    for (std::size_t s = spuren.size(); s-- > 0;) {
        weg[s] = spuren[s][i];
        i = weg[s].vorgaenger;
    }
    Bitbrett steine = start;
    for (std::size_t s = 0; s < weg.size(); ++s) {
        steine = Nachfolger(steine, weg[s].springer, Richtungen[weg[s].richtung]);
        if (s == 0) nachfolger = steine;
        tabelle_->Merke(Tabelle::Schluessel(spielform_, steine), n - 1 - static_cast<int>(s), 1, 1);
    }
    NotiereEnde(1, nachfolger);
    return true;
}

Loeser::Ergebnis Loeser::Klassisch(Bitbrett steine, int n, Bitbrett& nachfolger) const {
    // The table holds the positions with an even number of pegs: a position
    // with an odd number can reach one peg if one of its jumps leads into
    // the table; one with an even number if it is in the table, and then
    // some jump leads to a position one of whose jumps does.
    const auto kinder = [this](Bitbrett x, auto&& tue) {
        const Bitbrett leer = loecher_ & ~x;
        for (const int d : Richtungen)
            for (Bitbrett springer = Springer(x, leer, d); springer != 0; springer &= springer - 1)
                if (tue(Nachfolger(x, std::countr_zero(springer), d))) return true;
        return false;
    };
    const auto gewinnbar = [&](Bitbrett x) {
        return std::popcount(x) % 2 == 0 ? klassik::Gewinnbar(x)
                                          : kinder(x, [](Bitbrett k) { return klassik::Gewinnbar(k); });
    };
    if (n % 2 == 0 && !klassik::Gewinnbar(steine)) return Ergebnis::Nein;
    const bool ja = kinder(steine, [&](Bitbrett k) {
        nachfolger = k;
        return gewinnbar(k);
    });
    return ja ? Ergebnis::Ja : Ergebnis::Nein;
}

Tipp Loeser::Frage(int spielform, Bitbrett steine, std::uint64_t budget, const std::atomic<bool>* abbruch) {
    Fragerahmen rahmen;
    rahmen.budget = budget;
    rahmen.abbruch = abbruch;
    return Frage(spielform, steine, rahmen);
}

Tipp Loeser::Frage(int spielform, Bitbrett steine, const Fragerahmen& rahmen) {
    spielform_ = spielform;
    loecher_ = Bitlayouts[spielform - 1].maske;
    rahmen_ = &rahmen;
    knoten_ = 0;
    budget_ = rahmen.budget;
    halt_ = 0;
    grenze_ = UINT64_MAX;
    erschoepft_ = false;
    zwischenstandGemeldet_ = false;
    steine &= loecher_;
    frage_ = steine;
    unten_ = 1;
    oben_ = KeineObergrenze;
    obenKind_ = wurzelKind_ = 0;

    const int n = std::popcount(steine);
    if (n <= 1 || !HatSprung(steine, loecher_)) {
        Tipp t;
        t.urteil = n <= 1 ? Urteil::Loesbar : Urteil::Unloesbar;
        t.wenigste = t.mindestens = t.erreichbar = n;
        if (rahmen.entschieden) rahmen.entschieden(t);
        return t;
    }

    // The position class rules many positions out before any search; then
    // the search asks for two pegs instead of one.
    Bitbrett nachfolger = 0;
    int erreicht = 0;
    if (Endfelder(spielform, steine) != 0) {
        Ergebnis e = rahmen.klassisch && spielform == 1 ? Klassisch(steine, n, nachfolger) : Ergebnis::Offen;
        if (e == Ergebnis::Offen) e = EinStein(steine, n, nachfolger, erreicht);
        if (e == Ergebnis::Ja) {
            oben_ = 1;
            obenKind_ = nachfolger;
        }
        if (e != Ergebnis::Nein) {
            if (e == Ergebnis::Ja && rahmen.entschieden) rahmen.entschieden(Stand());
            return Stand();
        }
    }
    unten_ = 2;
    if (rahmen.entschieden) rahmen.entschieden(Stand());
    // The fewest pegs: each search asks for one peg fewer than the best
    // finish found so far, until one fails; with no finish known yet, for
    // the fewest not yet ruled out.
    while (unten_ < oben_) {
        const int k = oben_ == KeineObergrenze ? unten_ : oben_ - 1;
        const Ergebnis e = Wurzel(steine, n, k, nachfolger, erreicht);
        if (e == Ergebnis::Offen) break;
        if (e == Ergebnis::Nein) unten_ = k + 1;
    }
    return Stand();
}

std::uint8_t Loeser::ErstesLoch(int spielform, std::uint64_t budget, const std::atomic<bool>* abbruch) {
    const Bitlayout& b = Bitlayouts[spielform - 1];
    std::vector<int> loecher;
    for (int c = 1; c <= Lochzahl[spielform - 1]; ++c) loecher.push_back(c);
    const auto abstand = [spielform](int c) {
        const Rasterplatz p = PlatzVon(spielform, c);
        return Abstand(p.zeile, p.spalte);
    };
    std::stable_sort(loecher.begin(), loecher.end(), [&](int x, int y) { return abstand(x) < abstand(y); });
    std::uint64_t rest = budget;
    for (const int c : loecher) {
        const Bitbrett steine = b.maske & ~Bit(b.bitVon[c]);
        if (Endfelder(spielform, steine) == 0) continue;
        const Tipp t = Frage(spielform, steine, rest, abbruch);
        if (t.urteil == Urteil::Loesbar) return static_cast<std::uint8_t>(c);
        rest -= std::min(rest, t.knoten);
        if (rest == 0 || (abbruch != nullptr && abbruch->load(std::memory_order_relaxed))) break;
    }
    return 0;
}

}  // namespace pernola
