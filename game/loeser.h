// The exact solver behind the hint: can a position still be reduced to a single
// peg, and with which jump? When it cannot, the fewest pegs that can still be
// reached and a jump toward them, as far as the search proves it within its
// budget; while it is undecided, the fewest pegs a jump is proven to lead to.
// Plain C++, no toolkit; one solver per thread, several may share one table.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "bitbrett.h"
#include "spiel.h"
#include "tabelle.h"

namespace pernola {

enum class Urteil : std::uint8_t {
    Loesbar,    // one peg can still be reached; `zug` keeps that possible
    Unloesbar,  // proven: no sequence of jumps leaves a single peg
    Offen,      // not decided within the budget; only `erreichbar` is claimed
};

struct Tipp {
    Urteil urteil = Urteil::Offen;
    // Loesbar: a jump after which one peg can still be reached. Unloesbar with
    // `wenigste` known: a jump after which `wenigste` pegs can still be reached.
    // Otherwise the jump that begins the best finish found so far (see
    // `erreichbar`), or empty (Von == 0) when none has been found.
    Zug zug{};
    int wenigste = 0;    // fewest pegs still reachable, 0 while unproven
    int mindestens = 0;  // proven lower bound for the fewest pegs still reachable
    // Pegs that a sequence of jumps beginning with `zug` is proven to leave
    // (it has been found): 1 for Loesbar, `wenigste` once that is known, and
    // while undecided the best finish found so far; 0 when none is known.
    int erreichbar = 0;
    std::uint64_t knoten = 0;  // positions visited for this answer

    // Whether a single peg is proven reachable or proven out of reach.
    bool Entschieden() const { return urteil != Urteil::Offen; }
    // Whether nothing is left to find: Loesbar, or Unloesbar with the exact fewest.
    bool Vollstaendig() const { return urteil == Urteil::Loesbar || (urteil == Urteil::Unloesbar && wenigste != 0); }
};

// Position class of a position: the holes where its last peg can stand, by
// the parity of the pegs on the three diagonals (row + column) mod 3 and the
// three (row - column) mod 3. Empty when no single peg can be reached at all.
Bitbrett Endfelder(int spielform, Bitbrett steine);

// The pegs of a game board (state 1 or 2 on cells 1..N) as bits.
Bitbrett AlsBitbrett(int spielform, const std::array<std::uint8_t, 50>& brett);

// The jump that turns `vorher` into `nachher`, in cell numbers of the layout.
Zug ZugZwischen(int spielform, Bitbrett vorher, Bitbrett nachher);

// Whether a game stems from the classic start: layout 1, a free or random
// start whose first emptied hole was the centre.
bool KlassischesSpiel(const Spielstand& s);

// How one question is asked.
struct Fragerahmen {
    // Positions the question may visit.
    std::uint64_t budget = 5'000'000;
    // Set by another thread: the search ends soon with what it knows.
    const std::atomic<bool>* abbruch = nullptr;
    // The position arose in the classic game (see KlassischesSpiel): its
    // answer is looked up instead of searched.
    bool klassisch = false;
    // Once `zwischenstandNach` positions have been visited (0: never), the
    // search reports what it knows so far and goes on.
    std::uint64_t zwischenstandNach = 0;
    std::function<void(const Tipp&)> zwischenstand;
    // Whenever the search finds a better finish: the jump that begins it and
    // the pegs it leaves (at least 2; a single peg ends the question).
    std::function<void(const Zug&, int)> besser;
    // Once whether a single peg can be reached is proven, either way; the
    // search may go on to count the fewest pegs.
    std::function<void(const Tipp&)> entschieden;
};

class Loeser {
public:
    // Transposition table of 8-byte entries; its size is the memory cap.
    static constexpr std::size_t StandardSpeicher = std::size_t{8} << 20;
    // Positions one question may visit: well under a second on one core.
    static constexpr std::uint64_t StandardBudget = 5'000'000;
    // Positions the work on one position of a game may take when the hint
    // thinks ahead: about ten seconds of one core here.
    static constexpr std::uint64_t Denkbudget = 60'000'000;

    explicit Loeser(std::size_t speicherBytes = StandardSpeicher);
    // A solver that works with a table shared with others.
    explicit Loeser(std::shared_ptr<Tabelle> tabelle);

    // Answers for the pegs `steine` of layout `spielform`. `abbruch`, when set
    // by another thread, ends the search soon with an undecided answer.
    Tipp Frage(int spielform, Bitbrett steine, std::uint64_t budget = StandardBudget,
               const std::atomic<bool>* abbruch = nullptr);
    Tipp Frage(int spielform, Bitbrett steine, const Fragerahmen& rahmen);

    // Before the first removal of a free game on layout `spielform`: a hole
    // whose emptying leaves a board that still ends with one peg, the holes
    // tried from the centre outwards within one budget. 0 when none is
    // proven in time.
    std::uint8_t ErstesLoch(int spielform, std::uint64_t budget = StandardBudget,
                            const std::atomic<bool>* abbruch = nullptr);

