#include "loeser.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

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

namespace {

// Spreads every bit of a key over the whole word: the bucket comes from the
// low bits, which must depend on every row of the board.
std::size_t Mische(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    x ^= x >> 33;
    return static_cast<std::size_t>(x);
}

constexpr Bitbrett Rasterbits = 0x007F7F7F7F7F7F7Full;
constexpr Bitbrett Schluesselbits = Rasterbits | (Bitbrett{3} << 56);

int Unten(Bitbrett e) { return static_cast<int>(e >> 58); }

int Oben(Bitbrett e) {
    int o = 0;
    for (int i = 0; i < 7; ++i) o |= static_cast<int>(e >> (i * 8 + 7) & 1) << i;
    return o;
}

Bitbrett Verpacke(Bitbrett schluessel, int unten, int oben) {
    Bitbrett e = schluessel | (static_cast<Bitbrett>(unten) << 58);
    for (int i = 0; i < 7; ++i) e |= static_cast<Bitbrett>(oben >> i & 1) << (i * 8 + 7);
    return e;
}

}  // namespace

Loeser::Loeser(std::size_t speicherBytes) {
    std::size_t buckets = 1;
    while (buckets * 2 * Bucketgroesse * sizeof(Eintrag) <= speicherBytes) buckets *= 2;
    tabelle_.assign(buckets * Bucketgroesse, Eintrag{});
    bucketmaske_ = buckets - 1;
}

void Loeser::Leeren() { std::fill(tabelle_.begin(), tabelle_.end(), Eintrag{}); }

Bitbrett Loeser::Schluessel(Bitbrett steine) const {
    return Kanonisch(steine) | (static_cast<Bitbrett>(spielform_ - 1) << 56);
}

Loeser::Eintrag* Loeser::Bucket(Bitbrett schluessel) {
    return &tabelle_[(Mische(schluessel) & bucketmaske_) * Bucketgroesse];
}

void Loeser::VorausLaden(Bitbrett schluessel) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(Bucket(schluessel));
#else
    (void)schluessel;
#endif
}

Loeser::Eintrag* Loeser::Finde(Bitbrett schluessel) {
    Eintrag* bucket = Bucket(schluessel);
    for (int i = 0; i < Bucketgroesse; ++i)
        if (bucket[i] != 0 && (bucket[i] & Schluesselbits) == schluessel) return &bucket[i];
    return nullptr;
}

void Loeser::Merke(Bitbrett schluessel, int unten, int oben) {
    if (Eintrag* e = Finde(schluessel)) {
        *e = Verpacke(schluessel, std::max(Unten(*e), unten), std::min(Oben(*e), oben));
        return;
    }
    // Keep the entries with the most pegs: they stand for the largest searches.
    Eintrag* bucket = Bucket(schluessel);
    Eintrag* opfer = &bucket[0];
    for (int i = 0; i < Bucketgroesse; ++i) {
        if (bucket[i] == 0) {
            opfer = &bucket[i];
            break;
        }
        if (std::popcount(bucket[i] & Rasterbits) < std::popcount(*opfer & Rasterbits)) opfer = &bucket[i];
    }
    *opfer = Verpacke(schluessel, unten, oben);
}

bool Loeser::Erschoepft() {
    ++knoten_;
    if (knoten_ > budget_ || ((knoten_ & 0xFFF) == 0 && abbruch_ && abbruch_->load(std::memory_order_relaxed)))
        erschoepft_ = true;
    return erschoepft_ || knoten_ > grenze_;
}

