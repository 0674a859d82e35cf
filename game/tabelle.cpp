#include "tabelle.h"

#include <algorithm>
#include <atomic>

namespace pernola {

namespace {

// A position's key has 51 bits: the 49 holes of the 7 x 7 grid, row by row,
// and the layout. They are mixed by steps that can each be undone, so that
// different positions keep different keys: the low bits pick the bucket,
// the high bits are stored as the entry's tag, and the two together are
// the whole key.
constexpr int Schluesselbits = 51;
constexpr std::uint64_t Schluesselmaske = (std::uint64_t{1} << Schluesselbits) - 1;

// An entry: the bounds in bits 0-5 and 6-11, the position's pegs in bits
// 12-17, the round of its last use in bits 18-22, the tag from bit 23 on.
// `unten` is at least 1, so no entry is 0, which marks a free slot.
constexpr int Datenbits = 23;
constexpr unsigned Runden = 31;  // rounds 1..31, counted round

int Unten(std::uint64_t e) { return static_cast<int>(e & 63); }
int Oben(std::uint64_t e) { return static_cast<int>(e >> 6 & 63); }
int Steine(std::uint64_t e) { return static_cast<int>(e >> 12 & 63); }
unsigned Runde(std::uint64_t e) { return static_cast<unsigned>(e >> 18 & 31); }

std::uint64_t Eintrag(std::uint64_t tag, int unten, int oben, int steine, unsigned runde) {
    return tag << Datenbits | static_cast<std::uint64_t>(runde) << 18 | static_cast<std::uint64_t>(steine) << 12 |
           static_cast<std::uint64_t>(oben) << 6 | static_cast<std::uint64_t>(unten);
}

std::uint64_t Lies(const std::uint64_t& wort) {
    return std::atomic_ref<const std::uint64_t>(wort).load(std::memory_order_relaxed);
}

void Schreibe(std::uint64_t& wort, std::uint64_t wert) {
    std::atomic_ref<std::uint64_t>(wort).store(wert, std::memory_order_relaxed);
}

}  // namespace

Tabelle::Tabelle(std::size_t speicherBytes) {
    bucketbits_ = 10;  // the tag's 41 bits need at least 10 bits of bucket
    while ((std::size_t{2} << bucketbits_) * Bucketgroesse * sizeof(std::uint64_t) <= speicherBytes) ++bucketbits_;
    woerter_.assign((std::size_t{1} << bucketbits_) * Bucketgroesse, 0);
    bucketmaske_ = (std::uint64_t{1} << bucketbits_) - 1;
}

std::uint64_t Tabelle::Schluessel(int spielform, Bitbrett steine) {
    const Bitbrett k = Kanonisch(steine);
    std::uint64_t x = 0;
    for (int z = 0; z < 7; ++z) x |= (k >> z) & (std::uint64_t{0x7F} << (7 * z));
    x |= static_cast<std::uint64_t>(spielform - 1) << 49;
    x ^= x >> 25;
    x = (x * 0xFF51AFD7ED558CCDull) & Schluesselmaske;
    x ^= x >> 27;
    x = (x * 0xC4CEB9FE1A85EC53ull) & Schluesselmaske;
    x ^= x >> 26;
    return x;
}

bool Tabelle::Finde(std::uint64_t schluessel, Schranken& s) {
    std::uint64_t* bucket = Bucket(schluessel);
    const std::uint64_t tag = schluessel >> bucketbits_;
    for (int i = 0; i < Bucketgroesse; ++i) {
        const std::uint64_t e = Lies(bucket[i]);
        if (e == 0 || e >> Datenbits != tag) continue;
        s = {Unten(e), Oben(e)};
        // In use again: it stays as if it were new.
        const unsigned runde = runde_.load(std::memory_order_relaxed);
        if (Runde(e) != runde) Schreibe(bucket[i], Eintrag(tag, Unten(e), Oben(e), Steine(e), runde));
        return true;
    }
    return false;
}

void Tabelle::Merke(std::uint64_t schluessel, int steine, int unten, int oben) {
    std::uint64_t* bucket = Bucket(schluessel);
    const std::uint64_t tag = schluessel >> bucketbits_;
    const unsigned runde = runde_.load(std::memory_order_relaxed);
    unten = std::clamp(unten, 1, KeineObergrenze);
    oben = std::clamp(oben, 1, KeineObergrenze);
    int opfer = 0;
    int opferWert = 1 << 20;
    for (int i = 0; i < Bucketgroesse; ++i) {
        const std::uint64_t e = Lies(bucket[i]);
        if (e != 0 && e >> Datenbits == tag) {
            Schreibe(bucket[i], Eintrag(tag, std::max(Unten(e), unten), std::min(Oben(e), oben), steine, runde));
            return;
        }
        // A free slot first; else the entry of the oldest round, and among
        // those of one round the one with the fewest pegs: it stands for the
        // smallest search.
        const int alter = e == 0 || !alterung_ ? 0 : static_cast<int>((runde + Runden - Runde(e)) % Runden);
        const int wert = e == 0 ? -(1 << 20) : Steine(e) - 64 * alter;
        if (wert < opferWert) {
            opferWert = wert;
            opfer = i;
        }
    }
    Schreibe(bucket[opfer], Eintrag(tag, unten, oben, steine, runde));
}

void Tabelle::VorausLaden(std::uint64_t schluessel) const {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(&woerter_[(schluessel & bucketmaske_) * Bucketgroesse]);
#else
    (void)schluessel;
#endif
}

void Tabelle::NeueRunde() {
    const unsigned r = runde_.load(std::memory_order_relaxed);
    runde_.store(r % Runden + 1, std::memory_order_relaxed);
}

void Tabelle::Leeren() {
    for (std::uint64_t& w : woerter_) Schreibe(w, 0);
}

}  // namespace pernola
