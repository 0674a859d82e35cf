// Answer times of the hint solver on positions reached by random legal play.
//
// For every layout, the samples start in turn from each of the ten tasks and
// from a free start (a random first hole); from there a number of random legal
// jumps is played, drawn uniformly from 0 to the jumps the start has before
// one peg would be left (a random game that gets stuck earlier stops there).
// The "Mittelspiel" rows draw only positions with 25 to 30 pegs, from the
// starts that have that many. Every position is asked of a solver whose table
// has been emptied, on one thread; the time of the question alone is counted.
//
//   pernola_loeser_bench [--anzahl N] [--budget KNOTEN] [--saat S] [--layout L] [--speicher MIB]
//                        [--schlaf 0|1] [--strahlen 0|1] [--ausfuehrlich 1]
//   pernola_loeser_bench --spieler [--saat S] [--layout L] [--freie N] [--faeden N] [--speicher MIB]
//                        [--alterung 0|1] [--runde-je-spiel 0|1]
//
// With --spieler it measures instead what a player meets who asks at every
// position (see spieler.cpp).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "aufgaben.h"
#include "bitbrett.h"
#include "loeser.h"
#include "spieler.h"

using namespace pernola;

Bitbrett pernola::Startstellung(int L, int start, std::mt19937_64& zufall) {
    const Bitlayout& b = Bitlayouts[L - 1];
    if (start == 0) {
        const int loch = std::uniform_int_distribution<int>(1, Lochzahl[L - 1])(zufall);
        return b.maske & ~Bit(b.bitVon[loch]);
    }
    const auto satz = Aufgabensatz(L, start);
    Bitbrett steine = 0;
    for (int c = 1; c <= Lochzahl[L - 1]; ++c)
        if (satz[c] == 1) steine |= Bit(b.bitVon[c]);
    return steine;
}

