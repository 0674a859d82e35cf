// A Standard MIDI File read into the timed channel messages a synthesiser
// plays, and its playing time.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

namespace pernola::platform {

// One channel message (note, controller, program, pressure, pitch bend) at
// its time in seconds from the start of the file. Messages of one data byte
// carry 0 as the second.
struct MidiEreignis {
    double sekunde = 0.0;
    std::uint8_t status = 0;
    std::uint8_t daten1 = 0;
    std::uint8_t daten2 = 0;
};

struct MidiStueck {
    // The channel messages of all tracks in time order; at the same time in
    // the order of the tracks and, within a track, of the file.
    std::vector<MidiEreignis> ereignisse;
    // From the start to the last end of track.
    double sekunden = 0.0;
};

// Reads the file, through the tempo changes of all tracks (120 beats a
// minute until the first one). System-exclusive and meta events other than
// tempo are passed over. Empty when the data is not a Standard MIDI File or a
// track is cut short.
std::optional<MidiStueck> LiesMidiStueck(const QByteArray& datei);

}  // namespace pernola::platform
