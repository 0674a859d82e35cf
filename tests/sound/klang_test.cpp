// The program's sound rules: effects only when switched on, music that
// loops until it is stopped, and no sound without a device.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

#include <csignal>
#include <vector>

#include "audio.h"
#include "hoerprobe.h"
#include "klang.h"

using hoerprobe::Hoerbar;
using hoerprobe::Mitschnitt;
using hoerprobe::Still;
using hoerprobe::Warte;
using pernola::platform::Medienspieler;

namespace {

class MitAudio : public ::testing::Test {
protected:
    void SetUp() override {
        if (hoerprobe::Treiber() != "disk") GTEST_SKIP() << "needs SDL_AUDIODRIVER=disk";
        ASSERT_TRUE(verzeichnis.isValid());
        ASSERT_EQ(pernola::WaveGeraete(), 1);
    }
    void TearDown() override { pernola::platform::BeendeAudio(); }

    QString Datei(const QString& name, const QByteArray& inhalt) {
        const QString pfad = verzeichnis.filePath(name);
        EXPECT_TRUE(hoerprobe::Schreibe(pfad, inhalt));
        return pfad;
    }

    QTemporaryDir verzeichnis;
};

TEST(Klangnamen, DateinamenUndMeldung) {
    EXPECT_EQ(pernola::ZugEffekt(1), "ton1.wav");
    EXPECT_EQ(pernola::ZugEffekt(4), "ton4.wav");
    EXPECT_EQ(pernola::MusikBasisVon("/home/spieler/pernola"), "/home/spieler/pernola/Sound");
    EXPECT_EQ(pernola::MusikBasisVon("/"), "//Sound");  // joined as it is
    EXPECT_EQ(pernola::MusikDatei("/spiel/Sound", 3), "/spiel/Sound3.mid");
    EXPECT_EQ(pernola::MusikFehlertext("/spiel/Sound3.mid"),
              "Datei /spiel/Sound3.mid\r\rkonnte nicht gefunden werden.");
}

TEST_F(MitAudio, EffektSpieltNurMitSoundkarteUndTonAn) {
    const QString ton = Datei("ton.wav", hoerprobe::Wave(100));
    struct Fall {
        bool soundKarte;
        bool tonAn;
        QString datei;
        bool klingt;
    };
    const std::vector<Fall> faelle = {
        {true, true, ton, true},
        {true, false, ton, false},
        {false, true, ton, false},
        {false, false, ton, false},
        {true, true, verzeichnis.filePath("fehlt.wav"), true},  // the default tone
        {true, true, Datei("kaputt.wav", "RIFF kein Klang"), true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.soundKarte << f.tonAn << " " << f.datei.toStdString());
        const qint64 von = Mitschnitt::Stand();
        pernola::SpieleEffekt(f.soundKarte, f.tonAn, f.datei);
        Warte(250);
        const int spitze = Mitschnitt::Spitze(von, Mitschnitt::Stand());
        if (f.klingt) {
            EXPECT_GT(spitze, Hoerbar);
        } else {
            EXPECT_LE(spitze, Still);
        }
    }
}

TEST_F(MitAudio, SigtermBeendetDasProgrammWeiterhin) {
    // The audio is open (SetUp); it must not have taken over the termination
    // signal, which the program itself never handles.
    ASSERT_TRUE(pernola::platform::StarteAudio());
    struct sigaction aktion {};
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &aktion), 0);
    EXPECT_TRUE(aktion.sa_handler == SIG_DFL || aktion.sa_handler == SIG_IGN);
}

TEST_F(MitAudio, NeuerEffektErsetztDenLaufenden) {
    const QString lang = Datei("lang.wav", hoerprobe::Wave(2000, 330.0));
    const QString kurz = Datei("kurz.wav", hoerprobe::Wave(100, 660.0));
    pernola::SpieleEffekt(true, true, lang);
    Warte(150);
    EXPECT_TRUE(pernola::platform::WaveSpielt());
    pernola::SpieleEffekt(true, true, kurz);  // returns at once, cuts the long one off
    Warte(150);
    Mitschnitt::UeberspringeGepuffertes();
    EXPECT_FALSE(pernola::platform::WaveSpielt());
    EXPECT_LE(Mitschnitt::Hoere(300), Still);
}

// A piece of 0.3 s on a sustained organ chord: it sounds up to its very end,
// so any gap at the loop point shows as silence.
QByteArray Orgelstueck() { return hoerprobe::Midi(19, {{0, 288, 60}, {0, 288, 67}}, 288); }

