/*
 * Keeps one game position and what is known about it under one mutex, and runs up to two worker
 * threads on it: a low-priority one that thinks ahead and one that serves the player's question.
 * The window's thread only changes flags and wakes the threads through the condition variable.
 * Lauf waits until HatArbeit holds, then Arbeite copies the position, releases the lock while the
 * solver runs, and merges the result with Vereinige. The counter nr_ stamps each position, so
 * results and callbacks from a search on an older one are dropped. Answers reach the window as
 * queued calls made by Melde.
 */
#include "tippgeber.h"

#include <QMetaObject>

#include <algorithm>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#elif defined(__APPLE__)
#include <pthread.h>
#include <sys/qos.h>
#elif defined(_WIN32)
#include <windows.h>
#endif

namespace pernola {

namespace {

// The calling thread runs only where no other work of the machine wants the
// processor.
void SenkePrioritaet() {
#if defined(__linux__)
    // SCHED_IDLE takes no priority, so the zeroed sched_param with priority 0 is what the policy
    // requires.
    sched_param p{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &p);
#elif defined(__APPLE__)
    pthread_set_qos_class_self_np(QOS_CLASS_BACKGROUND, 0);
#elif defined(_WIN32)
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_IDLE);
#endif
}

}  // namespace

Tippstellung StellungVon(const Spielstand& s) {
    // Gestartet == 0 marks the state before the first removal, where the hint names a hole to
    // empty rather than a jump.
    return {s.Spielform, AlsBitbrett(s.Spielform, s.Brett), s.Gestartet == 0, KlassischesSpiel(s)};
}

Tippgeber::Tippgeber(std::function<void(const Tippantwort&)> melde, Tippgrenzen grenzen, QObject* parent)
    : QObject(parent),
      melde_(std::move(melde)),
      grenzen_(grenzen),
      tabelle_(std::make_shared<Tabelle>(Loeser::StandardSpeicher)) {}

Tippgeber::~Tippgeber() {
    {
        // The flags are set under the lock so a waiting thread sees ende_ in its wait predicate,
        // and the abort flags stop running searches so the joins do not wait out a whole budget.
        std::lock_guard<std::mutex> sperre(mutex_);
        ende_ = true;
        denkAbbruch_ = true;
        frageAbbruch_ = true;
    }
    wecker_.notify_all();
    if (vordenker_.joinable()) vordenker_.join();
    if (frager_.joinable()) frager_.join();
}

void Tippgeber::Stellung(const Tippstellung& s) {
    {
        std::lock_guard<std::mutex> sperre(mutex_);
        // Reporting an equal position again keeps everything known about it.
        if (hatStellung_ && s == stellung_) return;
        stellung_ = s;
        hatStellung_ = true;
        // Raising nr_ makes every callback and result of a search still running on the old
        // position return without touching the new state.
        ++nr_;
        bekannt_ = Tipp{};
        loch_ = 0;
        fertig_ = false;
        denkenErschoepft_ = false;
        frageErschoepft_ = false;
        denkVerbraucht_ = frageVerbraucht_ = 0;
        frage_ = 0;
        fragen_ = false;
        beantwortet_ = endgueltig_ = false;
        // Running searches stop on these flags; Arbeite clears its flag before the next search, so
        // the new position is searched normally.
        denkAbbruch_ = true;
        frageAbbruch_ = true;
        // Proofs about the positions of this game stay; older ones give way.
        tabelle_->NeueRunde();
    }
    wecker_.notify_all();
}

void Tippgeber::Vorausdenken(bool an) {
    {
        std::lock_guard<std::mutex> sperre(mutex_);
        voraus_ = an;
        if (!an) denkAbbruch_ = true;
        // The thread is started lazily and at most once; the joinable check runs under the lock.
        if (an && !vordenker_.joinable()) vordenker_ = std::thread([this] { Lauf(Rolle::Vordenker); });
    }
    wecker_.notify_all();
}

void Tippgeber::Ruhe(bool an) {
    {
        std::lock_guard<std::mutex> sperre(mutex_);
        ruhe_ = an;
        // Switching rest off leaves the flags set; the next Arbeite clears them.
        if (an) denkAbbruch_ = frageAbbruch_ = true;
    }
    wecker_.notify_all();
}

