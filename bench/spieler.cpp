// What a player meets who asks for a hint at every position.
//
// Simulated players play every layout from each task start, from free starts
// (a random first hole) and, on layout 1, from the classic start (the centre
// emptied). There are three kinds of player: one who makes random legal
// jumps; one who keeps a single-peg finish possible where the hint has proven
// one, with a random jump one time in five; and one who follows the hint.
// The solver works as the hint's thread that thinks ahead does: on one core,
// with one table kept for the whole run, from the moment a position arises
// until it is decided or its budget (Loeser::Denkbudget) is spent. The time
// until whether a single peg can be reached is proven is that thread's
// processor time. A player who thinks t seconds and then asks gets a proven
// answer within 50 ms when that time is at most t + 0.05 s; a position still
// undecided 10 s after it arose counts as open. A player who is told "not yet
// decided" waits for the search, so later positions profit from all of it;
// the think time therefore only decides when the question comes, and all
// three think times are read from one run.
#include "spieler.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include "aufgaben.h"
#include "bitbrett.h"
#include "loeser.h"

namespace pernola {

namespace {

constexpr double Nie = std::numeric_limits<double>::infinity();
constexpr int Klassisch = -1;  // the start with the centre emptied

double Rechenzeit() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

enum class Art { Zufall, Gut, Tipp };

struct Layoutergebnis {
    std::vector<double> entschieden;  // per position: seconds to the proven verdict, or Nie
    std::vector<Bitbrett> offene;     // the positions still open after 10 s
    int vollstaendig = 0;             // positions whose fewest pegs were proven too
    double rechenzeit = 0;
    std::uint64_t knoten = 0;
    int spiele = 0;
};

Bitbrett Start(int L, int start, std::mt19937_64& zufall) {
    if (start == Klassisch) return Bitlayouts[L - 1].maske & ~Bit(Bitnummer(3, 3));
    return Startstellung(L, start, zufall);
}

std::vector<Bitbrett> Kinder(Bitbrett steine, Bitbrett maske) {
    std::vector<Bitbrett> kinder;
    const Bitbrett leer = maske & ~steine;
    for (const int d : Richtungen)
        for (Bitbrett s = Springer(steine, leer, d); s != 0; s &= s - 1) {
            const int bit = std::countr_zero(s);
            kinder.push_back(steine ^ (Bit(bit) | Bit(bit + d) | Bit(bit + 2 * d)));
        }
    return kinder;
}

Bitbrett Nach(int L, Bitbrett steine, const Zug& z) {
    const Bitlayout& b = Bitlayouts[L - 1];
    return steine ^ (Bit(b.bitVon[z.Von]) | Bit(b.bitVon[z.Ueber]) | Bit(b.bitVon[z.Nach]));
}

void Spiele(int L, int start, Art art, bool rundeJeSpiel, Loeser& loeser, std::mt19937_64& zufall,
            Layoutergebnis& e) {
    const Bitbrett maske = Bitlayouts[L - 1].maske;
    Bitbrett steine = Start(L, start, zufall);
    const auto beliebig = [&](const std::vector<Bitbrett>& v) {
        return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(zufall)];
    };
    ++e.spiele;
    if (rundeJeSpiel) loeser.Gedaechtnis().NeueRunde();
    for (;;) {
        const std::vector<Bitbrett> kinder = Kinder(steine, maske);
        if (kinder.empty()) return;
        if (!rundeJeSpiel) loeser.Gedaechtnis().NeueRunde();
        Fragerahmen rahmen;
        rahmen.budget = Loeser::Denkbudget;
        rahmen.klassisch = start == Klassisch;
        const double anfang = Rechenzeit();
        double entschieden = Nie;
        rahmen.entschieden = [&](const Tipp&) { entschieden = Rechenzeit() - anfang; };
        const Tipp t = loeser.Frage(L, steine, rahmen);
        e.rechenzeit += Rechenzeit() - anfang;
        e.knoten += t.knoten;
        e.entschieden.push_back(entschieden);
        e.vollstaendig += t.Vollstaendig();
        if (entschieden > 10) e.offene.push_back(steine);

        const bool fehler = std::uniform_int_distribution<int>(1, 5)(zufall) == 1;
        if (art == Art::Tipp && t.zug.Von != 0) {
            steine = Nach(L, steine, t.zug);
        } else if (art == Art::Gut && t.urteil == Urteil::Loesbar && !fehler) {
            // Any jump proven to keep one peg within reach: the hint's, and
            // those the table knows.
            std::vector<Bitbrett> gute{Nach(L, steine, t.zug)};
            for (const Bitbrett k : kinder) {
                Schranken s;
                if (k != gute[0] && loeser.Gedaechtnis().Finde(Tabelle::Schluessel(L, k), s) && s.oben <= 1)
                    gute.push_back(k);
            }
            steine = beliebig(gute);
        } else {
            steine = beliebig(kinder);
        }
    }
}

}  // namespace