namespace {

bool ausfuehrlich = false;

struct Stichprobe {
    Bitbrett steine;
    int start;  // task 1..10, 0 for a free start
};

// One random legal jump; false when there is none.
bool ZufallsSprung(Bitbrett maske, Bitbrett& steine, std::mt19937_64& zufall) {
    const Bitbrett leer = maske & ~steine;
    std::vector<std::pair<int, int>> spruenge;
    for (const int d : Richtungen)
        for (Bitbrett s = Springer(steine, leer, d); s != 0; s &= s - 1) spruenge.emplace_back(std::countr_zero(s), d);
    if (spruenge.empty()) return false;
    const auto [bit, d] = spruenge[std::uniform_int_distribution<std::size_t>(0, spruenge.size() - 1)(zufall)];
    steine ^= Bit(bit) | Bit(bit + d) | Bit(bit + 2 * d);
    return true;
}

std::vector<Stichprobe> Ziehe(int L, int anzahl, bool mittelspiel, std::mt19937_64& zufall) {
    std::vector<Stichprobe> proben;
    const Bitbrett maske = Bitlayouts[L - 1].maske;
    int start = 0;
    while (static_cast<int>(proben.size()) < anzahl) {
        start = (start + 1) % (AufgabenJeLayout + 1);
        Bitbrett steine = Startstellung(L, start, zufall);
        const int n = std::popcount(steine);
        if (mittelspiel) {
            if (n < 25) continue;
            const int ziel = std::uniform_int_distribution<int>(25, std::min(n, 30))(zufall);
            while (std::popcount(steine) > ziel && ZufallsSprung(maske, steine, zufall)) {
            }
            if (std::popcount(steine) != ziel) continue;
        } else {
            const int tiefe = std::uniform_int_distribution<int>(0, n - 2)(zufall);
            for (int i = 0; i < tiefe && ZufallsSprung(maske, steine, zufall); ++i) {
            }
        }
        proben.push_back({steine, start});
    }
    return proben;
}

double Quantil(std::vector<double> werte, double q) {
    std::sort(werte.begin(), werte.end());
    const std::size_t i = std::min(werte.size() - 1, static_cast<std::size_t>(q * static_cast<double>(werte.size())));
    return werte[i];
}

void Messe(const char* name, int L, const std::vector<Stichprobe>& proben, std::uint64_t budget, Loeser& loeser) {
    std::vector<double> ms;
    std::vector<double> knoten;
    int offen = 0, loesbar = 0;
    double schlimmste = 0;
    Bitbrett schlimmstePos = 0;
    for (const Stichprobe& p : proben) {
        loeser.Leeren();
        const auto t0 = std::chrono::steady_clock::now();
        const Tipp t = loeser.Frage(L, p.steine, budget);
        const double dauer = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ms.push_back(dauer);
        knoten.push_back(static_cast<double>(t.knoten));
        if (ausfuehrlich)
            std::printf("  %2d Steine, Start %2d: %s nach %llu Knoten, %.1f ms\n", std::popcount(p.steine), p.start,
                        t.urteil == Urteil::Loesbar ? "loesbar" : t.urteil == Urteil::Unloesbar ? "unloesbar" : "offen",
                        static_cast<unsigned long long>(t.knoten), dauer);
        offen += t.urteil == Urteil::Offen;
        loesbar += t.urteil == Urteil::Loesbar;
        if (dauer > schlimmste) {
            schlimmste = dauer;
            schlimmstePos = p.steine;
        }
    }
    double summe = 0;
    for (const double k : knoten) summe += k;
    if (ausfuehrlich) std::printf("  Knoten zusammen %.0f\n", summe);
    std::printf("%-12s %d %6zu %8.3f %8.3f %9.3f %8.0f %9.0f %6d %7d  0x%014llx\n", name, L, proben.size(),
                Quantil(ms, 0.5), Quantil(ms, 0.99), schlimmste, Quantil(knoten, 0.99),
                *std::max_element(knoten.begin(), knoten.end()), offen, loesbar,
                static_cast<unsigned long long>(schlimmstePos));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    int anzahl = 1000;
    std::uint64_t budget = Loeser::StandardBudget;
    std::uint64_t saat = 12;
    int nurLayout = 0;
    bool nurMitte = false;
    std::size_t speicher = Loeser::StandardSpeicher;
    Loeser::Verfahren verfahren;
    bool spieler = false;
    Spielerwahl wahl;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--spieler") == 0) {
            spieler = true;
            for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            break;
        }
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--anzahl") == 0) anzahl = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--budget") == 0) budget = std::strtoull(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--saat") == 0) saat = std::strtoull(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--layout") == 0) nurLayout = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--mitte") == 0) nurMitte = std::atoi(argv[i + 1]) != 0;
        else if (std::strcmp(argv[i], "--speicher") == 0) speicher = std::strtoull(argv[i + 1], nullptr, 10) << 20;
        else if (std::strcmp(argv[i], "--ausfuehrlich") == 0) ausfuehrlich = std::atoi(argv[i + 1]) != 0;
        else if (std::strcmp(argv[i], "--schlaf") == 0) verfahren.schlafmengen = std::atoi(argv[i + 1]) != 0;
        else if (std::strcmp(argv[i], "--strahlen") == 0) verfahren.wachsendeStrahlen = std::atoi(argv[i + 1]) != 0;
        else if (std::strcmp(argv[i], "--freie") == 0) wahl.freieStarts = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--faeden") == 0) wahl.faeden = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--alterung") == 0) wahl.alterung = std::atoi(argv[i + 1]) != 0;
        else if (std::strcmp(argv[i], "--runde-je-spiel") == 0) wahl.rundeJeSpiel = std::atoi(argv[i + 1]) != 0;
    }
    if (spieler) {
        wahl.saat = saat;
        wahl.nurLayout = nurLayout;
        wahl.speicher = speicher;
        wahl.ausfuehrlich = ausfuehrlich;
        return Spielerbenchmark(wahl);
    }

    Loeser loeser(speicher);
    loeser.SetzeVerfahren(verfahren);
    std::printf("%-12s %s %6s %8s %8s %9s %8s %9s %6s %7s  %s\n", "Stichprobe", "L", "Anzahl", "Median", "P99",
                "Max(ms)", "P99Knot", "MaxKnot", "offen", "loesbar", "langsamste");
    for (int L = 1; L <= AnzahlLayouts; ++L) {
        if (nurLayout != 0 && L != nurLayout) continue;
        std::mt19937_64 zufall(saat * 10 + static_cast<std::uint64_t>(L));
        if (!nurMitte) Messe("Zufallstiefe", L, Ziehe(L, anzahl, false, zufall), budget, loeser);
        if (L >= 3) Messe("Mittelspiel", L, Ziehe(L, anzahl, true, zufall), budget, loeser);
    }
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    std::printf("Tabelle %zu MiB, hoechster Speicher des Prozesses %ld MiB\n", loeser.Speicher() >> 20,
                r.ru_maxrss / 1024);
}