std::optional<Tippantwort> Tippgeber::Frage(std::uint64_t kennung, const Tippstellung& s) {
    Stellung(s);
    {
        std::lock_guard<std::mutex> sperre(mutex_);
        frage_ = kennung;
        beantwortet_ = endgueltig_ = false;
        // Before the first removal only a found hole counts as known; afterwards a decided verdict
        // does.
        const bool bekannt = s.ersteEntnahme ? loch_ != 0 : bekannt_.Entschieden();
        if (fertig_ || bekannt) {
            beantwortet_ = true;
            endgueltig_ = fertig_ || loch_ != 0 || bekannt_.Vollstaendig();
            if (endgueltig_) return Antwort(kennung, true);
            // A proven no whose fewest pegs are still being counted.
            fragen_ = true;
            if (!frager_.joinable()) frager_ = std::thread([this] { Lauf(Rolle::Frager); });
            wecker_.notify_all();
            return Antwort(kennung, false);
        }
        fragen_ = true;
        if (!frager_.joinable()) frager_ = std::thread([this] { Lauf(Rolle::Frager); });
    }
    wecker_.notify_all();
    // No answer yet: it arrives later through melde with this kennung.
    return std::nullopt;
}

void Tippgeber::Abbrechen() {
    std::lock_guard<std::mutex> sperre(mutex_);
    // Queued answers still waiting in Melde carry the old kennung and no longer match, so they are
    // dropped.
    frage_ = 0;
    fragen_ = false;
    frageAbbruch_ = true;
}

bool Tippgeber::HatArbeit(Rolle rolle) const {
    if (ende_ || !hatStellung_ || ruhe_ || fertig_) return false;
    if (rolle == Rolle::Vordenker) return voraus_ && !denkenErschoepft_;
    return fragen_ && !frageErschoepft_;
}

void Tippgeber::Lauf(Rolle rolle) {
    if (rolle == Rolle::Vordenker) SenkePrioritaet();
    Loeser loeser(tabelle_);
    std::unique_lock<std::mutex> sperre(mutex_);
    for (;;) {
        // The predicate is checked under the lock, so a notify sent before the wait began is not
        // lost.
        wecker_.wait(sperre, [&] { return ende_ || HatArbeit(rolle); });
        if (ende_) return;
        Arbeite(rolle, loeser, sperre);
    }
}

