// Works out the par of the forty tasks with the search of game/parsuche.h
// and writes the table the game ships (game/partabelle.inc). Each task gets
// the same budget of positions (so the table is the same on any machine);
// where it runs out, the table says so and keeps the best solution found and
// the bound the search proved.
//
//   build/tools/par/pernola_par [--millionen N] [--speicher MIB] [--aufgabe L.T] [--ausgabe DATEI]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "aufgaben.h"
#include "bitbrett.h"
#include "loeser.h"
#include "parsuche.h"

namespace {

using namespace pernola;

// Spells each kind as the qualified enumerator, because the same text goes into the generated
// initialiser and into the progress log.
const char* Artname(Parart art) {
    switch (art) {
        case Parart::Bewiesen: return "Parart::Bewiesen";
        case Parart::Gefunden: return "Parart::Gefunden";
        case Parart::Unloesbar: return "Parart::Unloesbar";
    }
    return "";
}

// Moves become from-to pairs separated by single spaces: jumps 5 to 17 and then 30 to 18 give
// "5-17 30-18", and no moves give an empty string.
std::string Loesungstext(const Parergebnis& e) {
    std::string text;
    for (const Zug& z : e.loesung) {
        if (!text.empty()) text += ' ';
        text += std::to_string(z.Von) + "-" + std::to_string(z.Nach);
    }
    return text;
}

// Only cells 1 to Lochzahl[L - 1] are copied. Cell 0 and every cell past the layout stay 0 in the
// 50-cell board given to AlsBitbrett.
Bitbrett Startstellung(int L, int t) {
    std::array<std::uint8_t, 50> brett{};
    const auto satz = Aufgabensatz(L, t);
    for (int c = 1; c <= Lochzahl[L - 1]; ++c) brett[c] = satz[c];
    return AlsBitbrett(L, brett);
}

int Fehler(const char* text) {
    std::cerr << text << "\n"
              << "usage: pernola_par [--millionen N] [--speicher MIB] [--aufgabe L.T] [--ausgabe DATEI]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Defaults are a budget of 20 million positions and 64 MiB per task. nurL 0 means every task
    // of every layout.
    long millionen = 20, mib = 64;
    int nurL = 0, nurT = 0;
    std::string ausgabe;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Every option takes a value, so arguments are read in pairs and an option in last place
        // is rejected.
        if (i + 1 >= argc) return Fehler("missing value");
        const std::string wert = argv[++i];
        if (a == "--millionen") {
            millionen = std::strtol(wert.c_str(), nullptr, 10);
        } else if (a == "--speicher") {
            mib = std::strtol(wert.c_str(), nullptr, 10);
        } else if (a == "--aufgabe") {
            // For "2.7", nurL is 2 and nurT is 7. Anything that does not scan as two numbers in
            // range stops the run.
            if (std::sscanf(wert.c_str(), "%d.%d", &nurL, &nurT) != 2 || nurL < 1 || nurL > 4 || nurT < 1 || nurT > 10)
                return Fehler("--aufgabe takes L.T, layout 1..4 and task 1..10");
        } else if (a == "--ausgabe") {
            ausgabe = wert;
        } else {
            return Fehler("unknown option");
        }
    }
    // strtol gives 0 for text that is not a number, so "--millionen abc" is rejected here as well.
    if (millionen <= 0 || mib <= 0) return Fehler("--millionen and --speicher take positive numbers");

    Pargrenzen grenzen;
    // 20 gives 20,000,000 positions, and a mib of 64 shifted left by 20 gives 67,108,864 bytes.
    grenzen.knoten = static_cast<std::uint64_t>(millionen) * 1'000'000;
    grenzen.speicher = static_cast<std::size_t>(mib) << 20;

    std::ostringstream tabelle;
    tabelle << "// The par of the forty tasks, written by tools/par/par_tabelle.cpp\n"
            << "// (pernola_par --millionen " << millionen << " --speicher " << mib << "); run it again rather than\n"
            << "// editing this. Per task: layout, task, the result, the fewest moves found,\n"
            << "// the bound the search proved (no solution needs fewer moves) and that\n"
            << "// solution as from-to cells. Parart::Gefunden: the budget ran out before the\n"
            << "// bound reached the moves found, so par is only the best solution known.\n"
            << "inline constexpr std::array<Pareintrag, 40> Partabelle{{\n";
    const auto beginn = std::chrono::steady_clock::now();
    for (int L = 1; L <= AnzahlLayouts; ++L) {
        tabelle << "    // layout " << L << "\n";
        for (int t = 1; t <= AufgabenJeLayout; ++t) {
            // The layout headings are still written for every layout when only one task is
            // searched.
            if (nurL != 0 && (L != nurL || t != nurT)) continue;
            const auto vorher = std::chrono::steady_clock::now();
            // Every task searches with the same grenzen. The elapsed time goes only to stderr and
            // never into the table.
            const Parergebnis e = SuchePar(L, Startstellung(L, t), grenzen);
            const double dauer = std::chrono::duration<double>(std::chrono::steady_clock::now() - vorher).count();
            char zeit[32];
            std::snprintf(zeit, sizeof zeit, "%.1f s", dauer);
            std::cerr << "layout " << L << " task " << t << ": " << Artname(e.art) << ", " << e.zuege
                      << " moves, bound " << e.untereSchranke << ", " << e.knoten << " positions, " << zeit << "\n";
            // Writes one initialiser per task: layout, task, kind, moves, bound and the solution
            // string, followed by the number of positions searched as a trailing comment.
            tabelle << "    {" << L << ", " << t << ", " << Artname(e.art) << ", " << e.zuege << ", "
                    << e.untereSchranke << ",\n     \"" << Loesungstext(e) << "\"},  // " << e.knoten << " positions";
            if (e.art == Parart::Gefunden)
                tabelle << ": best found; no solution with fewer than " << e.untereSchranke << " moves";
            tabelle << "\n";
        }
    }
    tabelle << "}};\n";
    std::cerr << "total "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count() << " s\n";

    // Without --ausgabe the table goes to stdout, which keeps it apart from the progress lines on
    // stderr.
    if (ausgabe.empty()) {
        std::cout << tabelle.str();
        return 0;
    }
    // A file must receive every entry, so a single-task run may only print its result.
    if (nurL != 0) return Fehler("--ausgabe writes the whole table: leave out --aufgabe");
    std::ofstream datei(ausgabe);
    datei << tabelle.str();
    // Exits with 1 when the stream reports that opening or writing the file failed.
    return datei.good() ? 0 : 1;
}
