// Works out hints off the window's thread. From the first hint of a run on,
// the window reports every position of the game; a thread of low priority
// thinks ahead about it while the player thinks (when that is switched on),
// and when the player asks, a second thread of normal priority joins in.
// Both share one table of what is proven. A new position, switching the
// thinking off or minimising the window stops a search within a few
// milliseconds; no call of the window's thread waits for a search.
#pragma once

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "loeser.h"

namespace pernola {

// A position the hint works on.
struct Tippstellung {
    int spielform = 1;
    Bitbrett steine = 0;
    bool ersteEntnahme = false;  // before the first removal: which hole to empty
    bool klassisch = false;      // the classic game (see KlassischesSpiel)
    bool operator==(const Tippstellung&) const = default;
};

// The position of a game as the hint sees it.
Tippstellung StellungVon(const Spielstand& s);

// What the window learns: the solver's answer, or, before the first removal
// of a free game, the hole whose emptying keeps a single peg reachable.
struct Tippantwort {
    std::uint64_t kennung = 0;
    Tipp tipp;
    std::uint8_t loch = 0;  // free start: the hole to empty, 0 if none was found
    // No later answer to this question will follow: the search has ended.
    bool endgueltig = true;
};

// Positions the search may visit.
struct Tippgrenzen {
    // Before the asking player gets a first answer (well under a second).
    std::uint64_t frage = Loeser::StandardBudget;
    // For one position in all, by each of the two threads: thinking ahead,
    // and the asked search. About ten seconds of one core here.
    std::uint64_t stellung = Loeser::Denkbudget;
};

class Tippgeber : public QObject {
public:
    explicit Tippgeber(std::function<void(const Tippantwort&)> melde, Tippgrenzen grenzen = {},
                       QObject* parent = nullptr);
    ~Tippgeber() override;

    // The game's position now; a change stops the work on the old one.
    void Stellung(const Tippstellung& s);
    // Thinking ahead on or off. Its thread starts when it is first switched on.
    void Vorausdenken(bool an);
    // The window is minimised (true) or shown again: no search runs meanwhile.
    void Ruhe(bool an);

    // The player asks about position `s`. When its answer is already known,
    // it is returned here; else the answers arrive through `melde` with this
    // kennung, on this object's thread: the first one after at most
    // `Tippgrenzen::frage` positions of the asked search, and, if that one is
    // not final, the final one when the search ends.
    std::optional<Tippantwort> Frage(std::uint64_t kennung, const Tippstellung& s);

    // The answers to the last question are no longer wanted.
    void Abbrechen();

    // For tests: whether the thread that thinks ahead is searching, and the
    // searches both threads have started so far.
    bool Denkt() const { return denkt_.load(); }
    std::uint64_t Suchen() const { return suchen_.load(); }

private:
    enum class Rolle { Vordenker, Frager };

    void Lauf(Rolle rolle);
    // Whether the thread of `rolle` has work; called with the lock held.
    bool HatArbeit(Rolle rolle) const;
    // Searches the current position for `rolle`; called with the lock held,
    // which it gives up while searching.
    void Arbeite(Rolle rolle, Loeser& loeser, std::unique_lock<std::mutex>& sperre);
    // What is known about the current position, as an answer.
    Tippantwort Antwort(std::uint64_t kennung, bool endgueltig) const;
    // Hands an answer to the window's thread; dropped if the question is
    // withdrawn by then.
    void Melde(const Tippantwort& antwort);
    // Adds what one search found to what is known.
    void Vereinige(const Tipp& t);

    std::function<void(const Tippantwort&)> melde_;
    Tippgrenzen grenzen_;
    std::shared_ptr<Tabelle> tabelle_;

    mutable std::mutex mutex_;
    std::condition_variable wecker_;
    bool ende_ = false;
    bool voraus_ = false;
    bool ruhe_ = false;

    // The current position and what is known about it.
    Tippstellung stellung_;
    bool hatStellung_ = false;
    std::uint64_t nr_ = 0;  // counts the positions
    Tipp bekannt_;
    std::uint8_t loch_ = 0;
    bool fertig_ = false;  // nothing more will be found
    // Each thread's positions visited on it, and whether its budget is spent.
    std::uint64_t denkVerbraucht_ = 0;
    std::uint64_t frageVerbraucht_ = 0;
    bool denkenErschoepft_ = false;
    bool frageErschoepft_ = false;

    // The question the player asked, 0 when none is waiting.
    std::atomic<std::uint64_t> frage_{0};
    bool fragen_ = false;      // the asked search has work
    bool beantwortet_ = false;  // the question got its first answer
    bool endgueltig_ = false;   // and its final one

    std::atomic<bool> denkAbbruch_{false};
    std::atomic<bool> frageAbbruch_{false};
    std::atomic<bool> denkt_{false};
    std::atomic<std::uint64_t> suchen_{0};
    std::thread vordenker_;
    std::thread frager_;
};

}  // namespace pernola
