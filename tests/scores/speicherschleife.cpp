// Saves two lists in turn into the file named on the command line, without
// end, after telling its standard output that it has begun: the test kills it
// at random moments of a save.
#include "bestendaten.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const QString pfad = QString::fromLocal8Bit(argv[1]);
    pernola::BestenDaten erste;
    erste.SetzeName(1, QStringLiteral("Erste"));
    erste.SetzeSteine(1, 1);
    pernola::BestenDaten zweite;
    zweite.SetzeName(1, QStringLiteral("Zweite"));
    zweite.SetzeSteine(1, 2);
    std::puts("los");
    std::fflush(stdout);
    for (bool wechsel = false;; wechsel = !wechsel) pernola::SchreibeBestendatei(pfad, wechsel ? erste : zweite);
}
