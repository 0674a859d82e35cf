// Stalls of the window's thread around the music: the game is started in the
// working directory (which holds the sound files), the first layout dialog
// is closed, and then the music is switched on and off a number of times
// (first argument, default 10) and, with the music on, the layout is changed
// as often through the layout dialog. A timer on the window's thread ticks
// every millisecond; the longest time between two ticks is the longest stall
// of the event loop. Each switching and each close of the dialog (which
// starts the piece of the chosen layout, begins the new game and paints it)
// is timed on its own too. For comparison, the longest gap in 3 s of doing
// nothing shows what the machine's load alone costs.
//
// Run it through bench/musikstall.sh, which starts Xvfb and a working
// directory with the game's sound and help files.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "programm.h"

namespace {

double Ms(qint64 ns) { return static_cast<double>(ns) / 1e6; }

// The longest gap between two turns of the event loop while it runs.
class Wachhund : public QObject {
public:
    Wachhund() {
        takt_.setTimerType(Qt::PreciseTimer);
        takt_.setInterval(1);
        connect(&takt_, &QTimer::timeout, this, [this] {
            const qint64 jetzt = uhr_.nsecsElapsed();
            laengste_ = std::max(laengste_, jetzt - letzte_);
            abschnitt_ = std::max(abschnitt_, jetzt - letzte_);
            letzte_ = jetzt;
        });
    }
    void Beginne() {
        uhr_.start();
        letzte_ = 0;
        laengste_ = 0;
        takt_.start();
    }
    double Laengste() const { return Ms(laengste_); }
    // The longest gap since the last call, and starts counting anew.
    double Abschnitt() {
        const double ms = Ms(abschnitt_);
        abschnitt_ = 0;
        return ms;
    }

private:
    QTimer takt_;
    QElapsedTimer uhr_;
    qint64 letzte_ = 0;
    qint64 laengste_ = 0;
    qint64 abschnitt_ = 0;
};

struct Reihe {
    const char* name;
    std::vector<double> ms;
    void Zeige() const {
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        std::printf("%-44s %3zu times: median %6.2f ms, longest %6.2f ms\n", name, s.size(), s[s.size() / 2], s.back());
    }
};

// Runs the steps one after the other, each from the event loop, with the
// given pause before it.
class Ablauf : public QObject {
public:
    void Dazu(int pauseMs, std::function<void()> schritt) { schritte_.push_back({pauseMs, std::move(schritt)}); }
    void Starte() { Naechster(); }

private:
    void Naechster() {
        if (naechster_ >= schritte_.size()) {
            QCoreApplication::exit(0);
            return;
        }
        const auto& [pause, schritt] = schritte_[naechster_++];
        QTimer::singleShot(pause, this, [this, s = schritt] {
            s();
            Naechster();
        });
    }
    std::vector<std::pair<int, std::function<void()>>> schritte_;
    std::size_t naechster_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runden = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    pernola::Programm programm(pernola::Startumgebung::VomSystem());
    pernola::TMainform& haupt = programm.Mainform;
    // The layout dialog closes by itself after a moment, on the layout
    // chosen in it.
    int gewaehlt = 1;
    auto schliesseDialog = [&] {
        QTimer::singleShot(150, &programm.Auswahl, [&] {
            pernola::TAuswahl& a = programm.Auswahl;
            const std::function<void()> bild[] = {[&a] { a.Bild1Click(); }, [&a] { a.Bild2Click(); },
                                                  [&a] { a.Bild3Click(); }, [&a] { a.Bild4Click(); }};
            bild[gewaehlt - 1]();
            a.accept();
        });
    };
    schliesseDialog();
    programm.Zeige();

    Wachhund wachhund;
    Reihe an{"music on (SoundAn checked)", {}};
    Reihe aus{"music off (SoundAn unchecked)", {}};
    Reihe dialog{"layout dialog closed, music on (new piece)", {}};
    QElapsedTimer uhr;
    auto getimt = [&](Reihe& reihe, const std::function<void()>& tat) {
        uhr.start();
        tat();
        reihe.ms.push_back(Ms(uhr.nsecsElapsed()));
    };

    Ablauf ablauf;
    ablauf.Dazu(1000, [&] {
        if (!haupt.SoundKarte()) {
            std::fprintf(stderr, "no audio output: run with SDL_AUDIODRIVER=dummy\n");
            std::exit(1);
        }
        wachhund.Beginne();
    });
    // For comparison: the event loop with nothing to do but the clock, as the
    // machine lets it run.
    double ruhe = 0;
    ablauf.Dazu(3000, [&] { ruhe = wachhund.Abschnitt(); });
    // The first start also loads the SoundFont, on a thread of its own: the
    // first round is counted apart.
    double erste = 0;
    for (int i = 0; i < runden; ++i) {
        ablauf.Dazu(100, [&, i] {
            if (i == 1) erste = wachhund.Abschnitt();
            getimt(an, [&] { haupt.SoundAn->trigger(); });
        });
        ablauf.Dazu(400, [&] { getimt(aus, [&] { haupt.SoundAn->trigger(); }); });
    }
    double schalten = 0;
    ablauf.Dazu(100, [&] {
        // With a single round, that round is the first one.
        (runden == 1 ? erste : schalten) = wachhund.Abschnitt();
        haupt.SoundAn->trigger();
    });
    for (int i = 0; i < runden; ++i) {
        ablauf.Dazu(400, [&, i] {
            gewaehlt = 1 + (i + 1) % 4;
            schliesseDialog();
            // The handler returns after the dialog: from its close to the
            // return, the window's thread starts the music and the new game.
            QElapsedTimer* zu = &uhr;
            QObject::connect(&programm.Auswahl, &QDialog::finished, &programm.Auswahl, [zu] { zu->start(); },
                             Qt::SingleShotConnection);
            haupt.SelectSpielformClick();
            dialog.ms.push_back(Ms(uhr.nsecsElapsed()));
        });
    }
    ablauf.Dazu(400, [&] {
        if (!haupt.SoundAn->isChecked() || !programm.MediaPlayer.Notify()) {
            std::fprintf(stderr, "the music did not play\n");
            std::exit(1);
        }
        std::printf("music switched on and off %d times, then %d layout changes with the music on:\n", runden, runden);
        an.Zeige();
        aus.Zeige();
        dialog.Zeige();
        std::printf("longest stall of the event loop: %.2f ms in the first round of switching (the SoundFont loading "
                    "beside it), %.2f ms in the other rounds, %.2f ms around the layout dialog (showing it included); "
                    "%.2f ms in 3 s with nothing to do\n",
                    erste, schalten, wachhund.Abschnitt(), ruhe);
    });
    ablauf.Starte();
    return QApplication::exec();
}
