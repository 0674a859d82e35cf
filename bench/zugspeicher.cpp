// What saving the unfinished game costs the window's thread at each move:
// games of layout 1 are played jump by jump (the first legal jump each
// time) through the record and saved game as the program keeps them, in a
// folder on the disk to measure (first argument; default a new folder in
// the working directory, which is on the disk the game would use there).
// For every move it times the call the window's thread makes after the
// move (`Fortschritt::Gezogen`) and, apart from it, how long the file then
// takes to be on the disk. Second argument: the number of moves (150).
//
//     QT_QPA_PLATFORM=offscreen build/bench/pernola_zugspeicher [folder] [moves]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "fortschritt.h"
#include "spieltest_hilfe.h"

namespace {

double Ms(qint64 ns) { return static_cast<double>(ns) / 1e6; }

void Zeile(const char* was, std::vector<qint64> zeiten) {
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("%-40s median %7.3f ms, 90 %% %7.3f ms, longest %7.3f ms\n", was, Ms(zeiten[zeiten.size() / 2]),
                Ms(zeiten[zeiten.size() * 9 / 10]), Ms(zeiten.back()));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir eigener(QDir::current().filePath(QStringLiteral("zugspeicher-XXXXXX")));
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : eigener.path();
    const int zuege = argc > 2 ? std::max(1, std::atoi(argv[2])) : 150;
    QDir().mkpath(ordner);
    pernola::Fortschritt f(QDir(ordner).filePath(pernola::Statistikdatei), QDir(ordner).filePath(pernola::Spielstanddatei),
                           false, nullptr);

    std::vector<qint64> halt, platte;
    pernola::Spielstand s;
    pernola::test::TestUhr uhr;
    pernola::Zufallsgenerator zufall(1);
    QElapsedTimer zeit;
    while (static_cast<int>(halt.size()) < zuege) {
        f.NeuesSpiel();
        pernola::test::StarteSpiel(s, uhr, zufall, 1, 0, 0);
        pernola::FeldKlick(s, uhr, 17);
        f.Gezogen(s);
        f.Sichere();
        for (auto spruenge = pernola::test::LegaleSpruenge(s); !spruenge.empty() && static_cast<int>(halt.size()) < zuege;
             spruenge = pernola::test::LegaleSpruenge(s)) {
            const pernola::Klickfolge folge = pernola::test::KlickeSprung(s, uhr, spruenge.front());
            if (folge.ende != pernola::Spielende::Keins) break;
            zeit.start();
            f.Gezogen(s);
            halt.push_back(zeit.nsecsElapsed());
            f.Sichere();
            platte.push_back(zeit.nsecsElapsed());
        }
    }
    std::printf("%d moves saved in %s\n", zuege, qPrintable(QDir::toNativeSeparators(ordner)));
    Zeile("window's thread held after a move", halt);
    Zeile("saved game on the disk after a move", platte);
    return 0;
}