TEST_F(MitAudio, MusikSpieltInSchleifeOhneLueckeBisZumStop) {
    Medienspieler spieler;
    std::vector<Medienspieler::NotifyWert> meldungen;
    QObject::connect(&spieler, &Medienspieler::OnNotify, [&](Medienspieler::NotifyWert w) {
        meldungen.push_back(w);
        pernola::MediaPlayerNotify(spieler);
    });
    const QString datei = Datei("Sound1.mid", Orgelstueck());

    ASSERT_TRUE(pernola::MusikStart(spieler, datei));
    EXPECT_TRUE(spieler.Notify());
    EXPECT_EQ(spieler.Mode(), Medienspieler::Modus::Spielt);
    Warte(150);
    const qint64 von = Mitschnitt::Stand();
    Warte(1000);  // three ends of the piece
    const qint64 bis = Mitschnitt::Stand();
    EXPECT_GT(Mitschnitt::Spitze(von, bis), Hoerbar);
    EXPECT_LT(Mitschnitt::LaengsteStille(von, bis, 100), 15.0) << "a gap at the loop point";
    EXPECT_GE(meldungen.size(), 3u);
    for (auto w : meldungen) EXPECT_EQ(w, Medienspieler::NotifyWert::Successful);
    EXPECT_EQ(spieler.Mode(), Medienspieler::Modus::Spielt);

    meldungen.clear();
    pernola::MusikStop(spieler);
    EXPECT_FALSE(spieler.Notify());
    Mitschnitt::UeberspringeGepuffertes();
    EXPECT_LE(Mitschnitt::Hoere(500), Still);
    EXPECT_EQ(meldungen, std::vector{Medienspieler::NotifyWert::Aborted});  // and it did not play again
    EXPECT_EQ(spieler.Mode(), Medienspieler::Modus::Gestoppt);
}

TEST_F(MitAudio, NeuerStartBeginntVonVorn) {
    // Switching the music off and on, or closing the layout dialog, starts
    // the piece anew: here a piece whose first half is silent.
    Medienspieler spieler;
    QObject::connect(&spieler, &Medienspieler::OnNotify, [&] { pernola::MediaPlayerNotify(spieler); });
    const QString datei = Datei("Sound2.mid", hoerprobe::Midi(19, {{288, 288, 60}}, 576));
    ASSERT_TRUE(pernola::MusikStart(spieler, datei));
    Warte(450);
    pernola::MusikStop(spieler);
    Mitschnitt::UeberspringeGepuffertes();
    ASSERT_TRUE(pernola::MusikStart(spieler, datei));
    EXPECT_LE(Mitschnitt::Hoere(220), Still);  // the silent opening again
    EXPECT_GT(Mitschnitt::Hoere(250), Hoerbar);
    pernola::MusikStop(spieler);
}

TEST_F(MitAudio, FehlendeMusikdateiLaesstDieMusikAus) {
    Medienspieler spieler;
    int meldungen = 0;
    QObject::connect(&spieler, &Medienspieler::OnNotify, [&] {
        ++meldungen;
        pernola::MediaPlayerNotify(spieler);
    });
    EXPECT_FALSE(pernola::MusikStart(spieler, verzeichnis.filePath("Sound3.mid")));
    EXPECT_FALSE(pernola::MusikStart(spieler, Datei("Sound4.mid", "kein MIDI")));
    EXPECT_EQ(spieler.Mode(), Medienspieler::Modus::NichtBereit);
    pernola::MusikStop(spieler);  // nothing open: ignored
    EXPECT_LE(Mitschnitt::Hoere(200), Still);
    EXPECT_EQ(meldungen, 0);

    // A failed start leaves nothing behind: the next one plays.
    ASSERT_TRUE(pernola::MusikStart(spieler, Datei("Sound1.mid", Orgelstueck())));
    EXPECT_GT(Mitschnitt::Hoere(200), Hoerbar);
    pernola::MusikStop(spieler);
}

TEST_F(MitAudio, SpielerSchliesstBeimZerstoeren) {
    auto spieler = std::make_unique<Medienspieler>();
    ASSERT_TRUE(pernola::MusikStart(*spieler, Datei("Sound1.mid", Orgelstueck())));
    EXPECT_GT(Mitschnitt::Hoere(200), Hoerbar);
    spieler.reset();
    Mitschnitt::UeberspringeGepuffertes();
    EXPECT_LE(Mitschnitt::Hoere(200), Still);
}

TEST(KeinGeraet, KeinKlangUndKeineMusik) {
    if (hoerprobe::Treiber() != "none") GTEST_SKIP() << "needs SDL_AUDIODRIVER=none";
    EXPECT_EQ(pernola::WaveGeraete(), 0);
    EXPECT_EQ(pernola::platform::WaveAusgabeGeraete(), 0);
    pernola::SpieleEffekt(true, true, "ton1.wav");  // nothing to play on, and no error
    EXPECT_FALSE(pernola::platform::WaveSpielt());

    QTemporaryDir verzeichnis;
    const QString datei = verzeichnis.filePath("Sound1.mid");
    ASSERT_TRUE(hoerprobe::Schreibe(datei, Orgelstueck()));
    Medienspieler spieler;
    EXPECT_FALSE(pernola::MusikStart(spieler, datei));
    pernola::MusikStop(spieler);
    EXPECT_EQ(spieler.Mode(), Medienspieler::Modus::NichtBereit);
}

}  // namespace