    // Bytes held by the transposition table.
    std::size_t Speicher() const { return tabelle_->Speicher(); }
    Tabelle& Gedaechtnis() { return *tabelle_; }

    // Forgets every stored result.
    void Leeren() { tabelle_->Leeren(); }

    // Parts of the search that can be left out, to measure what each gains.
    struct Verfahren {
        bool schlafmengen = true;       // sleep sets
        bool wachsendeStrahlen = true;  // narrow searches of 256, 1,024 and 4,096 (else 256 once)
        bool weitereStrahlen = false;   // then 8,192 and 16,384 for long searches
    };
    void SetzeVerfahren(const Verfahren& v) {
        schlafmengen_ = v.schlafmengen;
        wachsendeStrahlen_ = v.wachsendeStrahlen;
        weitereStrahlen_ = v.weitereStrahlen;
    }

private:
    enum class Ergebnis : std::uint8_t { Nein, Ja, Offen };

    // Up to this many jumps below the question, children share the search.
    static constexpr int Teiltiefe = 8;
    // By jump direction (the order of Richtungen): the pegs whose jump in
    // that direction need not be tried, since it leads where an earlier
    // sibling's search has already been (a sleep set).
    using Schlaf = std::array<Bitbrett, 4>;
    struct Kinder {
        std::array<Bitbrett, 64> steine;
        std::array<std::uint8_t, 64> springer;  // bit of the jumping peg
        std::array<std::uint8_t, 64> richtung;  // index into Richtungen
        int anzahl = 0;
    };

    // The positions after each legal jump that does not sleep, most promising first.
    void Erzeuge(Bitbrett steine, const Schlaf& schlaf, Kinder& kinder) const;
    int Guete(Bitbrett steine) const;

    // Can `steine` (n pegs, `tiefe` jumps below the question, table key
    // `schluessel`) reach k or fewer pegs? `erreicht` gets the fewest pegs
    // the search has seen it reach (KeineObergrenze if none).
    Ergebnis Suche(Bitbrett steine, std::uint64_t schluessel, int n, int k, int tiefe, const Schlaf& schlaf,
                   int& erreicht);
    // Tries the children of `steine` (n pegs); `gewinner` gets the first that
    // reaches k. When none does, `erreicht` gets the fewest pegs seen and
    // `gewinner` the child that leads there.
    Ergebnis Verzweige(Kinder& kinder, Bitbrett steine, int n, int k, int tiefe, const Schlaf& schlaf,
                       Bitbrett& gewinner, int& erreicht);
    Ergebnis Wurzel(Bitbrett steine, int n, int k, Bitbrett& nachfolger, int& erreicht);
    // Can `steine` (n pegs) reach a single peg? Short full searches and
    // narrow searches of growing width take turns, then the full search
    // gets the rest of the budget.
    Ergebnis EinStein(Bitbrett steine, int n, Bitbrett& nachfolger, int& erreicht);
    // The narrow search: at every number of pegs only the `breite` most
    // promising positions go on. True, with the first jump's result, when it
    // reaches a single peg; what it proves stays in the table.
    bool Strahl(Bitbrett steine, int n, std::size_t breite, Bitbrett& nachfolger);
    // The classic game: the answer from the table of its winnable positions.
    Ergebnis Klassisch(Bitbrett steine, int n, Bitbrett& nachfolger) const;

    bool Abgebrochen() const;
    // Counts a visited position; true once the budget, the share or the question is used up.
    bool Erschoepft() {
        if (++knoten_ >= halt_) Halt();
        return erschoepft_ || knoten_ > grenze_;
    }
    void Halt();
    // A finish with c pegs was found below the child `kind` of the question.
    void NotiereEnde(int c, Bitbrett kind);
    Tipp Stand() const;

    std::shared_ptr<Tabelle> tabelle_;
    bool schlafmengen_ = true;
    bool wachsendeStrahlen_ = true;
    bool weitereStrahlen_ = false;

    int spielform_ = 1;
    Bitbrett loecher_ = 0;
    Bitbrett frage_ = 0;  // the position asked about
    std::uint64_t knoten_ = 0;
    std::uint64_t budget_ = 0;
    std::uint64_t halt_ = 0;             // next visit at which Halt looks around
    std::uint64_t grenze_ = UINT64_MAX;  // end of the current child's share
    bool erschoepft_ = false;
    const Fragerahmen* rahmen_ = nullptr;
    bool zwischenstandGemeldet_ = false;

    // What the question has proven so far: the bounds on its fewest pegs
    // and the child that begins a finish with `oben_` pegs.
    int unten_ = 1;
    int oben_ = KeineObergrenze;
    Bitbrett obenKind_ = 0;
    Bitbrett wurzelKind_ = 0;  // the child of the question being searched
};

}  // namespace pernola