void Tippgeber::Arbeite(Rolle rolle, Loeser& loeser, std::unique_lock<std::mutex>& sperre) {
    const bool vordenker = rolle == Rolle::Vordenker;
    std::atomic<bool>& abbruch = vordenker ? denkAbbruch_ : frageAbbruch_;
    std::uint64_t& verbraucht = vordenker ? denkVerbraucht_ : frageVerbraucht_;
    // The search works on this snapshot while the window may replace stellung_.
    const std::uint64_t nr = nr_;
    const Tippstellung s = stellung_;
    // Cleared before unlocking: a Stellung arriving during the search sets it again and stops the
    // search.
    abbruch = false;
    if (vordenker) denkt_ = true;
    ++suchen_;
    // What this thread may still visit, clamped at zero: with a budget of 1000 and 1200 already
    // used, rest is 0 rather than wrapping around.
    const std::uint64_t rest = grenzen_.stellung - std::min(grenzen_.stellung, verbraucht);
    sperre.unlock();

    Fragerahmen rahmen;
    rahmen.budget = rest;
    rahmen.abbruch = &abbruch;
    rahmen.klassisch = s.klassisch;
    rahmen.besser = [this, nr](const Zug& zug, int pegs) {
        std::lock_guard<std::mutex> l(mutex_);
        if (nr_ != nr) return;
        Tipp t;
        t.zug = zug;
        t.erreichbar = pegs;
        Vereinige(t);
    };
    rahmen.entschieden = [this, nr](const Tipp& t) {
        std::lock_guard<std::mutex> l(mutex_);
        if (nr_ != nr) return;
        Vereinige(t);
        // Whether one peg can be reached is proven: the asking player hears
        // it now; the fewest pegs may follow.
        if (!beantwortet_ && frage_ != 0) {
            beantwortet_ = true;
            endgueltig_ = bekannt_.Vollstaendig();
            Melde(Antwort(frage_, endgueltig_));
        }
    };
    if (!vordenker) {
        // The asking player hears what is known once the asked search has
        // visited its first share, and the search goes on.
        rahmen.zwischenstandNach = std::min(grenzen_.frage, rest);
        rahmen.zwischenstand = [this, nr](const Tipp& t) {
            std::lock_guard<std::mutex> l(mutex_);
            if (nr_ != nr) return;
            Vereinige(t);
            if (!beantwortet_ && frage_ != 0) {
                beantwortet_ = true;
                Melde(Antwort(frage_, false));
            }
        };
    }
    Tipp t;
    std::uint8_t loch = 0;
    if (s.ersteEntnahme)
        loch = loeser.ErstesLoch(s.spielform, vordenker ? rest : std::min(rest, grenzen_.frage), &abbruch);
    else
        t = loeser.Frage(s.spielform, s.steine, rahmen);

    sperre.lock();
    if (vordenker) denkt_ = false;
    // The result belongs to an old position and is discarded; only denkt_ was reset.
    if (nr_ != nr) return;  // the game has moved on
    const bool abgebrochen = abbruch.load();
    verbraucht += t.knoten;
    if (s.ersteEntnahme) {
        if (loch != 0) loch_ = loch;
    } else {
        Vereinige(t);
    }
    if (s.ersteEntnahme ? loch_ != 0 : bekannt_.Vollstaendig()) {
        fertig_ = true;
        denkAbbruch_ = frageAbbruch_ = true;
    } else if (!abgebrochen) {
        // The budget is spent (a search before the first removal has one try).
        (vordenker ? denkenErschoepft_ : frageErschoepft_) = true;
        // The asked search has the last word.
        if (!vordenker) fertig_ = true;
    }
    // The final answer is sent once, whichever thread finishes the position.
    if (fertig_ && frage_ != 0 && !endgueltig_) {
        fragen_ = false;
        beantwortet_ = endgueltig_ = true;
        Melde(Antwort(frage_, true));
    }
}

Tippantwort Tippgeber::Antwort(std::uint64_t kennung, bool endgueltig) const {
    Tippantwort a;
    a.kennung = kennung;
    a.tipp = bekannt_;
    a.loch = loch_;
    a.endgueltig = endgueltig;
    return a;
}

void Tippgeber::Melde(const Tippantwort& antwort) {
    // Delivered on the window's thread; dropped if this object is gone by
    // then or the question has been withdrawn.
    QMetaObject::invokeMethod(
        this,
        [this, antwort] {
            // Runs on the window's thread; frage_ is atomic because it is read here without the
            // lock.
            if (frage_.load() == antwort.kennung) melde_(antwort);
        },
        Qt::QueuedConnection);
}

void Tippgeber::Vereinige(const Tipp& t) {
    Tipp& b = bekannt_;
    // A solvable verdict is final and is never replaced.
    if (b.urteil == Urteil::Loesbar) return;
    if (t.urteil == Urteil::Loesbar) {
        b = t;
        return;
    }
    if (t.urteil == Urteil::Unloesbar) {
        b.urteil = Urteil::Unloesbar;
        // Of two lower bounds the higher one stands.
        b.mindestens = std::max(b.mindestens, t.mindestens);
    }
    // The finish with fewer pegs wins together with its move: known 4 and found 3 gives 3.
    if (t.erreichbar != 0 && (b.erreichbar == 0 || t.erreichbar < b.erreichbar)) {
        b.erreichbar = t.erreichbar;
        b.zug = t.zug;
    }
    // The two threads may each hold half of the answer: one has proven the
    // bound from below, the other found a finish that meets it.
    if (b.urteil == Urteil::Unloesbar && b.erreichbar != 0 && b.erreichbar <= b.mindestens) {
        // If one thread proved at least 2 pegs remain and the other found a finish with 2, the
        // fewest is 2 and the answer is complete.
        b.wenigste = b.mindestens = b.erreichbar;
    }
    // Knoten keeps the larger count, not a sum of both searches.
    b.knoten = std::max(b.knoten, t.knoten);
}

}  // namespace pernola
