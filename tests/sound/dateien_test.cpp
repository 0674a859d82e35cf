// The committed sound files: effects in the expected format, short, at
// their level and without clicks at the edges; four pieces of one to three
// minutes that the player plays with the installed synthesiser. The finer
// measures of the level plan are tools/sound/check_sound.py's.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "audio.h"
#include "hoerprobe.h"
#include "klang.h"
#include "midistueck.h"

namespace {

const QString Verzeichnis = PERNOLA_SOUND_DIR;

// Returns an empty array when the file cannot be opened, which LiesWave then rejects because it is
// shorter than 12 bytes.
QByteArray Lies(const QString& name) {
    QFile f(Verzeichnis + "/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The format fields come from the "fmt " chunk; proben keeps only the first channel, so its length
// is the number of frames.
struct Wave {
    int kanaele = 0;
    int rate = 0;
    int bits = 0;
    int format = 0;
    std::vector<std::int16_t> proben;  // first channel
};

// Reads a little-endian unsigned value of `bytes` bytes at pos by shifting in from the highest
// byte down; the bytes 44 AC 00 00 give 0xAC44 = 44100.
std::uint32_t Le(const QByteArray& d, qsizetype pos, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(d[pos + i]);
    return v;
}

// Walks the RIFF chunks after the 12-byte header and keeps the last "fmt " and "data" chunks it
// meets; anything but 16-bit samples with at least one channel yields nullopt.
std::optional<Wave> LiesWave(const QByteArray& d) {
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE") return std::nullopt;
    Wave w;
    QByteArray daten;
    for (qsizetype pos = 12; pos + 8 <= d.size();) {
        const QByteArray art = d.mid(pos, 4);
        const auto laenge = static_cast<qsizetype>(Le(d, pos + 4, 4));
        if (art == "fmt " && laenge >= 16) {
            w.format = static_cast<int>(Le(d, pos + 8, 2));
            w.kanaele = static_cast<int>(Le(d, pos + 10, 2));
            w.rate = static_cast<int>(Le(d, pos + 12, 4));
            w.bits = static_cast<int>(Le(d, pos + 22, 2));
        } else if (art == "data") {
            daten = d.mid(pos + 8, laenge);
        }
        // Each chunk is an 8-byte header, its body, and one pad byte when the length is odd, so a
        // chunk of length 5 moves pos on by 14.
        pos += 8 + laenge + (laenge & 1);
    }
    if (w.bits != 16 || w.kanaele < 1) return std::nullopt;
    // Frames are interleaved, so stepping by 2 bytes per channel takes each frame's first sample;
    // in stereo that is every 4 bytes.
    for (qsizetype i = 0; i + 1 < daten.size(); i += 2 * w.kanaele)
        w.proben.push_back(static_cast<std::int16_t>(Le(daten, i, 2)));
    return w;
}

// Converts a sample magnitude to dBFS against 32768; the floor of 1e-9 keeps log10 away from zero,
// and 16384 gives about -6.02 dB.
double Db(double wert) { return 20.0 * std::log10(std::max(wert, 1e-9) / 32768.0); }

TEST(Dateien, EffekteSindKurzGepegeltUndOhneKnacken) {
    struct Fall {
        const char* name;
        double hoechstensSekunden;
    };
    const Fall faelle[] = {{"ton1.wav", 1.0}, {"ton2.wav", 1.0}, {"ton3.wav", 1.0},
                           {"ton4.wav", 1.0}, {"ton5.wav", 2.0}, {"ton6.wav", 2.5}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto w = LiesWave(Lies(f.name));
        ASSERT_TRUE(w.has_value());
        EXPECT_EQ(w->format, 1);  // PCM
        EXPECT_TRUE(w->rate == 44100 || w->rate == 22050) << w->rate;
        ASSERT_FALSE(w->proben.empty());
        // Duration is frames over rate: 22050 frames at 44100 Hz give 0.5 s.
        const double sekunden = static_cast<double>(w->proben.size()) / w->rate;
        EXPECT_GT(sekunden, 0.1);
        EXPECT_LT(sekunden, f.hoechstensSekunden);
        int spitze = 0;
        double summe = 0.0;
        for (std::int16_t p : w->proben) {
            spitze = std::max(spitze, std::abs(static_cast<int>(p)));
            summe += p;
        }
        // Levelled under the music's headroom, and clearly there.
        EXPECT_LE(Db(spitze), -6.0);
        EXPECT_GE(Db(spitze), -20.0);
        // The mean sample must stay within ±100.
        EXPECT_LT(std::abs(summe / static_cast<double>(w->proben.size())), 100.0);  // no DC
        // The edge samples must be within 64 of zero.
        EXPECT_LE(std::abs(w->proben.front()), 64);  // faded in and out
        EXPECT_LE(std::abs(w->proben.back()), 64);
    }
}

TEST(Dateien, MusikstueckeDauernEinBisDreiMinuten) {
    for (int n = 1; n <= 4; ++n) {
        const QString name = QString("Sound%1.mid").arg(n);
        SCOPED_TRACE(name.toStdString());
        const auto stueck = pernola::platform::LiesMidiStueck(Lies(name));
        ASSERT_TRUE(stueck.has_value());
        EXPECT_GE(stueck->sekunden, 60.0);
        EXPECT_LE(stueck->sekunden, 180.0);
    }
}

TEST(Dateien, MusikstueckeKlingenUeberDenSynthesizer) {
    // Runs only with SDL's disk audio driver, which the capture helper needs.
    if (hoerprobe::Treiber() != "disk") GTEST_SKIP() << "needs SDL_AUDIODRIVER=disk";
    QTemporaryDir verzeichnis;
    ASSERT_TRUE(hoerprobe::LadeSynthesizer(verzeichnis.path()));
    pernola::platform::Medienspieler spieler;
    // The music plays well under the effects; the first piece opens softly,
    // its loudest sample in the first second about -34 dBFS.
    constexpr int Musik = 400;
    for (int n = 1; n <= 4; ++n) {
        const QString datei = pernola::MusikDatei(pernola::MusikBasisVon(Verzeichnis), n);
        SCOPED_TRACE(datei.toStdString());
        ASSERT_EQ(pernola::MusikStart(spieler, datei), pernola::platform::Musikfehler::Keiner);
        EXPECT_GT(hoerprobe::Mitschnitt::Hoere(1000), Musik);
        pernola::MusikStop(spieler);
    }
    pernola::platform::BeendeAudio();
}

}  // namespace
