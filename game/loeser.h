// The exact solver behind the hint: can a position still be reduced to a single
// peg, and with which jump? When it cannot, the fewest pegs that can still be
// reached and a jump toward them, as far as the search proves it within its
// budget. Plain C++, no toolkit; one solver per thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bitbrett.h"
#include "spiel.h"

namespace pernola {

enum class Urteil : std::uint8_t {
    Loesbar,    // one peg can still be reached; `zug` keeps that possible
    Unloesbar,  // proven: no sequence of jumps leaves a single peg
    Offen,      // not decided within the budget; nothing is claimed
};

struct Tipp {
    Urteil urteil = Urteil::Offen;
    // Loesbar: a jump after which one peg can still be reached. Unloesbar with
    // `wenigste` known: a jump after which `wenigste` pegs can still be reached.
    // Otherwise empty (Von == 0).
    Zug zug{};
    int wenigste = 0;    // fewest pegs still reachable, 0 while unproven
    int mindestens = 0;  // proven lower bound for the fewest pegs still reachable
    std::uint64_t knoten = 0;  // positions visited for this answer
};

// Position class of a position: the holes where its last peg can stand, by
// the parity of the pegs on the three diagonals (row + column) mod 3 and the
// three (row - column) mod 3. Empty when no single peg can be reached at all.
Bitbrett Endfelder(int spielform, Bitbrett steine);

// The pegs of a game board (state 1 or 2 on cells 1..N) as bits.
Bitbrett AlsBitbrett(int spielform, const std::array<std::uint8_t, 50>& brett);

// The jump that turns `vorher` into `nachher`, in cell numbers of the layout.
Zug ZugZwischen(int spielform, Bitbrett vorher, Bitbrett nachher);

class Loeser {
public:
    // Transposition table of 8-byte entries; its size is the memory cap.
    static constexpr std::size_t StandardSpeicher = std::size_t{8} << 20;
    // Positions one question may visit: well under a second on one core.
    static constexpr std::uint64_t StandardBudget = 5'000'000;

    explicit Loeser(std::size_t speicherBytes = StandardSpeicher);

    // Answers for the pegs `steine` of layout `spielform`. `abbruch`, when set
    // by another thread, ends the search soon with an undecided answer.
    Tipp Frage(int spielform, Bitbrett steine, std::uint64_t budget = StandardBudget,
               const std::atomic<bool>* abbruch = nullptr);

    // Before the first removal of a free game on layout `spielform`: a hole
    // whose emptying leaves a board that still ends with one peg, the holes
    // tried from the centre outwards within one budget. 0 when none is
    // proven in time.
    std::uint8_t ErstesLoch(int spielform, std::uint64_t budget = StandardBudget,
                            const std::atomic<bool>* abbruch = nullptr);

    // Bytes held by the transposition table.
    std::size_t Speicher() const { return tabelle_.size() * sizeof(Eintrag); }

    // Forgets every stored result.
    void Leeren();

private:
    enum class Ergebnis : std::uint8_t { Nein, Ja, Offen };

    // What is proven about a position, in one word: the canonical position
    // (bits of the 7 x 7 grid) with its layout in bits 56-57, and the bounds
    // [unten, oben] of the fewest pegs reachable from it, unten in bits
    // 58-63 and oben in the seven bits of grid column 7, which is no hole.
    using Eintrag = std::uint64_t;
    static constexpr int Bucketgroesse = 4;
    // Up to this many jumps below the question, children share the search.
    static constexpr int Teiltiefe = 8;
    using Kinderliste = std::array<Bitbrett, 64>;

    Eintrag* Bucket(Bitbrett schluessel);
    void VorausLaden(Bitbrett schluessel);
    Eintrag* Finde(Bitbrett schluessel);
    void Merke(Bitbrett schluessel, int unten, int oben);
    Bitbrett Schluessel(Bitbrett steine) const;

    // The positions after each legal jump, most promising first.
    int Kinder(Bitbrett steine, Kinderliste& kinder) const;
    int Guete(Bitbrett steine) const;

    // Can `steine` (n pegs, `tiefe` jumps below the question, table key
    // `schluessel`) reach k or fewer pegs?
    // When not, `wenigste` gets the fewest pegs it can reach.
    Ergebnis Suche(Bitbrett steine, Bitbrett schluessel, int n, int k, int tiefe, int& wenigste);
    // Tries the children of a position with n pegs; `gewinner` gets the first that reaches k.
    // When none does, `wenigste` gets the fewest pegs they reach and `gewinner` the child that does.
    Ergebnis Verzweige(Kinderliste& kinder, int anzahl, int n, int k, int tiefe, Bitbrett& gewinner, int& wenigste);
    Ergebnis Wurzel(Bitbrett steine, int n, int k, Bitbrett& nachfolger, int& wenigste);
    // Positions the first full search may visit before the narrow one tries.
    static constexpr std::uint64_t Vorlauf = 100'000;
    // Positions the narrow search keeps at each number of pegs.
    static constexpr std::size_t Strahlbreite = 256;
    // Can `steine` (n pegs) reach a single peg? A short full search, the
    // narrow search, then the full search with the rest of the budget.
    Ergebnis EinStein(Bitbrett steine, int n, Bitbrett& nachfolger, int& wenigste);
    // The narrow search: at every number of pegs only the most promising
    // positions go on. True, with the first jump's result, when it reaches a
    // single peg; what it proves stays in the table.
    bool Strahl(Bitbrett steine, int n, Bitbrett& nachfolger);
    bool Abgebrochen() const;
    // Counts a visited position; true once the budget, the share or the question is used up.
    bool Erschoepft();

    std::vector<Eintrag> tabelle_;
    std::size_t bucketmaske_ = 0;

    int spielform_ = 1;
    Bitbrett loecher_ = 0;
    std::uint64_t knoten_ = 0;
    std::uint64_t budget_ = 0;
    std::uint64_t grenze_ = UINT64_MAX;  // end of the current child's share
    const std::atomic<bool>* abbruch_ = nullptr;
    bool erschoepft_ = false;
};

}  // namespace pernola
