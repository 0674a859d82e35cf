// The playing time of MIDI files, which marks where a piece ends.
#include <gtest/gtest.h>

#include <QByteArray>

#include <initializer_list>
#include <optional>
#include <vector>

#include "hoerprobe.h"
#include "midilaenge.h"

namespace {

// Turns a list of ints into raw bytes, each cut to its low eight bits by the char cast, so values
// above 127 such as 0xFF can be written as plain literals.
QByteArray Bytes(std::initializer_list<int> b) {
    QByteArray a;
    for (int x : b) a.append(static_cast<char>(x));
    return a;
}

// Writes the low n bytes of v, most significant first, as MIDI headers and lengths need;
// BigEndian(480, 2) gives 0x01 0xE0, and any bits above 8*n are dropped.
QByteArray BigEndian(std::uint32_t v, int n) {
    QByteArray a;
    for (int i = n - 1; i >= 0; --i) a.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    return a;
}

// A file from raw track bodies.
QByteArray Datei(int teilung, const std::vector<QByteArray>& spuren) {
    // Builds a format-1 header of length 6 whose track count comes from the list, then wraps each
    // body in an MTrk chunk with its true length, so a case can still break the file afterwards by
    // editing fixed offsets.
    QByteArray d = "MThd" + BigEndian(6, 4) + BigEndian(1, 2) + BigEndian(static_cast<std::uint32_t>(spuren.size()), 2) +
                   BigEndian(static_cast<std::uint32_t>(teilung), 2);
    for (const QByteArray& s : spuren) d += "MTrk" + BigEndian(static_cast<std::uint32_t>(s.size()), 4) + s;
    return d;
}

// The end-of-track meta event; each body built here closes with it, after its own delta time.
const QByteArray Ende = Bytes({0xFF, 0x2F, 0x00});
// A set-tempo meta event whose three data bytes give microseconds per quarter note, so 500000 is
// 120 beats per minute.
QByteArray Tempo(int usProViertel) { return Bytes({0xFF, 0x51, 0x03}) + BigEndian(static_cast<std::uint32_t>(usProViertel), 3); }

// One case: the file bytes and the playing time expected, or nullopt where the file must be
// rejected.
struct Fall {
    const char* name;
    QByteArray datei;
    std::optional<double> sekunden;
};

TEST(MidiSpieldauer, LiestDieDauerBisZumLetztenSpurende) {
    const std::vector<Fall> faelle = {
        {"eine Note, Ende nach zwei Vierteln", hoerprobe::Midi(0, {{0, 480, 60}}, 960), 1.0},
        {"Pause nach der letzten Note zählt mit", hoerprobe::Midi(0, {{0, 100, 60}}, 1920), 2.0},
        {"Tempowechsel in der Mitte",
         Datei(480, {Bytes({0x00}) + Tempo(500000) + Bytes({0x83, 0x60}) + Tempo(250000) + Bytes({0x83, 0x60}) + Ende}),
         0.75},
        {"Tempo aus der ersten Spur, Ende aus der längsten",
         Datei(480, {Bytes({0x00}) + Tempo(1000000) + Bytes({0x83, 0x60}) + Ende,
                     Bytes({0x00, 0x90, 60, 100, 0x8B, 0x20, 0x80, 60, 0}) + Bytes({0x00}) + Ende}),
         3.0},
        {"laufender Status",
         Datei(480, {Bytes({0x00, 0x90, 60, 100, 0x00, 62, 100, 0x00, 0xC0, 5, 0x83, 0x60, 0x80, 60, 0, 0x00, 62, 0,
                            0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x00}) +
                         Ende}),
         0.5},
        {"SMPTE-Zeit, 25 Bilder zu 40 Ticks", Datei(0xE728, {Bytes({0x8B, 0x5C}) + Ende}), 1.5},
        {"Tempowechsel nach dem Ende zählt nicht",
         Datei(480, {Bytes({0x83, 0x60}) + Ende, Bytes({0x87, 0x40}) + Tempo(100000) + Bytes({0x00}) + Ende}), 1.0},
        {"keine MIDI-Datei", QByteArray("RIFF\x10\x00\x00\x00WAVEfmt "), std::nullopt},
        {"leer", QByteArray(), std::nullopt},
        {"Spur kürzer als angegeben", hoerprobe::Midi(0, {{0, 480, 60}}, 960).chopped(5), std::nullopt},
        {"laufender Status ohne vorherigen Status", Datei(480, {Bytes({0x00, 60, 100}) + Ende}), std::nullopt},
        {"weniger Spuren als angegeben", Datei(480, {Bytes({0x00}) + Ende}).replace(10, 2, BigEndian(2, 2)),
         std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // With 480 ticks per quarter, 0x83 0x60 is a delta of 480 ticks; in the mid-piece tempo
        // change the first 480 ticks at 500000 us take 0.5 s and the next 480 at 250000 us take
        // 0.25 s, so 0.75 s.
        const std::optional<double> dauer = pernola::platform::MidiSpieldauer(f.datei);
        // Presence is checked first so an empty result is never dereferenced; being an ASSERT, a
        // mismatch ends the whole test and the later cases go unchecked.
        ASSERT_EQ(dauer.has_value(), f.sekunden.has_value());
        if (dauer) {
            // Summing per-tempo segments in floating point can leave tiny rounding, which 1e-9
            // absorbs, while any error of a whole tick would still fail.
            EXPECT_NEAR(*dauer, *f.sekunden, 1e-9);
        }
    }
}

}  // namespace
