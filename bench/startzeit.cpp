// Start-up time: from the start of the process to the first paint of the
// board, and on to the layout dialog of the first start, which the player
// must answer before anything else. Run without arguments, the program
// starts itself a number of times (first argument, default 11) and prints
// every run and the median. Each run takes a timestamp right before exec,
// then does what the game's main does, and ends when the layout dialog has
// been painted.
//
// It needs a display: run it through bench/startzeit.sh, which starts Xvfb
// (with a window manager, if asked) and a working directory with the game's
// sound and help files.
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "programm.h"

namespace {

constexpr char Marke[] = "PERNOLA_STARTZEIT_NS";

std::int64_t JetztNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

double Ms(std::int64_t ns) { return static_cast<double>(ns) / 1e6; }

// Milestones of one start, in ms after exec.
struct Ergebnis {
    double main;       // main() entered: loading and static initialisation done
    double anwendung;  // QApplication made: connected to the display
    double programm;   // the three windows made, the first game set up
    double gezeigt;    // the main window shown
    double beginn;     // the board's first paint event arrives
    double fertig;     // the event loop turns again: that paint is on the screen
    double dialog;     // the layout dialog has been painted
};

// Notes when the board's first paint event arrives and when the event loop
// turns again after it, then when the layout dialog has been painted; reports
// all milestones and ends the run.
class ErsterPaint : public QObject {
public:
    ErsterPaint(std::int64_t start, Ergebnis& ergebnis, QObject* brett, QObject* dialog)
        : start_(start), ergebnis_(ergebnis), brett_(brett), dialog_(dialog) {}

    bool eventFilter(QObject* ziel, QEvent* e) override {
        if (e->type() != QEvent::Paint) return QObject::eventFilter(ziel, e);
        if (ziel == brett_ && ergebnis_.beginn == 0) {
            ergebnis_.beginn = Ms(JetztNs() - start_);
            QTimer::singleShot(0, this, [this] { ergebnis_.fertig = Ms(JetztNs() - start_); });
        }
        if (ziel == dialog_ && ergebnis_.dialog == 0) {
            QTimer::singleShot(0, this, [this] {
                ergebnis_.dialog = Ms(JetztNs() - start_);
                const Ergebnis& r = ergebnis_;
                std::printf("%.3f %.3f %.3f %.3f %.3f %.3f %.3f\n", r.main, r.anwendung, r.programm, r.gezeigt,
                            r.beginn, r.fertig, r.dialog);
                std::fflush(stdout);
                // Ends the dialog's loop and the program's alike.
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(ziel, e);
    }

private:
    std::int64_t start_;
    Ergebnis& ergebnis_;
    QObject* brett_;
    QObject* dialog_;
};

// One measured start, as app/main.cpp does it.
int Lauf(int argc, char** argv, std::int64_t start) {
    Ergebnis e{};
    e.main = Ms(JetztNs() - start);
    QApplication app(argc, argv);
    pernola::RichteAnwendungEin(app, pernola::platform::SpracheDesLaufs({}));
    QApplication::setApplicationDisplayName(pernola::Programmname);
    e.anwendung = Ms(JetztNs() - start);

    pernola::Programm programm(pernola::Startumgebung::VomSystem());
    e.programm = Ms(JetztNs() - start);
    ErsterPaint beobachter(start, e, programm.Mainform.Spielfeld, &programm.Auswahl);
    programm.Mainform.Spielfeld->installEventFilter(&beobachter);
    programm.Auswahl.installEventFilter(&beobachter);
    programm.Zeige();
    e.gezeigt = Ms(JetztNs() - start);
    return QApplication::exec();
}

// Starts this program once more as a measured run and reads its result.
bool Starte(Ergebnis& ergebnis) {
    int rohr[2];
    if (pipe(rohr) != 0) return false;
    const pid_t kind = fork();
    if (kind < 0) return false;
    if (kind == 0) {
        dup2(rohr[1], STDOUT_FILENO);
        close(rohr[0]);
        close(rohr[1]);
        const std::string jetzt = std::to_string(JetztNs());
        setenv(Marke, jetzt.c_str(), 1);
        char* const argumente[] = {const_cast<char*>("startzeit"), nullptr};
        execv("/proc/self/exe", argumente);
        _exit(127);
    }
    close(rohr[1]);
    std::string ausgabe;
    char puffer[256];
    for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;) ausgabe.append(puffer, static_cast<std::size_t>(n));
    close(rohr[0]);
    int status = 0;
    waitpid(kind, &status, 0);
    Ergebnis& e = ergebnis;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           std::sscanf(ausgabe.c_str(), "%lf %lf %lf %lf %lf %lf %lf", &e.main, &e.anwendung, &e.programm,
                       &e.gezeigt, &e.beginn, &e.fertig, &e.dialog) == 7;
}

double Median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n % 2 == 1 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* start = std::getenv(Marke)) return Lauf(argc, argv, std::strtoll(start, nullptr, 10));

    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    std::vector<Ergebnis> ergebnisse;
    std::printf("ms after exec:  main  QApplication  windows  shown  paint begins  paint done  dialog  "
                "dialog after paint\n");
    auto zeile = [](const char* name, const Ergebnis& e, double abstand) {
        std::printf("%-12s %6.1f %13.1f %8.1f %6.1f %13.1f %11.1f %7.1f %19.1f\n", name, e.main, e.anwendung,
                    e.programm, e.gezeigt, e.beginn, e.fertig, e.dialog, abstand);
    };
    for (int i = 0; i < laeufe; ++i) {
        Ergebnis e{};
        if (!Starte(e)) {
            std::fprintf(stderr, "run %d failed (is there a display?)\n", i + 1);
            return 1;
        }
        zeile(("run " + std::to_string(i + 1)).c_str(), e, e.dialog - e.fertig);
        ergebnisse.push_back(e);
    }
    auto median = [&](double Ergebnis::*feld) {
        std::vector<double> werte;
        for (const Ergebnis& e : ergebnisse) werte.push_back(e.*feld);
        return Median(werte);
    };
    std::vector<double> abstaende;
    for (const Ergebnis& e : ergebnisse) abstaende.push_back(e.dialog - e.fertig);
    // Each column's own median, the last one too.
    zeile("median",
          {median(&Ergebnis::main), median(&Ergebnis::anwendung), median(&Ergebnis::programm),
           median(&Ergebnis::gezeigt), median(&Ergebnis::beginn), median(&Ergebnis::fertig), median(&Ergebnis::dialog)},
          Median(abstaende));
    std::printf("first paint done to layout dialog painted: median %.1f ms, longest %.1f ms\n", Median(abstaende),
                *std::max_element(abstaende.begin(), abstaende.end()));
    return 0;
}
