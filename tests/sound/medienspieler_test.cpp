// The media player's commands and the notifications they lead to.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "audio.h"
#include "hoerprobe.h"
#include "medienspieler.h"

using hoerprobe::Hoerbar;
using hoerprobe::Mitschnitt;
using hoerprobe::Still;
using hoerprobe::Warte;
using pernola::platform::MedienFehler;
using pernola::platform::Medienspieler;
using Wert = Medienspieler::NotifyWert;
using Modus = Medienspieler::Modus;

namespace {

class Spielerprobe : public ::testing::Test {
protected:
    void SetUp() override {
        if (hoerprobe::Treiber() != "disk") GTEST_SKIP() << "needs SDL_AUDIODRIVER=disk";
        ASSERT_TRUE(verzeichnis.isValid());
        QObject::connect(&spieler, &Medienspieler::OnNotify, [this](Wert w) { meldungen.push_back(w); });
        ASSERT_TRUE(hoerprobe::LadeSynthesizer(verzeichnis.path()));
    }
    void TearDown() override { pernola::platform::BeendeAudio(); }

    // An organ chord held for `ms` up to the end of the piece.
    QString Stueck(int ms) {
        const int ticks = ms * 960 / 1000;
        const QString pfad = verzeichnis.filePath(QString("stueck%1.mid").arg(ms));
        EXPECT_TRUE(hoerprobe::Schreibe(pfad, hoerprobe::Midi(19, {{0, ticks, 60}, {0, ticks, 64}}, ticks)));
        return pfad;
    }

    QTemporaryDir verzeichnis;
    Medienspieler spieler;
    std::vector<Wert> meldungen;
};

TEST_F(Spielerprobe, BefehlsfolgenUndIhreMeldungen) {
    // Steps: O open, P play, S stop, C close, 0/1 set Notify, w wait 60 ms,
    // E wait 300 ms (past the end of the 120 ms piece).
    struct Fall {
        const char* schritte;
        std::vector<Wert> meldungen;
        Modus modus;
    };
    const std::vector<Fall> faelle = {
        {"OPE", {Wert::Successful}, Modus::Gestoppt},         // Play asks by default
        {"O0PE", {}, Modus::Gestoppt},                        // Notify := false: no notification
        {"O0PEPE", {Wert::Successful}, Modus::Gestoppt},      // the mark holds for one command
        {"OPwPE", {Wert::Superseded, Wert::Successful}, Modus::Gestoppt},
        {"OPw0PE", {Wert::Aborted}, Modus::Gestoppt},         // a new Play without notification
        {"OPwSE", {Wert::Aborted}, Modus::Gestoppt},
        {"OPw1Sw", {Wert::Aborted, Wert::Successful}, Modus::Gestoppt},  // Stop asked for one too
        {"1Ow", {Wert::Successful}, Modus::Gestoppt},         // Open asked for one
        {"OPwOE", {Wert::Aborted}, Modus::Gestoppt},          // Open closes the playing device
        {"OPwCw", {Wert::Aborted}, Modus::NichtBereit},
        {"OPw1Cw", {Wert::Aborted, Wert::Successful}, Modus::NichtBereit},
    };
    const QString datei = Stueck(120);
    spieler.SetFileName(datei);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schritte);
        spieler.Close();
        spieler.SetNotify(false);
        spieler.Close();  // clears the mark
        Warte(20);
        meldungen.clear();
        for (const char* s = f.schritte; *s != '\0'; ++s) {
            const std::size_t vorher = meldungen.size();
            switch (*s) {
                case 'O': spieler.Open(); break;
                case 'P': spieler.Play(); break;
                case 'S': spieler.Stop(); break;
                case 'C': spieler.Close(); break;
                case '0': spieler.SetNotify(false); break;
                case '1': spieler.SetNotify(true); break;
                case 'w': Warte(60); break;
                case 'E': Warte(300); break;
                default: FAIL() << "unknown step " << *s;
            }
            // Notifications come from the event loop, never inside a command.
            if (*s != 'w' && *s != 'E') {
                EXPECT_EQ(meldungen.size(), vorher) << "during step " << *s;
            }
        }
        EXPECT_EQ(meldungen, f.meldungen);
        EXPECT_EQ(spieler.Mode(), f.modus);
        if (!f.meldungen.empty()) {
            EXPECT_EQ(spieler.NotifyValue(), f.meldungen.back());
        }
    }
}

TEST_F(Spielerprobe, BefehleOhneGeraetScheitern) {
    EXPECT_THROW(spieler.Play(), MedienFehler);
    EXPECT_THROW(spieler.Stop(), MedienFehler);
    EXPECT_NO_THROW(spieler.Close());
    spieler.SetFileName(verzeichnis.filePath("fehlt.mid"));
    EXPECT_THROW(spieler.Open(), MedienFehler);
    spieler.SetFileName("");
    EXPECT_THROW(spieler.Open(), MedienFehler);
    EXPECT_EQ(spieler.Mode(), Modus::NichtBereit);
    Warte(50);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Spielerprobe, StopHaeltAnUndPlaySpieltWeiterAmEndeVonVorn) {
    spieler.SetFileName(Stueck(500));
    spieler.Open();
    // Known once the piece has been read, on the player's own thread.
    ASSERT_TRUE(hoerprobe::WarteBis([&] { return spieler.Length() > 0; }, 2000));
    EXPECT_NEAR(spieler.Length(), 0.5, 1e-6);
    spieler.Play();
    Warte(250);
    spieler.Stop();
    Mitschnitt::UeberspringeGepuffertes();
    EXPECT_LE(Mitschnitt::Hoere(100), Still);

    // Goes on from where it stopped: the end comes after the rest, not after
    // the whole piece (the output plays in real time: never faster).
    meldungen.clear();
    QElapsedTimer uhr;
    uhr.start();
    spieler.Play();
    ASSERT_TRUE(hoerprobe::WarteBis([&] { return !meldungen.empty(); }, 2000));
    EXPECT_LT(uhr.elapsed(), 470);
    EXPECT_EQ(meldungen, std::vector{Wert::Successful});

    // Held at the end: silent, until Play rewinds and plays it whole.
    Mitschnitt::UeberspringeGepuffertes();
    EXPECT_LE(Mitschnitt::Hoere(150), Still);
    meldungen.clear();
    uhr.restart();
    spieler.Play();
    EXPECT_GT(Mitschnitt::Hoere(200), Hoerbar);
    ASSERT_TRUE(hoerprobe::WarteBis([&] { return !meldungen.empty(); }, 2000));
    EXPECT_GE(uhr.elapsed(), 450);
    EXPECT_EQ(meldungen, std::vector{Wert::Successful});
}

}  // namespace