int Spielerbenchmark(const Spielerwahl& wahl) {
    std::vector<Layoutergebnis> ergebnisse(AnzahlLayouts);
    std::vector<int> warteschlange;
    for (int L = AnzahlLayouts; L >= 1; --L)
        if (wahl.nurLayout == 0 || L == wahl.nurLayout) warteschlange.push_back(L);
    std::mutex sperre;
    const auto arbeite = [&] {
        for (;;) {
            int L = 0;
            {
                std::lock_guard<std::mutex> l(sperre);
                if (warteschlange.empty()) return;
                L = warteschlange.front();
                warteschlange.erase(warteschlange.begin());
            }
            Loeser loeser(wahl.speicher);
            loeser.Gedaechtnis().SetzeAlterung(wahl.alterung);
            std::mt19937_64 zufall(wahl.saat * 10 + static_cast<std::uint64_t>(L));
            std::vector<int> starte;
            for (int t = 1; t <= AufgabenJeLayout; ++t) starte.push_back(t);
            for (int i = 0; i < wahl.freieStarts; ++i) starte.push_back(0);
            if (L == 1)
                for (int i = 0; i < wahl.freieStarts; ++i) starte.push_back(Klassisch);
            for (const Art art : {Art::Zufall, Art::Gut, Art::Tipp})
                for (const int start : starte)
                    Spiele(L, start, art, wahl.rundeJeSpiel, loeser, zufall, ergebnisse[L - 1]);
        }
    };
    std::vector<std::thread> arbeiter;
    for (int i = 0; i < std::max(1, wahl.faeden); ++i) arbeiter.emplace_back(arbeite);
    for (std::thread& a : arbeiter) a.join();

    for (int L = 1; L <= AnzahlLayouts; ++L) {
        const Layoutergebnis& e = ergebnisse[L - 1];
        if (e.entschieden.empty()) continue;
        const double n = static_cast<double>(e.entschieden.size());
        const double offen =
            static_cast<double>(std::count_if(e.entschieden.begin(), e.entschieden.end(), [](double s) { return s > 10; }));
        for (const int denkzeit : {1, 3, 10}) {
            const double sofort = static_cast<double>(std::count_if(
                e.entschieden.begin(), e.entschieden.end(), [&](double s) { return s <= denkzeit + 0.05; }));
            std::printf("spieler L%d denkzeit %d s: %.1f %% sofort, %.1f %% offen\n", L, denkzeit, 100 * sofort / n,
                        100 * offen / n);
        }
        std::vector<double> zeiten = e.entschieden;
        std::sort(zeiten.begin(), zeiten.end());
        const auto quantil = [&](double q) { return zeiten[std::min(zeiten.size() - 1, static_cast<std::size_t>(q * n))]; };
        std::printf("  L%d: %d Spiele, %zu Stellungen, bis zum Urteil Median %.4f s, 99 %% %.3f s, 99,9 %% %.3f s; "
                    "wenigste Steine bewiesen bei %.1f %%; %.0f s Rechenzeit, %.3g Knoten\n",
                    L, e.spiele, e.entschieden.size(), quantil(0.5), quantil(0.99), quantil(0.999),
                    100 * e.vollstaendig / n, e.rechenzeit, static_cast<double>(e.knoten));
        if (wahl.ausfuehrlich)
            for (const Bitbrett b : e.offene)
                std::printf("  offen: L%d 0x%014llx (%d Steine)\n", L, static_cast<unsigned long long>(b), std::popcount(b));
    }
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    std::printf("Tabelle %zu MiB je Spieler, %d gleichzeitig; hoechster Speicher des Prozesses %ld MiB\n",
                wahl.speicher >> 20, wahl.faeden, r.ru_maxrss / 1024);
    return 0;
}

}  // namespace pernola
