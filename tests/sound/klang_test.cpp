// The program's sound rules: effects only when switched on, music that
// loops until it is stopped, and no sound without a device.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>

#include <csignal>
#include <vector>

#include "audio.h"
#include "hoerprobe.h"
#include "klang.h"
#include "midistueck.h"
#include "synthesizer.h"

using hoerprobe::Hoerbar;
using hoerprobe::Mitschnitt;
using hoerprobe::Still;
using hoerprobe::Warte;
using pernola::platform::Medienspieler;
using pernola::platform::Musikfehler;

namespace {

class MitAudio : public ::testing::Test {
protected:
    void SetUp() override {
        if (hoerprobe::Treiber() != "disk") GTEST_SKIP() << "needs SDL_AUDIODRIVER=disk";
        ASSERT_TRUE(verzeichnis.isValid());
        ASSERT_EQ(pernola::WaveGeraete(), 1);
        ASSERT_TRUE(hoerprobe::LadeSynthesizer(verzeichnis.path()));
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
    EXPECT_EQ(pernola::MusikFehlertext("/spiel/Sound3.mid", Musikfehler::Datei),
              pernola::MusikFehlertext("/spiel/Sound3.mid"));
    // Without a SoundFont, or with a broken one, the message says what the
    // music lacks and where to get it, and does not blame the piece.
    for (Musikfehler f : {Musikfehler::KeineSoundFont, Musikfehler::SoundFontKaputt}) {
        const QString text = pernola::MusikFehlertext("/spiel/Sound3.mid", f);
        EXPECT_TRUE(text.contains("SoundFont")) << text.toStdString();
        EXPECT_TRUE(text.contains("Debian-Paket timgm6mb-soundfont")) << text.toStdString();
        EXPECT_FALSE(text.contains("Sound3.mid")) << text.toStdString();
    }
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

TEST_F(MitAudio, NeuerEffektBlendetDenLaufendenAusUndKlingtSofort) {
    // A long tone, replaced by a silent effect: what is heard after the
    // change is the old tone going away.
    const QString lang = Datei("lang.wav", hoerprobe::Wave(2000, 330.0));
    const QString stumm = Datei("stumm.wav", hoerprobe::Wave(300, 0.0));
    const qint64 von = Mitschnitt::Stand();
    pernola::SpieleEffekt(true, true, lang);
    Warte(400);
    pernola::SpieleEffekt(true, true, stumm);
    Warte(300);
    const hoerprobe::Ausklang aus = hoerprobe::MissAusklang(Mitschnitt::Proben(von, Mitschnitt::Stand()), Still);
    EXPECT_LT(aus.restDb, -25.0) << "the tone is cut off";
    EXPECT_GT(aus.ms, 8.0);
    EXPECT_LT(aus.ms, 50.0);

    // And a new effect sounds at once, beside the one that fades.
    const QString kurz = Datei("kurz.wav", hoerprobe::Wave(300, 660.0));
    pernola::SpieleEffekt(true, true, lang);
    Warte(300);
    Mitschnitt::UeberspringeGepuffertes();
    pernola::SpieleEffekt(true, true, kurz);
    const qint64 ab = Mitschnitt::Stand();
    Mitschnitt::UeberspringeGepuffertes();
    const auto proben = Mitschnitt::Proben(ab, Mitschnitt::Stand());
    ASSERT_GE(proben.size(), 2u * 3 * 1024);
    EXPECT_GT(hoerprobe::Goertzel(proben, 0, 3 * 1024, 660.0, Mitschnitt::Frequenz), 60.0) << "the new effect";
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

    ASSERT_EQ(pernola::MusikStart(spieler, datei), Musikfehler::Keiner);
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

TEST_F(MitAudio, MusikStopBlendetAus) {
    Medienspieler spieler;
    QObject::connect(&spieler, &Medienspieler::OnNotify, [&] { pernola::MediaPlayerNotify(spieler); });
    const qint64 von = Mitschnitt::Stand();
    ASSERT_EQ(pernola::MusikStart(spieler, Datei("Sound1.mid", Orgelstueck())), Musikfehler::Keiner);
    Warte(700);
    pernola::MusikStop(spieler);
    Warte(300);
    const hoerprobe::Ausklang aus = hoerprobe::MissAusklang(Mitschnitt::Proben(von, Mitschnitt::Stand()), Still);
    EXPECT_LT(aus.restDb, -25.0) << "the music is cut off";
    EXPECT_GT(aus.ms, 8.0);
    EXPECT_LT(aus.ms, 50.0);
}

TEST_F(MitAudio, DasSpielSpieltWasDerSynthesizerAlleinRendert) {
    // What the game plays is what tools/sound renders offline for the sound
    // checks, sample for sample, across the loop point too: a piano note
    // that ends with the pass rings on into the next one.
    const QByteArray midi = hoerprobe::Midi(0, {{0, 200, 60}, {240, 200, 64}, {480, 96, 67}}, 576);
    Medienspieler spieler;
    QObject::connect(&spieler, &Medienspieler::OnNotify, [&] { pernola::MediaPlayerNotify(spieler); });
    const qint64 von = Mitschnitt::Stand();
    ASSERT_EQ(pernola::MusikStart(spieler, Datei("Sound1.mid", midi)), Musikfehler::Keiner);
    Warte(1900);
    pernola::MusikStop(spieler);
    const auto gespielt = Mitschnitt::Proben(von, Mitschnitt::Stand());

    const auto stueck = pernola::platform::LiesMidiStueck(midi);
    ASSERT_TRUE(stueck.has_value());
    auto synth = pernola::platform::Synthesizer::Lade(*pernola::platform::SoundFontPfad(), Mitschnitt::Frequenz);
    ASSERT_NE(synth, nullptr);
    synth->Setze(std::make_shared<const pernola::platform::MidiStueck>(*stueck));
    std::vector<std::int16_t> gerendert(2 * 1024 * 56);  // 1.3 s
    for (std::size_t i = 0; i < gerendert.size(); i += 2 * 1024) synth->Rendere(gerendert.data() + i, 1024, 2);

    // FluidSynth starts a voice in a fresh slot a little differently from
    // one it has used before (the game's synthesiser has played before): the
    // first notes differ in their attack, everything after agrees closely.
    // The capture is aligned on the render where they agree best.
    const std::size_t vergleich = 2 * Mitschnitt::Frequenz / 4;  // from a quarter second into the piece
    const std::size_t n = gerendert.size() - vergleich;
    auto abweichung = [&](std::size_t versatz) {
        double signal = 0, fehler = 0;
        for (std::size_t i = vergleich; i < gerendert.size(); ++i) {
            const double x = gerendert[i];
            signal += x * x;
            fehler += (gespielt[versatz + i] - x) * (gespielt[versatz + i] - x);
        }
        return 10 * std::log10(fehler / signal);
    };
    ASSERT_GT(gespielt.size(), gerendert.size() + 2 * 8192);
    double beste = 100;
    for (std::size_t versatz = 0; versatz < 2 * 8192; versatz += 2) beste = std::min(beste, abweichung(versatz));
    EXPECT_LT(beste, -35.0) << "dB difference over " << n / 2 << " frames";
    // The pass is 0.6 s: the loop point lies inside, and the ringing note
    // leaves no silence around it.
    const std::size_t ende = 2 * static_cast<std::size_t>(0.6 * Mitschnitt::Frequenz);
    int leise = 32767;
    for (std::size_t i = ende - 400; i < ende + 400; ++i) leise = std::min(leise, std::abs(static_cast<int>(gerendert[i])));
    double energie = 0;
    for (std::size_t i = ende - 4410; i < ende + 4410; ++i) energie += static_cast<double>(gerendert[i]) * gerendert[i];
    EXPECT_GT(std::sqrt(energie / 8820), 300.0) << "the note rings over the loop point";
}

TEST(Synthesizer, NotenEndenAuchWennDieRundeGenauAufEinerBlockgrenzeEndet) {
    // An organ note held to the very end of the piece, where its note-off
    // stands; the pass ends exactly where a rendered block ends.
    const auto pfad = pernola::platform::SoundFontPfad();
    if (!pfad) GTEST_SKIP() << "no General MIDI SoundFont installed";
    constexpr int frequenz = 44100;
    constexpr int laenge = 64 * 700;  // frames of one pass
    pernola::platform::MidiStueck stueck;
    stueck.sekunden = double(laenge) / frequenz;
    stueck.ereignisse = {{0.0, 0xC0, 19, 0}, {0.5, 0x90, 60, 100}, {stueck.sekunden, 0x80, 60, 0}};
    auto synth = pernola::platform::Synthesizer::Lade(*pfad, frequenz);
    ASSERT_NE(synth, nullptr);
    synth->Setze(std::make_shared<const pernola::platform::MidiStueck>(stueck));

    std::vector<std::int16_t> proben(2 * (laenge + frequenz / 2));
    int enden = 0;
    for (int fertig = 0; fertig < laenge;) {  // blocks of 1024 frames, the last one ends the pass
        const int n = std::min(1024, laenge - fertig);
        enden += synth->Rendere(proben.data() + 2 * fertig, n, 2);
        fertig += n;
    }
    ASSERT_EQ(enden, 1);
    synth->Rendere(proben.data() + 2 * laenge, frequenz / 2, 2);  // up to the note's next start
    auto pegel = [&](int von, int bis) {
        double energie = 0;
        for (int i = 2 * von; i < 2 * bis; ++i) energie += double(proben[i]) * proben[i];
        return std::sqrt(energie / (2 * (bis - von)));
    };
    const double gehalten = pegel(laenge - frequenz / 4, laenge);
    ASSERT_GT(gehalten, 300.0) << "the note sounds at the end of the pass";
    EXPECT_LT(pegel(laenge + frequenz / 4, laenge + frequenz / 2), gehalten / 10) << "and stops with it";
}

TEST(Synthesizer, JedeRundeBeginntWieDieErste) {
    // A note on the default program (a piano) in the first half of a pass;
    // later in the pass a channel message that lasts until it is changed. The next pass must start as
    // the first did, not with what the last one left behind.
    const auto pfad = pernola::platform::SoundFontPfad();
    if (!pfad) GTEST_SKIP() << "no General MIDI SoundFont installed";
    constexpr int frequenz = 44100;
    constexpr double pass = 1.0;
    struct Fall {
        const char* name;
        pernola::platform::MidiEreignis nachher;
    };
    const Fall faelle[] = {
        {"volume", {0.7, 0xB0, 7, 30}},
        {"expression", {0.7, 0xB0, 11, 30}},
        {"program", {0.7, 0xC0, 19, 0}},  // an organ, which holds where the piano dies away
        {"pitch bend", {0.7, 0xE0, 0, 0}},
        {"modulation", {0.7, 0xB0, 1, 127}},
        {"pedal", {0.7, 0xB0, 64, 127}},  // the note of the next pass held on
    };
    auto synth = pernola::platform::Synthesizer::Lade(*pfad, frequenz);
    ASSERT_NE(synth, nullptr);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        pernola::platform::MidiStueck stueck;
        stueck.sekunden = pass;
        stueck.ereignisse = {{0.05, 0x90, 60, 100}, {0.45, 0x80, 60, 0}, f.nachher};
        synth->Setze(std::make_shared<const pernola::platform::MidiStueck>(stueck));
        std::vector<std::int16_t> proben(2 * frequenz * 2);
        for (std::size_t i = 0; i < proben.size(); i += 2 * 1024)
            synth->Rendere(proben.data() + i, static_cast<int>(std::min<std::size_t>(1024, (proben.size() - i) / 2)), 2);
        // Each pass: the level of the note's pitch while it is held, and the
        // level after its release. FluidSynth's voices do not repeat sample
        // for sample (the phases of loops and of the chorus run on), their
        // levels do.
        auto grundton = [&](int runde) {
            return hoerprobe::Goertzel(proben, runde * frequenz + frequenz / 10, frequenz * 35 / 100, 261.63, frequenz);
        };
        auto nachklang = [&](int runde) {
            double energie = 0;
            const int von = runde * frequenz + frequenz * 55 / 100, bis = runde * frequenz + frequenz * 7 / 10;
            for (int i = 2 * von; i < 2 * bis; ++i) energie += double(proben[std::size_t(i)]) * proben[std::size_t(i)];
            return 10 * std::log10(energie / (2 * (bis - von)) + 1);
        };
        EXPECT_NEAR(grundton(1), grundton(0), 1.0) << "dB at the note's pitch, second pass against the first";
        EXPECT_NEAR(nachklang(1), nachklang(0), 3.0) << "dB after the note";
    }
}

// A player that loops as the program does and records what it reports.
struct Beobachteter {
    Medienspieler spieler;
    std::vector<Medienspieler::NotifyWert> meldungen;
    std::vector<Musikfehler> fehler;
    Beobachteter() {
        QObject::connect(&spieler, &Medienspieler::OnNotify, [this](Medienspieler::NotifyWert w) {
            meldungen.push_back(w);
            pernola::MediaPlayerNotify(spieler);
        });
        QObject::connect(&spieler, &Medienspieler::Fehlgeschlagen, [this](Musikfehler f) { fehler.push_back(f); });
    }
};

// The only SoundFont the music may use, for the life of the object.
struct NurSoundFont {
    explicit NurSoundFont(const QString& pfad) { qputenv("SDL_SOUNDFONTS", pfad.toLocal8Bit()); }
    ~NurSoundFont() { qunsetenv("SDL_SOUNDFONTS"); }
};

TEST_F(MitAudio, OhneSoundFontOderMitKaputterScheitertDerStart) {
    // No synthesiser loaded yet, and the only SoundFont allowed is no
    // SoundFont: the start fails at once. One that starts as a SoundFont and
    // is none fails when it is loaded, on its thread: the player closes and
    // says why, and every later start fails at once. That load may fail
    // before or after the player is in place; a few tries meet both.
    QFile echt(pernola::platform::SoundFontPfad().value_or(QString()));
    ASSERT_TRUE(echt.open(QIODevice::ReadOnly));
    const QByteArray kaputte[] = {
        QByteArray("RIFF\x10\0\0\0sfbkLIST", 16) + QByteArray(64, '\xAB'),
        echt.read(4096),  // the real one, cut off
    };
    Beobachteter b;
    pernola::platform::BeendeAudio();
    {
        NurSoundFont keine(Datei("kein.sf2", "RIFF....WAVE"));
        EXPECT_EQ(pernola::MusikStart(b.spieler, Datei("Sound1.mid", Orgelstueck())), Musikfehler::KeineSoundFont);
        EXPECT_EQ(b.spieler.Mode(), Medienspieler::Modus::NichtBereit);
    }
    for (int versuch = 0; versuch < 12; ++versuch) {
        const QByteArray& inhalt = kaputte[versuch % 2];
        SCOPED_TRACE(inhalt.size());
        pernola::platform::BeendeAudio();
        NurSoundFont kaputt(Datei("kaputt.sf2", inhalt));
        b.meldungen.clear();
        b.fehler.clear();
        EXPECT_EQ(pernola::MusikStart(b.spieler, Datei("Sound1.mid", Orgelstueck())), Musikfehler::Keiner);
        ASSERT_TRUE(hoerprobe::WarteBis([&] { return !b.fehler.empty(); }, 5000));
        EXPECT_EQ(b.fehler, std::vector{Musikfehler::SoundFontKaputt});
        EXPECT_EQ(b.meldungen, std::vector{Medienspieler::NotifyWert::Failure});
        EXPECT_EQ(b.spieler.Mode(), Medienspieler::Modus::NichtBereit);
        EXPECT_EQ(pernola::MusikStart(b.spieler, Datei("Sound2.mid", Orgelstueck())), Musikfehler::SoundFontKaputt);
    }

    pernola::platform::BeendeAudio();
    b.fehler.clear();
    EXPECT_EQ(pernola::MusikStart(b.spieler, Datei("Sound2.mid", Orgelstueck())), Musikfehler::Keiner);
    EXPECT_GT(Mitschnitt::Hoere(600), Hoerbar);
    pernola::MusikStop(b.spieler);
    EXPECT_TRUE(b.fehler.empty());
}

TEST_F(MitAudio, NeuerStartBeginntVonVorn) {
    // Switching the music off and on, or closing the layout dialog, starts
    // the piece anew: here a piece whose first half is silent.
    Medienspieler spieler;
    QObject::connect(&spieler, &Medienspieler::OnNotify, [&] { pernola::MediaPlayerNotify(spieler); });
    const QString datei = Datei("Sound2.mid", hoerprobe::Midi(19, {{288, 288, 60}}, 576));
    ASSERT_EQ(pernola::MusikStart(spieler, datei), Musikfehler::Keiner);
    Warte(450);
    pernola::MusikStop(spieler);
    Mitschnitt::UeberspringeGepuffertes();
    ASSERT_EQ(pernola::MusikStart(spieler, datei), Musikfehler::Keiner);
    EXPECT_LE(Mitschnitt::Hoere(220), Still);  // the silent opening again
    EXPECT_GT(Mitschnitt::Hoere(250), Hoerbar);
    pernola::MusikStop(spieler);
}

TEST_F(MitAudio, FehlendeUnlesbareOderZuGrosseMusikdateiLaesstDieMusikAus) {
    Beobachteter b;
    // A valid MIDI file over the size limit: one note, sounded again and
    // again in running status.
    QByteArray gross = hoerprobe::Midi(19, {{0, 96, 60}}, 96);
    const QByteArray noten = QByteArray("\x00\x3C\x40", 3).repeated(pernola::platform::HoechsteMidiGroesse / 3);
    gross.insert(gross.size() - 4, noten);  // before the end of the track (delta and FF 2F 00)
    const quint32 spur = quint32(gross.size() - 22);
    for (int i = 0; i < 4; ++i) gross[18 + i] = char((spur >> (8 * (3 - i))) & 0xFF);
    ASSERT_GT(gross.size(), pernola::platform::HoechsteMidiGroesse);

    // Refused at once: missing, and too large to be read.
    EXPECT_EQ(pernola::MusikStart(b.spieler, verzeichnis.filePath("Sound3.mid")), Musikfehler::Datei);
    EXPECT_EQ(pernola::MusikStart(b.spieler, Datei("Sound4.mid", gross)), Musikfehler::Datei);
    EXPECT_EQ(b.spieler.Mode(), Medienspieler::Modus::NichtBereit);
    // Read on its thread, and found to be no MIDI file.
    EXPECT_EQ(pernola::MusikStart(b.spieler, Datei("Sound2.mid", "kein MIDI")), Musikfehler::Keiner);
    EXPECT_TRUE(b.fehler.empty()) << "reported inside the start";
    ASSERT_TRUE(hoerprobe::WarteBis([&] { return !b.fehler.empty(); }, 2000));
    EXPECT_EQ(b.fehler, std::vector{Musikfehler::Datei});
    EXPECT_EQ(b.meldungen, std::vector{Medienspieler::NotifyWert::Failure});
    EXPECT_EQ(b.spieler.Mode(), Medienspieler::Modus::NichtBereit);
    pernola::MusikStop(b.spieler);  // nothing open: ignored
    EXPECT_LE(Mitschnitt::Hoere(200), Still);

    // A failed start leaves nothing behind: the next one plays.
    b.meldungen.clear();
    ASSERT_EQ(pernola::MusikStart(b.spieler, Datei("Sound1.mid", Orgelstueck())), Musikfehler::Keiner);
    EXPECT_GT(Mitschnitt::Hoere(200), Hoerbar);
    pernola::MusikStop(b.spieler);
    EXPECT_EQ(b.fehler.size(), 1u);
}

TEST_F(MitAudio, SpielerSchliesstBeimZerstoeren) {
    auto spieler = std::make_unique<Medienspieler>();
    ASSERT_EQ(pernola::MusikStart(*spieler, Datei("Sound1.mid", Orgelstueck())), Musikfehler::Keiner);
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
    EXPECT_EQ(pernola::MusikStart(spieler, datei), Musikfehler::Datei);
    pernola::MusikStop(spieler);
    EXPECT_EQ(spieler.Mode(), Medienspieler::Modus::NichtBereit);
}

}  // namespace
