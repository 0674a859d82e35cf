// A second game running beside the test's: reads the list once, as a game
// does at its start, then saves results on layout L the way the high-score
// dialog saves an entry, each one better than the one before (one peg, one
// second less each time, down to one second). Before every save after the
// first it checks that the file still holds its last result: no other game's
// save may have put back an older copy of its line. Between two saves it
// pauses for 2 ms, as a game never saves twice in a row at once.
//
//   nebenspiel <file> <layout 1..4> <number of saves>
//
// Prints "bereit" once it has read the list, then waits for a line on its
// standard input before it saves. Prints every result it lost and every save
// that failed, and exits with 1 if there was any.
#include "bestendaten.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const QString pfad = QString::fromLocal8Bit(argv[1]);
    const int L = std::atoi(argv[2]);
    const int anzahl = std::atoi(argv[3]);
    if (L < 1 || L > 4 || anzahl < 1) return 2;
    pernola::BestenDaten daten;
    if (!pernola::LiesBestendatei(pfad, daten)) daten.LoescheZeilen();
    std::puts("bereit");
    std::fflush(stdout);
    char zeile[16];
    if (std::fgets(zeile, sizeof zeile, stdin) == nullptr) return 2;

    int fehler = 0;
    for (int i = 1; i <= anzahl; ++i) {
        if (i > 1) {
            pernola::BestenDaten datei;
            if (!pernola::LiesBestendatei(pfad, datei) || datei.Name(L) != daten.Name(L) ||
                datei.Steine(L) != daten.Steine(L) || datei.Zeit(L) != daten.Zeit(L)) {
                std::printf("lost: result %d of layout %d\n", i - 1, L);
                ++fehler;
            }
        }
        daten.SetzeName(L, QStringLiteral("Spiel %1").arg(L));
        daten.SetzeSteine(L, 1);
        daten.SetzeZeit(L, static_cast<std::uint16_t>(anzahl - i + 1));
        pernola::Aenderungen was;
        was.Eintrag(L);
        if (!pernola::SpeichereAenderungen(pfad, daten, was)) {
            std::printf("failed: save %d of layout %d\n", i, L);
            ++fehler;
        }
        // A game never saves twice without a pause.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::fflush(stdout);
    return fehler == 0 ? 0 : 1;
}
