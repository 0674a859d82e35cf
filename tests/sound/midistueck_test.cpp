// Reading MIDI files: the playing time, which marks where a piece ends, and
// the timed messages the synthesiser plays.
#include <gtest/gtest.h>

#include <QByteArray>

#include <initializer_list>
#include <optional>
#include <vector>

#include "hoerprobe.h"
#include "midistueck.h"

namespace {

// Turns a list of ints into raw bytes, each cut to its low eight bits by the char cast, so status
// bytes such as 0x90 or 0xFF can be written as plain literals.
QByteArray Bytes(std::initializer_list<int> b) {
    QByteArray a;
    for (int x : b) a.append(static_cast<char>(x));
    return a;
}

// Writes the low n bytes of v, most significant first; BigEndian(2, 2) gives 0x00 0x02, which is
// how the "fewer tracks" case overwrites the track count at offset 10.
QByteArray BigEndian(std::uint32_t v, int n) {
    QByteArray a;
    for (int i = n - 1; i >= 0; --i) a.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    return a;
}

// A file from raw track bodies.
QByteArray Datei(int teilung, const std::vector<QByteArray>& spuren) {
    // Builds a format-1 header whose track count matches the list, then one MTrk chunk per body
    // with its real byte length, so only deliberate edits make a file inconsistent.
    QByteArray d = "MThd" + BigEndian(6, 4) + BigEndian(1, 2) + BigEndian(static_cast<std::uint32_t>(spuren.size()), 2) +
                   BigEndian(static_cast<std::uint32_t>(teilung), 2);
    for (const QByteArray& s : spuren) d += "MTrk" + BigEndian(static_cast<std::uint32_t>(s.size()), 4) + s;
    return d;
}

// The end-of-track meta event; each body ends with it, and the playing time runs to the latest of
// these over all tracks.
const QByteArray Ende = Bytes({0xFF, 0x2F, 0x00});
// A set-tempo meta event holding microseconds per quarter note in three bytes; 1000000 is 60 beats
// per minute.
QByteArray Tempo(int usProViertel) { return Bytes({0xFF, 0x51, 0x03}) + BigEndian(static_cast<std::uint32_t>(usProViertel), 3); }

// One case: a name for the trace, the file, and the expected seconds, or nullopt where reading
// must fail.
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
        // Only the length is checked here; the messages are checked in the tests below.
        const auto stueck = pernola::platform::LiesMidiStueck(f.datei);
        ASSERT_EQ(stueck.has_value(), f.sekunden.has_value());
        if (stueck) {
            EXPECT_NEAR(stueck->sekunden, *f.sekunden, 1e-9);
        }
    }
}

TEST(MidiStueck, LiestDieKanalnachrichtenMitIhrerZeit) {
    // Track 1: tempo 120, then 60 after one beat. Track 2: a note through the
    // change in running status, a program change, pitch bend, and a
    // system-exclusive message and a text that are passed over.
    const QByteArray datei =
        Datei(480, {Bytes({0x00}) + Tempo(500000) + Bytes({0x83, 0x60}) + Tempo(1000000) + Bytes({0x00}) + Ende,
                    Bytes({0x00, 0xC1, 19, 0x00, 0x91, 60, 100, 0x87, 0x40, 60, 0, 0x00, 0xF0, 0x01, 0xF7, 0x00, 0xFF,
                           0x01, 0x02, 'h', 'i', 0x83, 0x60, 0xE1, 0x00, 0x40}) +
                        Bytes({0x00}) + Ende});
    const auto stueck = pernola::platform::LiesMidiStueck(datei);
    ASSERT_TRUE(stueck.has_value());
    // Track 2 ends at that same tick, so the length equals the time of its last message: 0.5 + 1.0
    // + 1.0.
    EXPECT_NEAR(stueck->sekunden, 0.5 + 1.0 + 1.0, 1e-9);
    struct Erwartet {
        double sekunde;
        int status, daten1, daten2;
    };
    // Only channel messages appear, with their status kept as written: the note off by running
    // status stays 0x91 with velocity 0, a program change's single data byte leaves daten2 at 0,
    // and the system-exclusive and text events yield nothing.
    const std::vector<Erwartet> erwartet = {
        {0.0, 0xC1, 19, 0}, {0.0, 0x91, 60, 100}, {1.5, 0x91, 60, 0}, {2.5, 0xE1, 0x00, 0x40}};
    // A size mismatch stops here, so the indexed loop below never reads past the end.
    ASSERT_EQ(stueck->ereignisse.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& e = stueck->ereignisse[i];
        EXPECT_NEAR(e.sekunde, erwartet[i].sekunde, 1e-9);
        EXPECT_EQ(e.status, erwartet[i].status);
        EXPECT_EQ(e.daten1, erwartet[i].daten1);
        EXPECT_EQ(e.daten2, erwartet[i].daten2);
    }
}

// Track 1's note at tick 480 coincides with track 2's note off and new note on, so the merge must
// keep track order first and file order within a track.
TEST(MidiStueck, GleichzeitigesInDerOrdnungDerSpuren) {
    // At the same tick, the first track's message comes first, and within a
    // track the file's order holds (a note off before the next note on).
    const QByteArray datei = Datei(480, {Bytes({0x83, 0x60, 0x90, 64, 90, 0x00}) + Ende,
                                         Bytes({0x00, 0x91, 60, 90, 0x83, 0x60, 0x81, 60, 0, 0x00, 0x91, 60, 80, 0x00}) +
                                             Ende});
    const auto stueck = pernola::platform::LiesMidiStueck(datei);
    ASSERT_TRUE(stueck.has_value());
    std::vector<int> folge;
    for (const auto& e : stueck->ereignisse) folge.push_back(e.status);
    // Expected: 0x91 at tick 0, then at tick 480 track 1's 0x90 before track 2's 0x81 and 0x91.
    EXPECT_EQ(folge, (std::vector<int>{0x91, 0x90, 0x81, 0x91}));
}

}  // namespace