int Loeser::Kinder(Bitbrett steine, Kinderliste& kinder) const {
    const Bitbrett leer = loecher_ & ~steine;
    std::array<int, 64> guete{};
    int anzahl = 0;
    for (const int d : Richtungen)
        for (Bitbrett springer = Springer(steine, leer, d); springer != 0; springer &= springer - 1) {
            const Bitbrett kind = Nachfolger(steine, std::countr_zero(springer), d);
            const int g = Guete(kind);
            // Insertion by score, best first; equal scores keep generation order.
            int i = anzahl++;
            for (; i > 0 && guete[i - 1] > g; --i) {
                kinder[i] = kinder[i - 1];
                guete[i] = guete[i - 1];
            }
            kinder[i] = kind;
            guete[i] = g;
        }
    return anzahl;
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
Loeser::Ergebnis Loeser::Suche(Bitbrett steine, Bitbrett schluessel, int n, int k, int tiefe, int& wenigste) {
    if (n <= k) return Ergebnis::Ja;
    if (Erschoepft()) return Ergebnis::Offen;
    if (!HatSprung(steine, loecher_)) {
        wenigste = n;
        return Ergebnis::Nein;
    }

    if (const Eintrag* e = Finde(schluessel)) {
        if (Oben(*e) <= k) return Ergebnis::Ja;
        if (Unten(*e) > k && Unten(*e) == Oben(*e)) {
            wenigste = Unten(*e);
            return Ergebnis::Nein;
        }
    }

    Kinderliste kinder;
    const int anzahl = Kinder(steine, kinder);
    Bitbrett gewinner = 0;
    switch (Verzweige(kinder, anzahl, n, k, tiefe, gewinner, wenigste)) {
        case Ergebnis::Ja:
            Merke(schluessel, 0, k);
            return Ergebnis::Ja;
        case Ergebnis::Offen:
            return Ergebnis::Offen;
        case Ergebnis::Nein:
            break;
    }
    Merke(schluessel, wenigste, wenigste);
    return Ergebnis::Nein;
}

Loeser::Ergebnis Loeser::Verzweige(Kinderliste& kinder, int anzahl, int n, int k, int tiefe, Bitbrett& gewinner,
                                    int& wenigste) {
    // A child the ordering puts first may hide a huge dead search while a
    // later one wins quickly: near the root every child gets a share of
    // positions that grows fourfold until each is decided. What a share
    // proves stays in the table.
    const std::uint64_t aussen = grenze_;
    const bool teilen = tiefe < Teiltiefe;
    // The children's table entries are fetched from memory while the first
    // ones are searched.
    Kinderliste schluessel;
    for (int i = 0; i < anzahl; ++i) {
        schluessel[i] = Schluessel(kinder[i]);
        VorausLaden(schluessel[i]);
    }
    // A search that fails has seen every position below: the fewest pegs
    // among its children's ends is the exact count, at no extra cost.
    wenigste = n;
    for (std::uint64_t anteil = teilen ? 1024 : UINT64_MAX / 8; anzahl > 0; anteil *= 4) {
        int offen = 0;
        for (int i = 0; i < anzahl; ++i) {
            grenze_ = std::min(aussen, anteil > UINT64_MAX / 8 - knoten_ ? UINT64_MAX : knoten_ + anteil);
            int kindWenigste = 0;
            const Ergebnis e = Suche(kinder[i], schluessel[i], n - 1, k, tiefe + 1, kindWenigste);
            grenze_ = aussen;
            switch (e) {
                case Ergebnis::Ja:
                    gewinner = kinder[i];
                    return Ergebnis::Ja;
                case Ergebnis::Offen:
                    if (erschoepft_ || knoten_ > aussen) return Ergebnis::Offen;
                    schluessel[offen] = schluessel[i];
                    kinder[offen++] = kinder[i];
                    break;
                case Ergebnis::Nein:
                    if (kindWenigste < wenigste) {
                        wenigste = kindWenigste;
                        gewinner = kinder[i];
                    }
                    break;
            }
        }
        anzahl = offen;
    }
    return Ergebnis::Nein;
}

Loeser::Ergebnis Loeser::Wurzel(Bitbrett steine, int n, int k, Bitbrett& nachfolger, int& wenigste) {
    Kinderliste kinder;
    const int anzahl = Kinder(steine, kinder);
    grenze_ = UINT64_MAX;
    const Ergebnis e = Verzweige(kinder, anzahl, n, k, 0, nachfolger, wenigste);
    if (e == Ergebnis::Ja) Merke(Schluessel(steine), 0, k);
    if (e == Ergebnis::Nein) Merke(Schluessel(steine), wenigste, wenigste);
    return e;
}

Loeser::Ergebnis Loeser::EinStein(Bitbrett steine, int n, Bitbrett& nachfolger, int& wenigste) {
    // A short full search settles most positions. Where it does not, a
    // narrow search that follows only the most promising positions often
    // finds a way down to one peg that the full search would take long to
    // reach; only then does the full search get the rest of the budget.
    const std::uint64_t gesamt = budget_;
    budget_ = std::min(gesamt, Vorlauf);
    Ergebnis e = Wurzel(steine, n, 1, nachfolger, wenigste);
    budget_ = gesamt;
    if (e != Ergebnis::Offen || knoten_ >= gesamt || Abgebrochen()) return e;
    erschoepft_ = false;
    if (Strahl(steine, n, nachfolger)) return Ergebnis::Ja;
    if (knoten_ >= gesamt || Abgebrochen()) return Ergebnis::Offen;
    erschoepft_ = false;
    return Wurzel(steine, n, 1, nachfolger, wenigste);
}

bool Loeser::Abgebrochen() const { return abbruch_ != nullptr && abbruch_->load(std::memory_order_relaxed); }

bool Loeser::Strahl(Bitbrett start, int n, Bitbrett& nachfolger) {
    struct Glied {
        Bitbrett steine;
        Bitbrett schluessel;
        int guete;
        std::uint32_t vorgaenger;  // index in the level above
    };
    std::vector<std::vector<Glied>> stufen{{Glied{start, Schluessel(start), 0, 0}}};
    std::vector<Glied> kandidaten;
    for (int m = n; m > 1; --m) {
        kandidaten.clear();
        const std::vector<Glied>& oben = stufen.back();
        for (std::uint32_t i = 0; i < oben.size(); ++i) {
            const Bitbrett leer = loecher_ & ~oben[i].steine;
            for (const int d : Richtungen)
                for (Bitbrett springer = Springer(oben[i].steine, leer, d); springer != 0; springer &= springer - 1) {
                    if (Erschoepft()) return false;
                    const Bitbrett kind = Nachfolger(oben[i].steine, std::countr_zero(springer), d);
                    const Bitbrett schluessel = Schluessel(kind);
                    // What the full search has proven dead stays out.
                    if (const Eintrag* e = Finde(schluessel); e != nullptr && Unten(*e) > 1) continue;
                    kandidaten.push_back({kind, schluessel, Guete(kind), i});
                }
        }
        if (kandidaten.empty()) return false;
        // One of each position, up to its symmetry; the best ones go on.
        std::sort(kandidaten.begin(), kandidaten.end(),
                  [](const Glied& a, const Glied& b) { return a.schluessel < b.schluessel; });
        kandidaten.erase(std::unique(kandidaten.begin(), kandidaten.end(),
                                     [](const Glied& a, const Glied& b) { return a.schluessel == b.schluessel; }),
                         kandidaten.end());
        if (kandidaten.size() > Strahlbreite) {
            std::nth_element(kandidaten.begin(), kandidaten.begin() + Strahlbreite, kandidaten.end(),
                             [](const Glied& a, const Glied& b) { return a.guete < b.guete; });
            kandidaten.resize(Strahlbreite);
        }
        stufen.push_back(kandidaten);
    }
    // A single peg was reached: every position on the way there can reach one.
    std::uint32_t i = 0;
    for (std::size_t stufe = stufen.size() - 1; stufe > 0; --stufe) {
        const Glied& g = stufen[stufe][i];
        Merke(g.schluessel, 0, 1);
        if (stufe == 1) nachfolger = g.steine;
        i = g.vorgaenger;
    }
    return true;
}

Tipp Loeser::Frage(int spielform, Bitbrett steine, std::uint64_t budget, const std::atomic<bool>* abbruch) {
    spielform_ = spielform;
    loecher_ = Bitlayouts[spielform - 1].maske;
    knoten_ = 0;
    budget_ = budget;
    abbruch_ = abbruch;
    erschoepft_ = false;
    steine &= loecher_;

    Tipp t;
    const int n = std::popcount(steine);
    if (n <= 1) {
        t.urteil = Urteil::Loesbar;
        t.wenigste = t.mindestens = n;
        return t;
    }
    if (!HatSprung(steine, loecher_)) {
        t.urteil = Urteil::Unloesbar;
        t.wenigste = t.mindestens = n;
        return t;
    }

    // The position class rules many positions out before any search; then
    // the search asks for two pegs instead of one.
    const bool klassePasst = Endfelder(spielform, steine) != 0;
    const int ziel = klassePasst ? 1 : 2;
    Bitbrett nachfolger = 0;
    int wenigste = 0;
    const Ergebnis e = klassePasst ? EinStein(steine, n, nachfolger, wenigste) : Wurzel(steine, n, 2, nachfolger, wenigste);
    t.knoten = knoten_;
    t.urteil = klassePasst && e == Ergebnis::Ja ? Urteil::Loesbar : Urteil::Unloesbar;
    switch (e) {
        case Ergebnis::Ja:
            t.wenigste = t.mindestens = ziel;
            break;
        case Ergebnis::Nein:
            t.wenigste = t.mindestens = wenigste;
            break;
        case Ergebnis::Offen:
            // Without the class a single peg is not ruled out: nothing is known.
            if (klassePasst) return Tipp{Urteil::Offen, {}, 0, 0, t.knoten};
            t.mindestens = 2;
            return t;
    }
    t.zug = ZugZwischen(spielform, steine, nachfolger);
    return t;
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
        if (rest == 0 || Abgebrochen()) break;
    }
    return 0;
}

}  // namespace pernola
