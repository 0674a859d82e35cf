// What the solver has proven about positions, kept for the whole run and
// shared by the threads that search: for a position, up to the board's
// symmetries, bounds on the fewest pegs it can still be reduced to. Every
// entry is one word read and written as a whole, so a thread never sees half
// of another's entry; two threads may lose each other's last entry, never
// mix them.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bitbrett.h"

namespace pernola {

// No upper bound known yet.
inline constexpr int KeineObergrenze = 63;

// What is proven about the fewest pegs a position can be reduced to: no
// count below `unten` can be reached, and `oben` pegs can.
struct Schranken {
    int unten = 1;
    int oben = KeineObergrenze;
};

class Tabelle {
public:
    // The table takes at most `speicherBytes`, and at least 32 KiB.
    explicit Tabelle(std::size_t speicherBytes);

    // The key of a position of layout `spielform`: its canonical form, mixed
    // so that the key's low bits pick the bucket and the rest are stored.
    static std::uint64_t Schluessel(int spielform, Bitbrett steine);

    bool Finde(std::uint64_t schluessel, Schranken& s);
    // Adds what a search proved about a position with `steine` pegs.
    void Merke(std::uint64_t schluessel, int steine, int unten, int oben);
    void VorausLaden(std::uint64_t schluessel) const;

    // A new round begins (a new position of the game): entries no search
    // has used since earlier rounds give way first, the older the sooner.
    void NeueRunde();

    // Without ages (to measure what they gain), only the pegs decide.
    void SetzeAlterung(bool an) { alterung_ = an; }

    void Leeren();
    std::size_t Speicher() const { return woerter_.size() * sizeof(std::uint64_t); }

private:
    static constexpr int Bucketgroesse = 4;
    std::uint64_t* Bucket(std::uint64_t schluessel) {
        return &woerter_[(schluessel & bucketmaske_) * Bucketgroesse];
    }

    std::vector<std::uint64_t> woerter_;
    std::uint64_t bucketmaske_ = 0;
    int bucketbits_ = 0;
    std::atomic<unsigned> runde_{1};
    bool alterung_ = true;
};

}  // namespace pernola
